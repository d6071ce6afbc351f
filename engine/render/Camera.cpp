/*
 * Turns camera settings into a view: a pixel rectangle on the target, the mapping of points
 * between world, viewport and screen, and the matching matrices and rays. Viewport coordinates
 * link the other two: 0 to 1 across the pixel rectangle, with z as depth along the camera's
 * forward axis. Results are computed afresh on each call, so a changed field, transform or target
 * size shows at once. Drawing goes to the scene's RenderSystem, whose camera list is joined on
 * enable and left on disable.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

void Camera::Declare(FieldList<Camera>& f) {
    f.Field("cullingMask", &Camera::cullingMask)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect)
        .Field("clearFlags", &Camera::clearFlags).Range(CameraClearFlags::Skybox, CameraClearFlags::Nothing)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture);
}

// A layer outside 0 to 31 gives no bit, because shifting a 32-bit value by 32 or more, or by a
// negative count, is undefined.
std::uint32_t Camera::LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

// ---------------------------------------------------------------- sizes

int Camera::TargetWidth() const {
    return targetTexture ? targetTexture->width : GetScreen(scene()).width;
}

int Camera::TargetHeight() const {
    return targetTexture ? targetTexture->height : GetScreen(scene()).height;
}

Rect Camera::PixelRect() const {
    // The normalized rect is clipped to the target, as a viewport cannot leave it.
    const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    // Both edges are clamped, not the width: x = -0.25 with width 1 gives edges 0 and 0.75, so 600
    // pixels of an 800 pixel target.
    const float x0 = math::Clamp01(rect.x), x1 = math::Clamp01(rect.x + rect.width);
    const float y0 = math::Clamp01(rect.y), y1 = math::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    Rect r = PixelRect();
    // An empty rectangle counts as square, which avoids a division by zero here and a zero half
    // width in HalfExtents.
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

// ---------------------------------------------------------------- conversions

namespace {
// Half the view's size: at depth 1 for a perspective camera, in world units for an orthographic one.
struct Frustum {
    float halfWidth;
    float halfHeight;
};

// A 90 degree field of view gives a half height of tan(45°) = 1, and an aspect of 1.5 then makes
// the half width 1.5. The field of view is thus the vertical one.
Frustum HalfExtents(const Camera& c) {
    const float halfHeight = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * math::kDeg2Rad);
    return {halfHeight * c.Aspect(), halfHeight};
}
}  // namespace

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse, so this moves the point into camera
    // space. The transform's scale plays no part.
    const glm::vec3 c = glm::conjugate(t.Rotation()) * (world - t.Position());
    const Frustum f = HalfExtents(*this);
    float sx = f.halfWidth, sy = f.halfHeight;
    if (!orthographic) {
        // A point in the camera's plane has no projection; keep the result finite.
        const float z = std::abs(c.z) < 1e-6f ? (c.z < 0.0f ? -1e-6f : 1e-6f) : c.z;
        // The view widens with depth: with a half width of 1, a point at x = 1, z = 2 lands at 0.5
        // + 0.5 * 1 / 2 = 0.75. Behind the camera z is negative and the position comes out
        // mirrored, so callers need the returned z to tell.
        sx *= z;
        sy *= z;
    }
    return {0.5f + 0.5f * c.x / sx, 0.5f + 0.5f * c.y / sy, c.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Frustum f = HalfExtents(*this);
    // For a perspective camera z must be the wanted depth: at z = 0 every viewport position gives
    // the camera's own position.
    const float scale = orthographic ? 1.0f : viewport.z;
    const glm::vec3 c{(viewport.x * 2.0f - 1.0f) * f.halfWidth * scale, (viewport.y * 2.0f - 1.0f) * f.halfHeight * scale,
                      viewport.z};
    const Transform& t = transform();
    return t.Position() + t.Rotation() * c;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = PixelRect();
    // An empty rectangle gives 0 instead of dividing by zero. Depth passes through unchanged.
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // Rays start on the near plane, not at the camera, and the z passed in is ignored.
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {origin, transform().Forward()};
    const glm::vec3 dir = origin - transform().Position();
    const float len = glm::length(dir);
    // The length is 0 when the near plane is at 0, where normalizing would give NaN.
    return {origin, len > 0.0f ? dir / len : transform().Forward()};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's placement: translate back first, then undo the rotation. Forward
    // stays +z, which the left-handed projections below rely on.
    return glm::mat4_cast(glm::conjugate(t.Rotation())) * glm::translate(glm::mat4(1.0f), -t.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const Frustum f = HalfExtents(*this);
    // Both projections map near to far depth onto -1 to 1.
    if (orthographic) return glm::orthoLH_NO(-f.halfWidth, f.halfWidth, -f.halfHeight, f.halfHeight, nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

// ---------------------------------------------------------------- rendering

void Camera::Render() {
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    scene().System<RenderSystem>().Render(*this, true);
}

Camera* Camera::Main(Scene& scene) {
    RenderSystem* rs = scene.FindSystem<RenderSystem>();
    if (!rs) return nullptr;
    // With several matches the first in the RenderSystem's order wins.
    for (Camera* c : rs->Cameras())
        if (c->IsActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() { scene().System<RenderSystem>().AddCamera(*this); }

void Camera::OnDisable() {
    // Looked up with FindSystem, as the scene may have no RenderSystem at this point and then
    // there is no list to leave.
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->RemoveCamera(*this);
}

}  // namespace engine
