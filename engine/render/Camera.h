#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene. Camera space follows the engine: +X right, +Y up, +Z along the
// camera's forward; the transform's scale is ignored.
//
// Screen points are pixels from the lower-left corner of the camera's target (its
// render texture, or the scene's Screen when it has none), with z the depth in world
// units in front of the camera (negative behind it). Viewport points are 0..1 across
// the camera's own viewport rect.
//
// An enabled camera on an active object renders every frame at the Render step;
// Render() renders once at once, enabled or not (on-demand preview cameras).
class Camera : public Component {
    ENGINE_COMPONENT(Camera, Component)
public:
    static void Declare(FieldList<Camera>& f);

    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalized viewport within the target
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;  // draw order among cameras of the same target: lower first
    RenderTexture* targetTexture = nullptr;  // null: the screen

    // --- culling mask by layer; a layer outside 0..31 (NameToLayer's -1) changes nothing ---
    static std::uint32_t LayerBit(int layer);  // 0 outside 0..31
    void SetLayerBit(int layer) { cullingMask |= LayerBit(layer); }
    void ClearLayerBit(int layer) { cullingMask &= ~LayerBit(layer); }
    void SetLayerVisible(int layer, bool visible) { visible ? SetLayerBit(layer) : ClearLayerBit(layer); }
    bool DrawsLayer(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

    // --- sizes ---
    // Width and height of the target in pixels (texture or screen).
    int TargetWidth() const;
    int TargetHeight() const;
    // The viewport in target pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;  // of the pixel rect

    // --- conversions ---
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // screen.z is the depth in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point (z of the point is ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // For the renderer: world to camera space (+Z forward), and camera space to
    // OpenGL clip space (-1..1 depth).
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // --- rendering ---
    // Renders now into targetTexture (or the screen), whether or not the camera is
    // enabled; recorded in the scene's RenderLog and handed to its RenderHook.
    // Nothing happens for a destroyed camera.
    void Render();

    // The first active, enabled camera tagged "MainCamera", or null.
    static Camera* Main(Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
