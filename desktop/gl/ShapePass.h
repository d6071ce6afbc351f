#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "desktop/gl/FrameStats.h"
#include "desktop/gl/GlProgram.h"
#include "desktop/gl/LampField.h"
#include "desktop/gl/ShapeMesh.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
class Camera;
class Light;
class RenderSystem;
}  // namespace engine

namespace desktop {

// Draws the shape renderers a camera sees, lit by the scene's ambient colour and its
// strongest directional light (per vertex) and by its point and spot lamps (per pixel,
// through the lamp field, LampField.h), then fogged per pixel as the scene's settings say. A camera that
// films into a render texture (a panel's preview) lights what it films from its own side
// instead, the same at any time of day, without lamps or fog. Every visible shape is
// carried into world space and stripped of the faces turned away from the camera on
// the CPU, into one vertex buffer a frame drawn in two calls: the opaque shapes, then
// the see-through ones far to near. The software rasterizer spends its CPU time per
// draw and per triangle it sets up, so a grown restaurant's few hundred shapes cost two
// draws and only their front faces.
class ShapePass {
public:
    ShapePass();
    ~ShapePass();
    ShapePass(const ShapePass&) = delete;
    ShapePass& operator=(const ShapePass&) = delete;

    bool Ok() const { return ok_; }
    // The colour a lit surface shows, as the shader's shoulder bends it: unchanged up to
    // kKnee in its brightest channel, then all channels scaled alike toward kTop, which
    // no light reaches (a white counter stays apart from a white-lit floor).
    static glm::vec3 Shown(const glm::vec3& lit);
    static constexpr float kKnee = 0.85f;
    static constexpr float kTop = 0.97f;
    // Into the framebuffer and viewport bound now.
    void Draw(const engine::Camera& camera, const engine::RenderSystem& system, FrameStats& stats);

private:
    static constexpr int kKinds = 5;
    // Meshes from fine to tiny (ShapeMesh.h); round shapes whose bounds' radius covers
    // fewer pixels than a level's limit take the next coarser level.
    static constexpr int kLevels = 4;
    static constexpr float kLevelBelowPixels[kLevels - 1] = {60.0f, 20.0f, 8.0f};

    struct Vertex {
        glm::vec3 position;     // world
        std::int8_t normal[4];  // world, unit, as signed bytes
        std::uint32_t albedo;   // RGBA8
    };
    struct Placed {
        int kind;
        int level;
        glm::mat4 model;  // object to world, with the renderer's centre
        ShapeFit fit;
        glm::vec4 color;
    };
    struct Queued {
        float distance;  // from the camera to the bounds' centre
        Placed shape;
    };
    struct Lighting {
        glm::vec3 ambient{0.0f};
        glm::vec3 toSun{0.0f, 1.0f, 0.0f};  // unit
        glm::vec3 sun{0.0f};
        bool lamps = false;  // the lamp field holds light
    };
    // For the scene's cameras: its ambient light, its sun and its lamps.
    void SceneLighting(const engine::RenderSystem& system, Lighting& out, FrameStats& stats);

    // Where the camera looks from: a point (perspective) or a direction (orthographic),
    // for dropping faces turned away before the rasterizer sets them up.
    struct Eye {
        glm::vec3 position;
        glm::vec3 forward;
        bool orthographic;
    };
    void Append(const Placed& shape, const Eye& eye);

    // The lit program with or without the lamps and with the fog mode (-1: none), built
    // on first use.
    struct LitProgram {
        GlProgram program;
        bool failed = false;
        GLint viewProj = -1, cameraPos = -1, fogColor = -1, fogParams = -1;
        GLint ambient = -1, sunDir = -1, sunColor = -1, lampField = -1, fieldOrigin = -1, fieldScale = -1, lampGain = -1;
    };
    const LitProgram& Lit(bool lamps, int fog);

    bool ok_ = false;
    std::array<LitProgram, 8> lit_;
    LampField field_;
    std::vector<const engine::Light*> lamps_;
    std::uint64_t sceneDraws_ = 0;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::array<std::array<MeshData, kLevels>, kKinds> meshes_;
    // Reused every frame.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Queued> opaque_;
    std::vector<Queued> blended_;
};

}  // namespace desktop
