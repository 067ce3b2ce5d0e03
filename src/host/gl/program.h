#pragma once

#include <initializer_list>
#include <string>

#include "host/gl/gl_object.h"

namespace Korvel::Host::Gl {

/// Linked shaders.
class Program {
public:
    struct Stage {
        GLenum kind;
        std::string source;
    };

    /// Throws with the compiler's message when a stage is no good.
    explicit Program(std::initializer_list<Stage> stages);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name;
};

}  // namespace Korvel::Host::Gl
