/*
 * Finds which rendered shape, if any, blocks the straight line from a camera to a point. Each
 * candidate's world bounding box is tested against that line, and the entry nearest the camera
 * wins. Boxes stand in for the real shapes, so a line through an empty corner of a box counts as
 * blocked.
 */
#include "tests/support/LineOfSight.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

namespace fixture {

namespace {
// Where the segment from `from` to `to` first enters the box, as a share of its length.
std::optional<float> SegmentEnters(const glm::vec3& from, const glm::vec3& to, const engine::Bounds& box) {
    // Narrows the share of the segment lying within the box, axis by axis. Going from x = 0 to 10
    // through a box from 4 to 6 leaves 0.4 to 0.6.
    const glm::vec3 d = to - from;
    float lo = 0.0f, hi = 1.0f;
    for (int a = 0; a < 3; ++a) {
        const float mn = box.Min()[a], mx = box.Max()[a];
        // A segment parallel to these faces would divide by almost zero, so its start alone
        // decides.
        if (std::abs(d[a]) < 1e-6f) {
            if (from[a] < mn || from[a] > mx) return std::nullopt;
            continue;
        }
        float t0 = (mn - from[a]) / d[a], t1 = (mx - from[a]) / d[a];
        // Travel in the negative direction meets the far face first.
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return std::nullopt;
    }
    // Stays 0 when the segment starts inside the box.
    return lo;
}
}  // namespace

std::string FirstShapeBetween(engine::Scene& scene, const engine::Camera& camera, const glm::vec3& target,
                              std::initializer_list<const engine::Transform*> ignored) {
    const glm::vec3 eye = camera.transform().Position();
    // At distance 10, entries from 9.7 onward are ignored.
    float nearest = 0.97f;  // what touches the target itself does not hide it
    std::string hiding;
    for (const engine::ShapeRenderer* shape : scene.FindObjectsOfType<engine::ShapeRenderer>()) {
        if (!shape->Enabled() || !camera.DrawsLayer(shape->gameObject().layer)) continue;
        if (std::any_of(ignored.begin(), ignored.end(), [&](const engine::Transform* root) {
                // Null roots are allowed and ignore nothing.
                return root && shape->transform().IsChildOf(*root);
            }))
            continue;
        if (const std::optional<float> enters = SegmentEnters(eye, target, shape->WorldBounds()); enters && *enters < nearest) {
            nearest = *enters;
            hiding = shape->transform().Path();
        }
    }
    // Empty when nothing blocks the line.
    return hiding;
}

}  // namespace fixture
