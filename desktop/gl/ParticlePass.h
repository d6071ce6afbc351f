#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "desktop/gl/FrameStats.h"
#include "desktop/gl/GlProgram.h"

namespace engine {
class Camera;
class RenderSystem;
class Transform;
}  // namespace engine

namespace desktop {

// Draws the particle systems and visual effects a camera sees as soft round billboards
// facing it, after the shapes: unlit, blended, behind nearer shapes, in one call. Nothing
// is simulated frame to frame: each particle's place, size and fade follow from its
// emitter's play time and its own number, so a run that repeats draws the same.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Ok() const { return program_.Ok(); }
    // Into the framebuffer, viewport and depth buffer the shapes were drawn into.
    void Draw(const engine::Camera& camera, const engine::RenderSystem& system, FrameStats& stats);

    // Enough for every emitter the game has at once; more are left out.
    static constexpr int kMaxParticles = 4096;
    static constexpr int kMaxPerEmitter = 600;

private:
    struct Vertex {
        glm::vec3 position;
        float u, v;
        std::uint32_t color;
    };
    void Billboard(const glm::vec3& at, float size, const glm::vec4& color);

    GlProgram program_;
    GLint uViewProj_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    glm::vec3 right_{1.0f, 0.0f, 0.0f}, up_{0.0f, 1.0f, 0.0f};
    int count_ = 0;
    std::vector<Vertex> vertices_;  // reused every frame
};

}  // namespace desktop
