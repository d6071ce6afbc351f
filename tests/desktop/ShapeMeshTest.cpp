/*
 * Checks the geometry of the built-in unit shapes and how they are fitted to a requested size.
 * BuildShapeMesh makes a mesh that fits a unit box, and FitShape supplies a scale plus an offset
 * that moves capsule caps apart along Y. The tests combine the two by hand, so the cap value
 * stored in each vertex has to agree with the offset from the fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/gl/ShapeMesh.h"

using desktop::BuildShapeMesh;
using desktop::FitShape;
using engine::ShapeKind;

namespace {

// Expected bounds, shared by the winding and the bounds tests. The quad has no depth, so its Z
// range is zero at both ends.
const struct {
    const char* name;
    ShapeKind kind;
    glm::vec3 min, max;  // of the unit mesh, capsule caps not yet pushed apart
} kShapes[] = {
    {"box", ShapeKind::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"cylinder", ShapeKind::Cylinder, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"sphere", ShapeKind::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"capsule", ShapeKind::Capsule, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"quad", ShapeKind::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
};

// Back-face culling draws only faces wound counter-clockwise around their outward
// normal; one wrongly wound triangle is a hole in the model.
TEST(ShapeMesh, EveryTriangleFacesOutward) {
    // The unnamed {5, 3} adds an odd, very coarse cut to the presets, so the winding does not hold
    // just for the preset numbers.
    const desktop::MeshDetail details[] = {desktop::kFineDetail, desktop::kCoarseDetail, desktop::kSmallDetail,
                                           desktop::kTinyDetail, {5, 3}};
    for (const auto& s : kShapes)
        for (const desktop::MeshDetail& detail : details) {
            SCOPED_TRACE(std::string(s.name) + " cut " + std::to_string(detail.segments) + " x " + std::to_string(detail.rings));
            const desktop::MeshData m = BuildShapeMesh(s.kind, detail);
            ASSERT_FALSE(m.indices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            for (std::size_t t = 0; t < m.indices.size(); t += 3) {
                ASSERT_LT(m.indices[t + 2], m.vertices.size());
                const auto &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
                // Capsule body quads are flat until the caps are pushed apart: judge them pushed.
                const auto at = [](const desktop::MeshVertex& v) { return v.position + glm::vec3(0.0f, v.cap * 0.5f, 0.0f); };
                // The cross product follows the winding: a (0,0,0), b (1,0,0), c (0,1,0) gives +Z,
                // and swapping b and c gives -Z. Its length is twice the triangle's area, so a
                // length near zero means collapsed corners.
                const glm::vec3 n = glm::cross(at(b) - at(a), at(c) - at(a));
                ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << t / 3;
                // The sum of the corner normals stands in for the outward direction. Only the sign
                // matters, so it needs no normalizing.
                EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
            }
        }
}

TEST(ShapeMesh, UnitShapesFillTheUnitBox) {
    for (const auto& s : kShapes) {
        SCOPED_TRACE(s.name);
        const desktop::MeshData m = BuildShapeMesh(s.kind);
        // The bounds start inside out, so the first vertex replaces both.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            // Raw positions are measured, without the cap offset, which is why the capsule has the
            // same bounds as the sphere.
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], s.min[i], 1e-3f);
            EXPECT_NEAR(hi[i], s.max[i], 1e-3f);
        }
    }
}

TEST(ShapeMesh, QuadFacesMinusZ) {
    const desktop::MeshData m = BuildShapeMesh(ShapeKind::Quad);
    for (const auto& v : m.vertices) EXPECT_EQ(v.normal, glm::vec3(0.0f, 0.0f, -1.0f));
}

// A capsule keeps its caps round where it can and gains height by moving them apart. For size (1,
// 2, 0.5) the cap radius along Y is 0.25, so the offset must supply the other 0.75 of the half
// height 1.0. For (2, 1, 2) the radius 0.5 is already the full half height and nothing is left to
// offset.
TEST(ShapeMesh, CapsuleFitsItsSize) {
    const struct {
        const char* name;
        glm::vec3 size;
        float halfHeight;  // of the fitted mesh along Y
        float capRadiusY;
    } cases[] = {
        {"tall", {1.0f, 3.0f, 1.0f}, 1.5f, 0.5f},
        {"narrow in z", {1.0f, 2.0f, 0.5f}, 1.0f, 0.25f},
        {"shorter than wide: a squashed ball", {2.0f, 1.0f, 2.0f}, 0.5f, 0.5f},
    };
    const desktop::MeshData m = BuildShapeMesh(ShapeKind::Capsule);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const desktop::ShapeFit fit = FitShape(ShapeKind::Capsule, c.size);
        float top = -1e9f, bottom = 1e9f, widest = 0.0f;
        for (const auto& v : m.vertices) {
            // The offset is added after scaling because it is in final units. Scaled along with
            // the position, the 0.75 of the narrow case would shrink by 0.5 to 0.375 and the top
            // would land at 0.625 instead of 1.0.
            const glm::vec3 p = v.position * fit.scale + glm::vec3(0.0f, v.cap * fit.capOffset, 0.0f);
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
            widest = std::max(widest, std::abs(p.x));
        }
        EXPECT_NEAR(top, c.halfHeight, 1e-3f);
        EXPECT_NEAR(bottom, -c.halfHeight, 1e-3f);
        EXPECT_NEAR(widest, c.size.x * 0.5f, 1e-3f);
        // The unit mesh is 1 high before the caps move, so scale.y is the cap diameter and half of
        // it the radius.
        EXPECT_NEAR(fit.scale.y * 0.5f, c.capRadiusY, 1e-4f);
    }
    // Other shapes scale by their size alone.
    const desktop::ShapeFit box = FitShape(ShapeKind::Box, {2.0f, 3.0f, 4.0f});
    EXPECT_EQ(box.scale, glm::vec3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(box.capOffset, 0.0f);
}

}  // namespace
