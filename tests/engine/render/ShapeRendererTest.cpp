/*
 * Checks the axis-aligned world bounds of shapes, alone and combined over a hierarchy, along with
 * the draw list and the colour override. Shape creates an object with a renderer of a given kind
 * and size, optionally under a parent; the tests then move, turn and scale it, and ExpectBounds
 * compares both corners. Bounds are read with no Tick after the transform changes, so they have to
 * follow it at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

void ExpectBounds(const Bounds& b, const glm::vec3& min, const glm::vec3& max) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.Min()[i], min[i], 1e-4f) << "min " << i;
        EXPECT_NEAR(b.Max()[i], max[i], 1e-4f) << "max " << i;
    }
}

// The size is in local units, so the object's own scale and that of its parents still apply to it.
ShapeRenderer* Shape(Scene& scene, ShapeKind kind, const glm::vec3& size, Transform* parent = nullptr) {
    auto* r = scene.CreateObject("shape", parent)->AddComponent<ShapeRenderer>();
    r->shape = kind;
    r->size = size;
    return r;
}

TEST(ShapeRendererTest, WorldBoundsFollowPositionRotationAndScale) {
    const float s2 = std::sqrt(2.0f);
    struct Case {
        const char* name;
        // The kind affects the bounds: a quad ignores its z size, so 9 still gives no depth, and a
        // sphere is bounded by its round surface, not by a turned box, so rotation doesn't inflate
        // it.
        ShapeKind kind;
        glm::vec3 size, center, position, euler, scale;
        glm::vec3 min, max;
    };
    // A box 2 wide turned 45 degrees reaches sqrt(2) along X and Z. Scale comes before rotation,
    // so a box stretched to 4 along X and turned 90 degrees spans -2 to 2 along Z. An offset
    // centre is scaled too: 1 becomes 2, and with a half size of 1 the box runs from 1 to 3.
    const Case cases[] = {
        {"box moved", ShapeKind::Box, {2, 4, 6}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {1, 1, 1}, {9, -2, -3}, {11, 2, 3}},
        {"box turned 45 about Y", ShapeKind::Box, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {-s2, -1, -s2}, {s2, 1, s2}},
        {"box scaled then turned 90", ShapeKind::Box, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 90, 0}, {4, 1, 1}, {-0.5f, -0.5f, -2}, {0.5f, 0.5f, 2}},
        {"offset centre scales too", ShapeKind::Box, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 2, 2}, {1, -1, -1}, {3, 1, 1}},
        {"quad is flat", ShapeKind::Quad, {2, 2, 9}, {0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {1, 1, 1}, {-1, -1, 5}, {1, 1, 5}},
        {"sphere turned does not grow", ShapeKind::Sphere, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {30, 45, 10}, {1, 1, 1}, {-1, -1, -1}, {1, 1, 1}},
        {"flattened sphere turned 90 about Z", ShapeKind::Sphere, {4, 2, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {-1, -2, -1}, {1, 2, 1}},
        {"cylinder lying down", ShapeKind::Cylinder, {1, 3, 1}, {0, 0, 0}, {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {-0.5f, -0.5f, -1.5f}, {0.5f, 0.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        ShapeRenderer* r = Shape(scene, c.kind, c.size);
        r->center = c.center;
        r->transform().SetPosition(c.position);
        r->transform().SetEulerAngles(c.euler);
        r->transform().SetLocalScale(c.scale);
        ExpectBounds(r->WorldBounds(), c.min, c.max);
    }
}

TEST(ShapeRendererTest, CombinedBoundsTakeInDrawnChildrenUnderTurnedScaledParents) {
    Scene scene;
    GameObject* root = scene.CreateObject("Table");
    root->transform().SetPosition({0, 0, 10});
    root->transform().SetEulerAngles({0, 90, 0});
    root->transform().SetLocalScale(glm::vec3(2.0f));
    ShapeRenderer* top = Shape(scene, ShapeKind::Box, {2, 0.1f, 1}, &root->transform());
    // The root's scale of 2 turns this local height of 1 into a world height of 2.
    top->transform().SetLocalPosition({0, 1, 0});
    ShapeRenderer* leg = Shape(scene, ShapeKind::Box, {0.1f, 1, 0.1f}, &top->transform());
    leg->transform().SetLocalPosition({0, -0.5f, 0.45f});  // local +Z becomes world +X under yaw 90
    // This box and the next are far larger than the table, so counting either by mistake would
    // show in the combined bounds.
    ShapeRenderer* hidden = Shape(scene, ShapeKind::Box, {100, 100, 100}, &root->transform());
    hidden->gameObject().SetActive(false);
    ShapeRenderer* off = Shape(scene, ShapeKind::Box, {50, 50, 50}, &root->transform());
    off->SetEnabled(false);

    std::optional<Bounds> b = ShapeRenderer::CombinedBounds(*root);
    ASSERT_TRUE(b.has_value());
    // The top spans x -1..1 (depth 1 * 2), z 8..12 (width 2 * 2), y 1.9..2.1; the leg
    // reaches x = 0.9 * 2 + 0.1 and y down to 0.
    ExpectBounds(*b, {-1.0f, 0.0f, 8.0f}, {1.0f, 2.1f, 12.0f});
    // The leg's centre is at x = 0.45 * 2 = 0.9 and its half width is 0.05 * 2 = 0.1, so it ends
    // flush with the top.
    EXPECT_NEAR(leg->WorldBounds().Max().x, 1.0f, 1e-4f);

    // Passing true takes in inactive objects as well: of all the shapes here, only the hidden box
    // is big enough to give this extent.
    EXPECT_GT(ShapeRenderer::CombinedBounds(*root, true)->extents.x, 100.0f);
    GameObject* empty = scene.CreateObject("Empty");
    // With nothing to bound, the result is empty rather than a box of zero size, so callers have
    // to test it before use.
    EXPECT_FALSE(ShapeRenderer::CombinedBounds(*empty).has_value());
}

TEST(ShapeRendererTest, DrawListAndColourOverride) {
    Scene scene;
    ShapeRenderer* r = Shape(scene, ShapeKind::Capsule, {1, 2, 1});
    r->color = {1, 0, 0, 1};
    const RenderSystem& rs = scene.System<RenderSystem>();
    EXPECT_EQ(rs.Renderers().size(), 1u);
    r->gameObject().SetActive(false);
    EXPECT_TRUE(rs.Renderers().empty());
    r->gameObject().SetActive(true);
    r->SetColorOverride(Color::White());
    // The override wins over color without changing it, which is why clearing it brings the red
    // back.
    EXPECT_EQ(r->DrawColor(), Color::White());
    r->ClearColorOverride();
    EXPECT_EQ(r->DrawColor(), (Color{1, 0, 0, 1}));
    scene.Destroy(&r->gameObject());
    scene.Tick(1.0f / 64);
    EXPECT_TRUE(rs.Renderers().empty());
}

}  // namespace
