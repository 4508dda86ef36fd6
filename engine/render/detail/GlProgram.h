#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace engine {

// A linked GL shader program from GLSL 3.30 core sources.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's log in the game's log, when the sources do
    // not build; `name` says which program it was.
    bool build(std::string_view name, std::string_view vertexSource,
               std::string_view fragmentSource);
    GLuint id() const { return program_; }
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
