#pragma once

#include <epoxy/gl.h>

#include <initializer_list>
#include <string_view>

namespace engine {

// One stage's GLSL source in pieces that are compiled as one text, in order,
// after the version line that the program puts first: shared declarations
// and a variant's defines go in front of a pass's own code. The same source
// builds as GLSL 3.30 core on desktop GL and as GLSL ES 3.00 on ES, so it
// keeps to what both take.
using ShaderSource = std::initializer_list<std::string_view>;

// Where to keep the location of the uniform `name` (-1 when the program has
// none by that name, which GL takes as "set nothing").
struct UniformSlot {
    const char* name;
    GLint* location;
};

// A linked GL shader program, the one way the passes set up their shaders.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links the sources and fills each uniform slot. False, with
    // the compiler's log in the game's log, when the sources do not build;
    // `name` says which program it was.
    bool build(std::string_view name, ShaderSource vertex, ShaderSource fragment,
               std::initializer_list<UniformSlot> uniforms = {});
    GLuint id() const { return program_; }
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
