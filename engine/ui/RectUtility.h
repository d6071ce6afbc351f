#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class RectTransform;
class Scene;

// Conversions between screen points (pixels from the lower-left corner), world space
// and rectangles' local spaces. `cam` is the canvas's event camera (Canvas::EventCamera):
// null for an overlay canvas, whose world units are screen pixels.
class RectUtility {
public:
    // With a camera, its ray through the point; with none, the line through (x, y, 0)
    // along +Z.
    static Ray ScreenPointToRay(const Camera* cam, const glm::vec2& screen);

    // Where the point's ray meets the rectangle's plane. None when the ray runs along the
    // plane, or, with a camera, when the plane is behind it.
    static std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                                       const Camera* cam);
    // The same point in the rectangle's local space (origin at its pivot). Points outside
    // the rectangle convert too; only an impossible projection fails.
    static std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                                       const Camera* cam);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screen, const Camera* cam);

    static glm::vec3 WorldToScreenPoint(const Camera* cam, const glm::vec3& world);
    // Viewport: 0..1 across the camera's viewport, or across the screen with no camera.
    static glm::vec3 WorldToViewportPoint(Scene& scene, const Camera* cam, const glm::vec3& world);
    static glm::vec3 ViewportToWorldPoint(Scene& scene, const Camera* cam, const glm::vec3& viewport);

    // A point of `from`'s local space carried through world space into `to`'s.
    static glm::vec2 LocalPointToRect(const RectTransform& from, const glm::vec2& point, const RectTransform& to);
    // The screen point of a local point of the rectangle, through its canvas's event camera.
    static glm::vec2 ScreenPointOf(const RectTransform& rect, const glm::vec2& localPoint);
    // Bounds on screen of the rectangle's four corners.
    static Rect ScreenBounds(const RectTransform& rect);
};

}  // namespace engine
