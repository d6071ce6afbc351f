/*
 * Compiles two shader stages, links them into a program and owns the resulting GL name. Zero
 * stands for no program throughout: a failed stage or link leaves it, and moves put it in the
 * source. A GL context must be current for construction, and for destruction of a program that
 * exists.
 */
#include "desktop/gl/GlProgram.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace desktop {

namespace {
GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return s;
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The log length can be 0, so at least one zeroed character is kept and the message is still a
    // terminated string.
    std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    engine::Log::Error(std::string("[Render] shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                       " does not compile: " + log.data());
    glDeleteShader(s);
    return 0;
}
}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex stage failed, so the errors of both are logged in one run.
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = GL_FALSE;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char log[1024] = {0};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            engine::Log::Error(std::string("[Render] program ") + name + " does not link: " + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A linked program keeps its attached shaders alive until it is deleted itself, so the names
    // can be let go here on every path.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        // Taking the name leaves 0 behind, so the other object's destructor does not delete the
        // program.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

}  // namespace desktop
