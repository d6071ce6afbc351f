/*
 * Checks Overlaps and WorldBounds of box and sphere colliders on their own, without stepping the
 * scene. The table test describes two shapes, has Make turn them into objects in a fresh scene,
 * and asks for the overlap from both sides. Many distances lie close to the point of contact, so a
 * small error in scale or rotation changes a result. A second test places a collider under a
 * moved, turned and scaled parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// The defaults are an identity pose, so a case spells out only what differs: {{2.1f, 0, 0}} is a
// position alone, and {{}, {}, {1, 3, 1}} a scale alone.
struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

struct Shape {
    bool box;
    glm::vec3 size;  // box size, or (radius, -, -)
    Pose pose;
};

Collider* Make(Scene& scene, const Shape& s) {
    GameObject* o = scene.CreateObject("o");
    o->transform().SetPosition(s.pose.position);
    o->transform().SetEulerAngles(s.pose.euler);
    o->transform().SetLocalScale(s.pose.scale);
    if (s.box) {
        auto* b = o->AddComponent<BoxCollider>();
        b->size = s.size;
        return b;
    }
    auto* c = o->AddComponent<SphereCollider>();
    c->radius = s.size.x;
    return c;
}

TEST(OverlapTest, BoxSphereAndBoxBoxOverlapTable) {
    const float diag = std::sqrt(2.0f);  // half-diagonal of a unit-half box turned 45 degrees
    struct Case {
        const char* name;
        Shape a, b;
        bool overlap;
    };
    // Worked numbers for three cases: a radius of 1 scaled by 3 reaches 3, and 3 + 0.5 passes 3.4.
    // The sphere at (1.4, 1.4) is 0.57 from the box corner at (1, 1), more than its radius of 0.5.
    // The corner of the turned box is at 1.414, which the sphere at diag + 0.45 passes by 0.05.
    const Case cases[] = {
        {"spheres apart", {false, {1, 0, 0}, {}}, {false, {1, 0, 0}, {{2.1f, 0, 0}}}, false},
        {"spheres touching", {false, {1, 0, 0}, {}}, {false, {1, 0, 0}, {{2.0f, 0, 0}}}, true},
        {"sphere scaled by its largest axis", {false, {1, 0, 0}, {{}, {}, {1, 3, 1}}}, {false, {0.5f, 0, 0}, {{3.4f, 0, 0}}}, true},
        {"sphere in a box's face", {true, {2, 2, 2}, {}}, {false, {0.5f, 0, 0}, {{1.4f, 0, 0}}}, true},
        {"sphere off a box's corner, inside its bounds", {true, {2, 2, 2}, {}}, {false, {0.5f, 0, 0}, {{1.4f, 1.4f, 0}}}, false},
        {"sphere by a turned box's corner", {true, {2, 2, 2}, {{}, {0, 45, 0}}}, {false, {0.5f, 0, 0}, {{diag + 0.45f, 0, 0}}}, true},
        {"sphere past a turned box's corner", {true, {2, 2, 2}, {{}, {0, 45, 0}}}, {false, {0.5f, 0, 0}, {{diag + 0.55f, 0, 0}}}, false},
        {"sphere near a box's offset centre", {true, {2, 2, 2}, {{0, 0, 0}, {}, {2, 1, 1}}}, {false, {0.5f, 0, 0}, {{2.4f, 0, 0}}}, true},
        {"boxes apart", {true, {2, 2, 2}, {}}, {true, {2, 2, 2}, {{2.01f, 0, 0}}}, false},
        {"boxes touching faces", {true, {2, 2, 2}, {}}, {true, {2, 2, 2}, {{2.0f, 0, 0}}}, true},
        {"box scaled to reach", {true, {2, 2, 2}, {{}, {}, {2, 1, 1}}}, {true, {2, 2, 2}, {{2.9f, 0, 0}}}, true},
        {"turned box's corner into a face", {true, {2, 2, 2}, {}}, {true, {2, 2, 2}, {{1 + diag - 0.05f, 0, 0}, {0, 45, 0}}}, true},
        {"turned box's corner short of a face", {true, {2, 2, 2}, {}}, {true, {2, 2, 2}, {{1 + diag + 0.05f, 0, 0}, {0, 45, 0}}}, false},
        // A vertical edge facing a horizontal one: no face axis parts them, only the
        // axis across both edges does.
        {"crossed edges apart", {true, {2, 2, 2}, {{}, {0, 45, 0}}}, {true, {2, 2, 2}, {{2 * diag + 0.05f, 0, 0}, {0, 0, 45}}}, false},
        {"crossed edges meeting", {true, {2, 2, 2}, {{}, {0, 45, 0}}}, {true, {2, 2, 2}, {{2 * diag - 0.05f, 0, 0}, {0, 0, 45}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Collider* a = Make(scene, c.a);
        Collider* b = Make(scene, c.b);
        EXPECT_EQ(a->Overlaps(*b), c.overlap);
        EXPECT_EQ(b->Overlaps(*a), c.overlap);
        if (c.overlap) {
            // Bounds that parted while the shapes overlap would lose contacts in a search by
            // bounds. The reverse is no error, as the sphere off the box's corner shows, so it
            // isn't checked.
            EXPECT_TRUE(a->WorldBounds().Intersects(b->WorldBounds()));
        }
    }
}

TEST(OverlapTest, ChildCollidersFollowTheirParentsTransform) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    GameObject* child = scene.CreateObject("c", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});  // forward of a yaw-90 parent is +X, scaled by 2
    auto* box = child->AddComponent<BoxCollider>();
    box->center = {0, 0, 0.5f};
    box->size = {1, 1, 1};
    // Along x, the parent at 10, plus the child's 1 * 2, plus the box centre's 0.5 * 2, gives 13.
    // The half size is 0.5 * 2 = 1.
    Bounds b = box->WorldBounds();
    EXPECT_NEAR(b.center.x, 13.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-4f);
}

}  // namespace
