#pragma once
// Small scenes shared by the navigation tests.
#include <algorithm>
#include <cmath>
#include <span>

#include <glm/glm.hpp>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshBuilder.h"

namespace navtest {

// A floor slab whose top face is at `topY`.
inline engine::NavBox Floor(float topY, float halfSize, glm::vec2 centre = glm::vec2(0.0f)) {
    return engine::NavBox::FromCentre({centre.x, topY - 0.1f, centre.y}, {halfSize, 0.1f, halfSize});
}

// 20 x 20 m room with a 1 x 8 m wall standing across the middle (x in -0.5..0.5).
inline engine::NavBox MiddleWall() { return engine::NavBox::FromCentre({0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 4.0f}); }

inline engine::NavMesh RoomWithWall(const engine::NavBox& wall = MiddleWall()) {
    engine::NavMeshBuilder builder;
    builder.AddWalkable(Floor(0.0f, 10.0f));
    builder.AddObstacle(wall);
    return builder.Build();
}

// The room plus a closed pen of walls around (6, 6): its inside is mesh nobody reaches.
constexpr glm::vec3 kPenCentre{6.0f, 0.0f, 6.0f};
inline engine::NavMesh RoomWithPen() {
    engine::NavMeshBuilder builder;
    builder.AddWalkable(Floor(0.0f, 10.0f));
    const float h = 1.6f;  // half inner size plus half wall thickness
    builder.AddObstacle(engine::NavBox::FromCentre(kPenCentre + glm::vec3(0, 1, h), {h + 0.1f, 1.0f, 0.1f}));
    builder.AddObstacle(engine::NavBox::FromCentre(kPenCentre + glm::vec3(0, 1, -h), {h + 0.1f, 1.0f, 0.1f}));
    builder.AddObstacle(engine::NavBox::FromCentre(kPenCentre + glm::vec3(h, 1, 0), {0.1f, 1.0f, h + 0.1f}));
    builder.AddObstacle(engine::NavBox::FromCentre(kPenCentre + glm::vec3(-h, 1, 0), {0.1f, 1.0f, h + 0.1f}));
    return builder.Build();
}

// Two 10 x 10 m floors stacked 6 m apart, with nothing joining them.
inline engine::NavMesh TwoFloors() {
    engine::NavMeshBuilder builder;
    builder.AddWalkable(Floor(0.0f, 5.0f));
    builder.AddWalkable(Floor(6.0f, 5.0f));
    return builder.Build();
}

// Whether the segment a-b, seen from above, passes through the box's footprint
// (for boxes that are only yawed and scaled).
inline bool SegmentCrossesFootprint(glm::vec3 a, glm::vec3 b, const engine::NavBox& box) {
    const glm::mat4 toLocal = glm::inverse(box.toWorld);
    const glm::vec3 la = glm::vec3(toLocal * glm::vec4(a, 1.0f));
    const glm::vec3 lb = glm::vec3(toLocal * glm::vec4(b, 1.0f));
    float t0 = 0.0f, t1 = 1.0f;
    for (int axis : {0, 2}) {
        const float d = lb[axis] - la[axis];
        if (std::abs(d) < 1e-9f) {
            if (la[axis] < -1.0f || la[axis] > 1.0f) return false;
            continue;
        }
        float ta = (-1.0f - la[axis]) / d, tb = (1.0f - la[axis]) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

inline bool PathCrossesFootprint(std::span<const glm::vec3> corners, const engine::NavBox& box) {
    for (size_t i = 1; i < corners.size(); ++i)
        if (SegmentCrossesFootprint(corners[i - 1], corners[i], box)) return true;
    return false;
}

}  // namespace navtest
