/*
 * Converts points by way of world space: a screen point becomes a ray, the ray meets the
 * rectangle's plane, and the hit is taken into local space. Each step builds on the one before, so
 * a failed hit passes up as an empty result. A null camera makes world x and y equal to screen
 * pixels throughout.
 */
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectUtility::ScreenPointToRay(const Camera* cam, const glm::vec2& screen) {
    if (cam) return cam->ScreenPointToRay({screen.x, screen.y, 0.0f});
    return {{screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f}};
}

std::optional<glm::vec3> RectUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                                         const Camera* cam) {
    const Ray ray = ScreenPointToRay(cam, screen);
    const Transform& t = rect.transform();
    // The sign of the normal does not matter, as it cancels in the division below.
    const glm::vec3 normal = t.Rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    const float along = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::abs(along) < 1e-6f) return std::nullopt;
    // An overlay ray from z 0 to an unrotated plane at z 10 gives -10 / -1 = 10.
    const float distance = glm::dot(t.Position() - ray.origin, normal) / along;
    // An overlay has no eye, so its line reaches both ways; a camera sees only ahead.
    if (cam && distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<glm::vec2> RectUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                                         const Camera* cam) {
    auto world = ScreenPointToWorldPointInRectangle(rect, screen, cam);
    if (!world) return std::nullopt;
    // The hit lies in the rectangle's own plane, so its local z is zero but for rounding and can
    // be dropped.
    return glm::vec2(rect.transform().InverseTransformPoint(*world));
}

bool RectUtility::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screen, const Camera* cam) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screen, cam);
    // No hit counts as not contained.
    return local && rect.LocalRect().Contains(*local);
}

glm::vec3 RectUtility::WorldToScreenPoint(const Camera* cam, const glm::vec3& world) {
    return cam ? cam->WorldToScreenPoint(world) : world;
}

glm::vec3 RectUtility::WorldToViewportPoint(Scene& scene, const Camera* cam, const glm::vec3& world) {
    if (cam) return cam->WorldToViewportPoint(world);
    const Screen& s = GetScreen(scene);
    // A screen with no size yields 0 instead of a division by zero; z passes through. On a screen
    // 800 wide, x 200 becomes 0.25.
    return {s.width > 0 ? world.x / s.width : 0.0f, s.height > 0 ? world.y / s.height : 0.0f, world.z};
}

glm::vec3 RectUtility::ViewportToWorldPoint(Scene& scene, const Camera* cam, const glm::vec3& viewport) {
    if (cam) return cam->ViewportToWorldPoint(viewport);
    const Screen& s = GetScreen(scene);
    return {viewport.x * s.width, viewport.y * s.height, viewport.z};
}

glm::vec2 RectUtility::LocalPointToRect(const RectTransform& from, const glm::vec2& point, const RectTransform& to) {
    const glm::vec3 world = from.transform().TransformPoint({point.x, point.y, 0.0f});
    // Dropping z flattens the point onto the plane of `to` when the two rectangles are not in one
    // plane.
    return glm::vec2(to.transform().InverseTransformPoint(world));
}

namespace {
const Camera* EventCameraOf(const RectTransform& rect) {
    const Canvas* c = rect.GetCanvas();
    // Null stands both for no canvas above and for a canvas without an event camera; either way
    // world points are taken as screen points.
    return c ? c->EventCamera() : nullptr;
}
}  // namespace

glm::vec2 RectUtility::ScreenPointOf(const RectTransform& rect, const glm::vec2& localPoint) {
    return glm::vec2(WorldToScreenPoint(EventCameraOf(rect), rect.transform().TransformPoint({localPoint, 0.0f})));
}

Rect RectUtility::ScreenBounds(const RectTransform& rect) {
    const Camera* cam = EventCameraOf(rect);
    // Inverted infinite bounds let the first corner set both ends. A rotated rectangle gets the
    // upright box around its corners.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : rect.WorldCorners()) {
        const glm::vec2 p(WorldToScreenPoint(cam, c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
