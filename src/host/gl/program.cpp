/*
 * Compiles the stages and links them into one program. Failure is checked only after linking,
 * which a stage that didn't compile makes fail, so the exception carries the messages of all
 * stages.
 */
#include "host/gl/program.h"

#include <array>
#include <stdexcept>

namespace Korvel::Host::Gl {
namespace {

std::string InfoLog(GLuint name, PFNGLGETSHADERINFOLOGPROC read) {
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

}  // namespace

Program::Program(std::initializer_list<Stage> stages) : _name(glCreateProgram()) {
    std::string messages;
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.kind);
        const char* source = stage.source.c_str();
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        messages += InfoLog(shader, glGetShaderInfoLog);
        glAttachShader(_name, shader);
        // This only marks the shader for deletion; it lives on while it is attached to the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        messages += InfoLog(_name, glGetProgramInfoLog);
        // The destructor doesn't run when a constructor throws, so the name must be freed here.
        glDeleteProgram(_name);
        throw std::runtime_error("A shader doesn't compile: " + messages);
    }
}

}  // namespace Korvel::Host::Gl
