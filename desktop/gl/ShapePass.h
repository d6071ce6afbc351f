#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "desktop/gl/FrameStats.h"
#include "desktop/gl/GlProgram.h"
#include "desktop/gl/ShapeMesh.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
class Camera;
class RenderSystem;
}  // namespace engine

namespace desktop {

// Draws the shape renderers a camera sees: the scene's ambient colour, its strongest
// directional light (Lambert, per vertex) and its fog. Every visible shape is carried
// into world space, lit, and stripped of the faces turned away from the camera on the
// CPU, into one vertex buffer a frame drawn in two calls: the opaque shapes, then the
// see-through ones far to near. The software rasterizer spends its CPU time per draw
// and per triangle it sets up, so a grown restaurant's few hundred shapes cost two
// draws and only their front faces.
class ShapePass {
public:
    ShapePass();
    ~ShapePass();
    ShapePass(const ShapePass&) = delete;
    ShapePass& operator=(const ShapePass&) = delete;

    bool Ok() const { return program_.Ok(); }
    // Into the framebuffer and viewport bound now.
    void Draw(const engine::Camera& camera, const engine::RenderSystem& system, FrameStats& stats);

private:
    static constexpr int kKinds = 5;
    // Meshes from fine to tiny (ShapeMesh.h); round shapes whose bounds' radius covers
    // fewer pixels than a level's limit take the next coarser level.
    static constexpr int kLevels = 4;
    static constexpr float kLevelBelowPixels[kLevels - 1] = {60.0f, 20.0f, 8.0f};

    struct Vertex {
        glm::vec3 position;   // world
        std::uint32_t color;  // lit, RGBA8
    };
    struct Placed {
        int kind;
        int level;
        glm::mat4 model;  // object to world, with the renderer's centre
        ShapeFit fit;
        glm::vec4 color;
    };
    struct Blended {
        float distance;
        Placed shape;
    };
    struct Lighting {
        glm::vec3 ambient;
        glm::vec3 toLight;  // unit, toward the light
        glm::vec3 color;
    };

    // Where the camera looks from: a point (perspective) or a direction (orthographic),
    // for dropping faces turned away before the rasterizer sets them up.
    struct Eye {
        glm::vec3 position;
        glm::vec3 forward;
        bool orthographic;
    };
    void Append(const Placed& shape, const Lighting& light, const Eye& eye);

    GlProgram program_;
    GLint uViewProj_ = -1, uCameraPos_ = -1, uFogMode_ = -1, uFogColor_ = -1, uFogParams_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::array<std::array<MeshData, kLevels>, kKinds> meshes_;
    // Reused every frame.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Blended> blended_;
};

}  // namespace desktop
