/*
 * Turns pieces of GLSL into a linked program, choosing the version header by the GL API in use.
 * Building compiles both stages, links them, replaces the program held before and then looks up
 * the uniform locations. Any failure is logged and leaves the earlier program and the caller's
 * slots untouched. All of it, destruction included, needs the GL context to be current.
 */
#include "engine/render/detail/GlProgram.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length and reports 0 when there is no log; one
    // character at least leaves a valid empty string.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    // Going through the C string drops the terminator, which would otherwise end up inside the log
    // line.
    return text.c_str();
}

constexpr std::string_view kDesktopHeader = "#version 330 core\n";
// ES gives a fragment shader no float precision of its own, nor a depth
// comparing sampler one, and a uniform both stages declare must have the
// same precision in each: every stage works in full precision, as on the
// desktop.
constexpr std::string_view kEsHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

// Gives back a shader the caller must delete, or 0 once the compiler's log has been written.
GLuint compile(std::string_view name, GLenum stage, ShaderSource source) {
    const std::string_view header = currentGlApi() == GlApi::Es ? kEsHeader : kDesktopHeader;
    // The header goes first because GLSL allows nothing but blanks and comments before the version
    // line. Lengths are passed along since a string view need not end in a null.
    std::vector<const GLchar*> texts{header.data()};
    std::vector<GLint> lengths{static_cast<GLint>(header.size())};
    for (std::string_view piece : source) {
        texts.push_back(piece.data());
        lengths.push_back(static_cast<GLint>(piece.size()));
    }
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.data(), lengths.data());
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::error("the " + std::string(name) +
                   (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GlProgram::build(std::string_view name, ShaderSource vertexSource, ShaderSource fragmentSource,
                      std::initializer_list<UniformSlot> uniforms) {
    const GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    // Deleting shader 0 is silently ignored by GL.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program, whether the
    // link succeeded or not.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::error("the " + std::string(name) + " shaders do not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
    program_ = program;
    // The lookup asks program_, so it has to follow the assignment above; locations from a
    // previous build need not hold for the new program.
    for (const UniformSlot& slot : uniforms) {
        *slot.location = uniform(slot.name);
    }
    return true;
}

}  // namespace engine
