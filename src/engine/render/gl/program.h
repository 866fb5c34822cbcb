#pragma once

#include "engine/render/gl/objects.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine::Gl {

/// A linked pair of shaders. A uniform is set while the program is in use; one that it lacks is ignored.
class Program {
public:
    /// Raises with the compiler's message when a shader is refused.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

    void Set(const char* uniform, float value) const { glUniform1f(find(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(find(uniform), 1, &value.x); }
    void Set(const char* uniform, Color value) const { Set(uniform, Vec3(value.r, value.g, value.b)); }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

    GLuint _name = 0;
};

/// The variants of one pair of shaders, each compiled when it is first used.
class ProgramSet {
public:
    ProgramSet(std::string_view vertexSource, std::string_view fragmentSource)
        : _vertexSource(vertexSource), _fragmentSource(fragmentSource) {}

    struct Option {
        std::string_view Name;
        bool IsOn = true;
    };

    /// Puts to use the variant in which the options that are on are defined.
    const Program& Use(std::initializer_list<Option> options = {});

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    std::map<std::string, Program> _variants;
};

} // namespace Engine::Gl
