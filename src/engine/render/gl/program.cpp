/*
 * Compiles and links shader pairs, and keeps one linked program for each distinct text of
 * `#define` lines. `ProgramSet::Use` builds that text from the options that are on, constructs the
 * `Program` if the text is new, and leaves it in use for the caller to set uniforms.
 */
#include "engine/render/gl/program.h"

#include "engine/base/error.h"

namespace Engine::Gl {
namespace {

// GLSL wants `#version` ahead of everything else, so the defines can only follow this text.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                      "precision highp sampler2DShadow;\n";

using Message = std::array<char, 2048>;

/// Returns the compiler's remarks.
std::string attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text = fmt::format("{}{}{}", Preamble, defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    Message remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
    return remarks.data();
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _name(glCreateProgram()) {
    std::string remarks = attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
    remarks += attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    // A failed compile is not tested for in `attach`; it shows up here, as a failed link. The
    // destructor does not run when a constructor throws, hence the deletion by hand.
    if (isLinked == GL_FALSE) {
        Message linkRemarks{};
        glGetProgramInfoLog(_name, linkRemarks.size(), nullptr, linkRemarks.data());
        glDeleteProgram(_name);
        Raise("The graphics driver refuses a shader: {}{}", remarks, linkRemarks.data());
    }
    Use();
    glUniform1i(find("uPicture"), PictureUnit);
    glUniform1i(find("uShadowMap"), ShadowUnit);
}

Program::~Program() {
    glDeleteProgram(_name);
}

const Program& ProgramSet::Use(std::initializer_list<Option> options) {
    std::string defines;
    for (const Option& option : options) {
        if (option.IsOn) {
            defines += fmt::format("#define {}\n", option.Name);
        }
    }
    // The key depends on the order of the options, so the same ones listed differently compile a
    // second variant. Map nodes do not move, so returned references outlast later insertions.
    const Program& program = _variants.try_emplace(defines, _vertexSource, _fragmentSource, defines).first->second;
    program.Use();
    return program;
}

} // namespace Engine::Gl
