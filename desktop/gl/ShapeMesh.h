#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/ShapeRenderer.h"

namespace desktop {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    // Capsules only: -1 for the lower cap, +1 for the upper one; the shader moves the
    // vertex by this times ShapeFit::capOffset along Y after scaling.
    float cap = 0.0f;
};

// A unit shape around the origin (box and quad 1 across, round shapes 1 in diameter),
// triangles wound counter-clockwise around their outward normal.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// How finely round shapes are cut: segments around Y, rings from pole to pole (even).
struct MeshDetail {
    int segments = 24;
    int rings = 12;
};

// Levels of detail for round shapes, by how many pixels their radius covers: each cut
// keeps its outline within about a pixel of a true circle at the largest radius it
// is used for. The software rasterizer spends most of its CPU time per triangle, so
// a burger stack a dozen pixels wide must not cost what a close-up would.
inline constexpr MeshDetail kFineDetail{24, 12};    // 60 pixels and more
inline constexpr MeshDetail kCoarseDetail{12, 6};   // 20 to 60
inline constexpr MeshDetail kSmallDetail{8, 4};     // 8 to 20
inline constexpr MeshDetail kTinyDetail{5, 2};      // under 8

MeshData BuildShapeMesh(engine::ShapeKind kind, MeshDetail detail = kFineDetail);

// How a unit mesh is fitted to a renderer's size: scaled by `scale`, then for capsules
// the caps pushed `capOffset` apart along Y, then moved to the renderer's centre.
struct ShapeFit {
    glm::vec3 scale{1.0f};
    float capOffset = 0.0f;
};

// A capsule's caps are half spheres as wide as its narrower diameter (at most half its
// height); a capsule shorter than it is wide is a sphere squashed to its size.
ShapeFit FitShape(engine::ShapeKind kind, const glm::vec3& size);

}  // namespace desktop
