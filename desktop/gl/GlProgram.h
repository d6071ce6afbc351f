#pragma once
#include <epoxy/gl.h>

#include <string>

namespace desktop {

// A linked vertex + fragment program; empty (0) when either stage failed, with the
// driver's message logged under "[Render]".
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;

    GLuint Id() const { return id_; }
    bool Ok() const { return id_ != 0; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace desktop
