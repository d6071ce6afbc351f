/*
 * Checks how anchors, pivot, size and anchored position turn into a box in the parent's space, and
 * how later changes carry through. Most tests use a 400 x 300 parent with a centred pivot, so its
 * corners lie at plus or minus (200, 150) and the expected values can be added up by hand. They
 * change the parent, the rect or its Transform and read the result at once, with no scene tick
 * between, so these updates must not wait for a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;
using uitest::Box;

namespace {

// Compares each axis on its own with a tolerance, since float sums such as 150 - 680.14 need not
// be exact.
void ExpectVec(const glm::vec2& a, const glm::vec2& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

void ExpectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.width, b.width, 1e-3f);
    EXPECT_NEAR(a.height, b.height, 1e-3f);
}

}  // namespace

// A 400 x 300 parent centred on its pivot: its local box is (-200, -150) to (200, 150).
TEST(RectTransformTest, AnchoredPositionPlacesThePivotRelativeToTheAnchors) {
    struct Case {
        const char* name;
        Box box;
        glm::vec2 localPosition;  // of the child's pivot, in the parent's space
        Rect inParent;            // the child's box in the parent's space
    };
    const Case cases[] = {
        {"centre anchor, centre pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}}, {10, 20}, {-40, -5, 100, 50}},
        {"lower-left anchor and pivot", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}, {-190, -130}, {-190, -130, 100, 50}},
        {"top-right anchor and pivot", {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}}, {190, 130}, {90, 80, 100, 50}},
        {"top-left anchor, centre pivot", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {100, 50}, {50, -25}}, {-150, 125}, {-200, 100, 100, 50}},
        {"stretched both ways, inset 10", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}}, {0, 0}, {-190, -140, 380, 280}},
        {"stretched across the top, 40 tall", {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 40}, {0, 0}}, {0, 150}, {-200, 110, 400, 40}},
    };
    // The pivot lands on the anchor point plus the position, and a stretched axis adds the size to
    // the anchor span. For the top-left case, (-200, 150) + (50, -25) = (-150, 125), and half the
    // size less gives the corner (-200, 100). For the inset case the width is 400 - 20 = 380.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        RectTransform* parent = AddRect(scene, "Parent", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
        RectTransform* child = AddRect(scene, "Child", &parent->transform(), c.box);
        ExpectVec(glm::vec2(child->transform().LocalPosition()), c.localPosition);
        ExpectRect(child->RectInParentSpace(), c.inParent);
        ExpectVec(child->AnchoredPosition(), c.box.position);
        // The child's own box has its pivot at the origin.
        const Rect own = child->LocalRect();
        // With a (1, 1) pivot and a 100 x 50 size, the minimum is (-100, -50).
        ExpectVec(own.Min(), -c.box.pivot * own.Size());
    }
}

TEST(RectTransformTest, WorldPositionsFollowTheParentsTransform) {
    Scene scene;
    RectTransform* parent = AddRect(scene, "Parent", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    parent->transform().SetPosition({1000.0f, 500.0f, 0.0f});
    // The scale applies to the child's offset as well as its size: 1000 + 200 * 2 = 1400 and 500 +
    // 150 * 2 = 800.
    parent->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform* child = AddRect(scene, "Child", &parent->transform(), {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}});
    // The child's pivot sits on the parent's top-right corner: (200, 150) scaled by 2.
    const glm::vec3 p = child->transform().Position();
    EXPECT_NEAR(p.x, 1400.0f, 1e-3f);
    EXPECT_NEAR(p.y, 800.0f, 1e-3f);
    const auto corners = child->WorldCorners();
    EXPECT_NEAR(corners[0].x, 1200.0f, 1e-3f);  // lower-left: 100 wide, twice
    EXPECT_NEAR(corners[0].y, 700.0f, 1e-3f);
}

TEST(RectTransformTest, OffsetMaxMovesOnlyTheUpperRightCorner) {
    Scene scene;
    RectTransform* parent = AddRect(scene, "Parent", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    // A size of -20 on fully stretched axes leaves 10 free on every side, which is where the
    // offsets of 10 and -10 come from.
    RectTransform* tile = AddRect(scene, "Tile", &parent->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}});
    const Rect before = tile->RectInParentSpace();
    ExpectVec(tile->OffsetMin(), {10, 10});
    ExpectVec(tile->OffsetMax(), {-10, -10});

    // This pulls the top edge down to 150 - 680.14 = -530.14, below the bottom edge at -140. The
    // height turns negative and is kept as it is; clamping it would break the offsets read back
    // below.
    tile->SetOffsetMax({tile->OffsetMax().x, -680.14f});
    const Rect after = tile->RectInParentSpace();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.Max().x, before.Max().x, 1e-3f);
    EXPECT_NEAR(after.Max().y, 150.0f - 680.14f, 1e-3f);
    ExpectVec(tile->OffsetMax(), {-10.0f, -680.14f});
    ExpectVec(tile->OffsetMin(), {10, 10});

    // Now the lower-left corner moves alone: the left edge goes to -200 - 5 = -205, and the top
    // edge set before must stay.
    tile->SetOffsetMin({-5.0f, 0.0f});
    EXPECT_NEAR(tile->RectInParentSpace().x, -205.0f, 1e-3f);
    EXPECT_NEAR(tile->RectInParentSpace().Max().y, 150.0f - 680.14f, 1e-3f);
}

TEST(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    Scene scene;
    RectTransform* parent = AddRect(scene, "Parent", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    RectTransform* corner = AddRect(scene, "Corner", &parent->transform(), {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}});
    RectTransform* fill = AddRect(scene, "Fill", &parent->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform* grandchild = AddRect(scene, "Badge", &fill->transform(), {{0, 1}, {0, 1}, {0, 1}, {10, 10}, {0, 0}});

    // The parent's corner moves from (200, 150) to (300, 250); less the kept offset of 5, the
    // child's pivot ends at (295, 245).
    parent->SetSizeDelta({600, 500});
    ExpectVec(glm::vec2(corner->transform().LocalPosition()), {295, 245});
    ExpectVec(corner->AnchoredPosition(), {-5, -5});
    ExpectVec(fill->Size(), {600, 500});
    // Two levels down the Transform is written at once too.
    ExpectVec(glm::vec2(grandchild->transform().Position()), {-300, 250});
}

TEST(RectTransformTest, MovesMadeThroughTheTransformBecomeTheAnchoredPosition) {
    Scene scene;
    RectTransform* parent = AddRect(scene, "Parent", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    RectTransform* child = AddRect(scene, "Child", &parent->transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, {20, 20}});

    // A tween moves the Transform: the anchored position reads the new place...
    child->transform().SetLocalPosition({-100.0f, -50.0f, 0.0f});
    // Measured from the lower-left anchor at (-200, -150), the point (-100, -50) reads (100, 100).
    ExpectVec(child->AnchoredPosition(), {100, 100});
    // ...and keeps it when the parent is resized afterwards.
    parent->SetSizeDelta({200, 100});
    ExpectVec(child->AnchoredPosition(), {100, 100});
    ExpectVec(glm::vec2(child->transform().LocalPosition()), {0, 50});

    // Reparenting that keeps the world pose keeps the world position.
    RectTransform* other = AddRect(scene, "Other", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}, {0, 0}});
    other->transform().SetPosition({500.0f, 0.0f, 0.0f});
    const glm::vec3 world = child->transform().Position();
    child->transform().SetParent(&other->transform());
    other->SetSizeDelta({310, 310});  // any later write must not move it back
    const glm::vec3 after = child->transform().Position();
    EXPECT_NEAR(after.x, world.x, 1e-3f);
    EXPECT_NEAR(after.y, world.y, 1e-3f);
}

TEST(RectTransformTest, AnInstantiatedTemplatePlacesItsCloneFromTheFields) {
    Scene scene;
    RectTransform* parent = AddRect(scene, "List", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    GameObject* tmpl = scene.CreateTemplate("Row");
    // The template has no parent to measure against, so only the fields are filled in here; the
    // position is worked out for the clone under its own parent.
    auto* rowRect = tmpl->AddComponent<RectTransform>();
    rowRect->SetAnchors({0, 1}, {1, 1});
    rowRect->SetPivot({0.5f, 1.0f});
    rowRect->SetSizeDelta({0, 80});
    rowRect->SetAnchoredPosition({0, -10});

    GameObject* row = scene.Instantiate(*tmpl, &parent->transform());
    auto* rt = row->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    // The top edge is at 150 and the offset is -10, so the pivot lies at 140. The width is the
    // full anchor span of 400.
    ExpectVec(glm::vec2(row->transform().LocalPosition()), {0, 140});
    ExpectVec(rt->Size(), {400, 80});
}

TEST(RectTransformTest, SetInsetAndSizeFromParentEdge) {
    Scene scene;
    RectTransform* parent = AddRect(scene, "Parent", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    RectTransform* child = AddRect(scene, "Child", &parent->transform());
    // Each call sets one axis. Top puts the upper edge at 150 - 20 = 130 and the lower at 70; Left
    // puts the left edge at -200 + 30 = -170. The second call must leave the vertical result
    // alone.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 100);
    ExpectRect(child->RectInParentSpace(), {-170, 70, 100, 60});
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 50);
    EXPECT_NEAR(child->RectInParentSpace().Max().x, 200.0f, 1e-3f);
    // Axis 1 is the vertical one.
    child->SetSizeWithCurrentAnchors(1, 10);
    EXPECT_NEAR(child->Size().y, 10.0f, 1e-3f);
}

// Code that stretches a box it never sized gets the same rule as the data: the stretched
// axis fills; a size once given stays given, whatever the anchors become.
TEST(RectTransformTest, ABoxNeverSizedFillsTheAxesItsAnchorsStretch) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* parent = AddRect(scene, "Parent", &uitest::T(canvas), Box{.size = {400.0f, 300.0f}});
    auto* child = scene.CreateObject("Child", &parent->transform())->AddComponent<RectTransform>();
    // An unsized box starts at 100 x 100, and each axis keeps that 100 until its anchors stretch.
    ExpectVec(child->Size(), {100.0f, 100.0f});
    child->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    ExpectVec(child->Size(), {400.0f, 100.0f});
    child->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    ExpectVec(child->Size(), {400.0f, 300.0f});
    // This counts as giving a size, so the fill rule no longer applies. Once the anchors meet in a
    // point there is no span to add, and the size reads (-20, -20) unclamped.
    child->SetSizeDelta({-20.0f, -20.0f});
    child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ExpectVec(child->Size(), {-20.0f, -20.0f});
}
