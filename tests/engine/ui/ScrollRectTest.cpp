/*
 * Drives a scroll view through a bare scene and checks where its content ends up. Each test builds
 * the same view with a chosen content height and movement type, then moves the content by hand,
 * through the normalised position or with queued pointer events. Limits, spring and input take
 * effect during a scene tick, so those tests tick before they read a position back.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInputSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;

namespace {

// A 300 x 400 scroll view in the middle of a 720 x 1280 screen; its content hangs from
// the viewport's top edge, so anchored y 0 shows the top and 600 the bottom of 1000.
struct ScrollView {
    ScrollRect* scroll;
    RectTransform* viewport;
    RectTransform* content;
};

// The content stretches across the viewport's width and takes its height from the argument. With a
// height of 1000 in a view of 400, 600 units are hidden, and the expected positions below rest on
// that range.
ScrollView MakeScrollView(Scene& scene, float contentHeight, ScrollMovementType movement) {
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* view = AddRect(scene, "Scroll", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400}, {0, 0}});
    ScrollView s;
    s.viewport = AddRect(scene, "Viewport", &view->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    s.viewport->gameObject().AddComponent<Image>();
    s.viewport->gameObject().AddComponent<RectMask2D>();
    s.content = AddRect(scene, "Content", &s.viewport->transform(), {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, contentHeight}, {0, 0}});
    s.scroll = view->gameObject().AddComponent<ScrollRect>();
    s.scroll->content = s.content;
    s.scroll->viewport = s.viewport;
    s.scroll->horizontal = false;
    s.scroll->movementType = movement;
    // Without inertia the content does not glide on after a drag, so the expected positions follow
    // from the pointer's path alone.
    s.scroll->inertia = false;
    return s;
}

}  // namespace

TEST(ScrollRectTest, NormalisedPositionFollowsTheContent) {
    struct Case {
        float contentY;
        float normalised;
    };
    // The position is one minus the share of the hidden 600 already scrolled: 150 gives 1 - 150 /
    // 600 = 0.75. It is read without a tick, so it must come from the content's present place.
    for (const Case& c : {Case{0, 1.0f}, Case{150, 0.75f}, Case{300, 0.5f}, Case{600, 0.0f}}) {
        SCOPED_TRACE(c.contentY);
        Scene scene;
        ScrollView s = MakeScrollView(scene, 1000, ScrollMovementType::Unrestricted);
        s.content->SetAnchoredPosition({0, c.contentY});
        EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), c.normalised, 1e-4f);
    }
}

TEST(ScrollRectTest, SettingTheNormalisedPositionClampsAndMovesTheContent) {
    struct Case {
        float value;
        float contentY;
    };
    // The value is clamped first and then turned into an offset: 0.25 gives (1 - 0.25) * 600 =
    // 450, while 1.7 counts as 1 and gives 0.
    for (const Case& c : {Case{0.25f, 450}, Case{1.0f, 0}, Case{1.7f, 0}, Case{-0.5f, 600}}) {
        SCOPED_TRACE(c.value);
        Scene scene;
        ScrollView s = MakeScrollView(scene, 1000, ScrollMovementType::Elastic);
        // An offset that no case expects, so a setter that did nothing would fail for each value.
        s.content->SetAnchoredPosition({0, 123});
        s.scroll->SetVerticalNormalizedPosition(c.value);
        EXPECT_NEAR(s.content->AnchoredPosition().y, c.contentY, 1e-3f);
        EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), std::clamp(c.value, 0.0f, 1.0f), 1e-4f);
    }
}

TEST(ScrollRectTest, ClampedMovementKeepsTheContentInsideTheView) {
    struct Case {
        const char* name;
        float contentHeight;
        float movedTo;
        float clampedTo;
    };
    // The allowed range runs from 0 to the hidden height, and that is 0 when the content is
    // shorter than the view: the 300 case must return to the top instead of resting at 50.
    const Case cases[] = {
        {"past the bottom end", 1000, 900, 600},
        {"past the top end", 1000, -50, 0},
        {"inside", 1000, 250, 250},
        {"content shorter than the view", 300, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        ScrollView s = MakeScrollView(scene, c.contentHeight, ScrollMovementType::Clamped);
        s.content->SetAnchoredPosition({0, c.movedTo});
        scene.Tick(1.0f / 64);
        EXPECT_NEAR(s.content->AnchoredPosition().y, c.clampedTo, 1e-3f);
    }
}

TEST(ScrollRectTest, ElasticContentSpringsBackAndReportsItsPosition) {
    Scene scene;
    ScrollView s = MakeScrollView(scene, 1000, ScrollMovementType::Elastic);
    int reports = 0;
    // Far from the 0 that the bottom end gives, so the last check can pass only if the listener
    // ran.
    float last = -1.0f;
    s.scroll->onValueChanged.AddListener([&](glm::vec2 v) {
        ++reports;
        last = v.y;
    });
    scene.Tick(1.0f / 64);
    s.content->SetAnchoredPosition({0, 900});
    scene.Tick(1.0f / 64);
    const float afterOneFrame = s.content->AnchoredPosition().y;
    // Strictly between the two: the spring has begun to pull back but has not snapped to 600, as
    // clamped movement would.
    EXPECT_LT(afterOneFrame, 900.0f);
    EXPECT_GT(afterOneFrame, 600.0f);
    // One second of frames in all, enough to come within half a unit of the end.
    for (int i = 0; i < 64; ++i) scene.Tick(1.0f / 64);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 600.0f, 0.5f);
    EXPECT_GT(reports, 1);
    EXPECT_NEAR(last, s.scroll->VerticalNormalizedPosition(), 1e-5f);
}

TEST(ScrollRectTest, DraggingScrollsTheListAndCancelsTheRowButtonsClick) {
    Scene scene;
    ScrollView s = MakeScrollView(scene, 1000, ScrollMovementType::Clamped);
    RectTransform* row = AddRect(scene, "Row", &s.content->transform(), {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 100}, {0, 0}});
    row->gameObject().AddComponent<Image>();
    int clicks = 0;
    row->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto& input = scene.System<UiInputSystem>();
    // The screen's centre, up 200 to the view's top edge, then down 50 to the middle of the row.
    const glm::vec2 onRow{360.0f, 640.0f + 200.0f - 50.0f};

    // A tap clicks the row.
    input.PushClick(onRow);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(clicks, 1);

    // A drag that starts on the row scrolls: the first 10 pixels only start the drag.
    Button* button = row->gameObject().GetComponent<Button>();
    // The move by 20 passes the threshold and becomes the drag's starting point, so the move to
    // 100 scrolls 100 - 20 = 80. All three events are queued and handled in one tick.
    input.PushPointerDown(onRow);
    input.PushPointerMove(onRow + glm::vec2(0.0f, 20.0f));
    input.PushPointerMove(onRow + glm::vec2(0.0f, 100.0f));
    scene.Tick(1.0f / 64);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 80.0f, 1e-3f);
    EXPECT_TRUE(s.scroll->IsDragging());
    // The scroll view took the drag, so the button's press was called off.
    EXPECT_FALSE(button->IsPressed());
    // Back over the row and released there: still no click.
    input.PushPointerMove(onRow + glm::vec2(0.0f, 20.0f));
    input.PushPointerUp(onRow + glm::vec2(0.0f, 20.0f));
    scene.Tick(1.0f / 64);
    // Back at the point where the drag began, the content returns to 0 and the row lies under the
    // pointer again, so a click missing here is due to the drag and not to a missed row.
    EXPECT_NEAR(s.content->AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.scroll->IsDragging());

    // Dragging far past the end stops at the end with clamped movement.
    input.PushPointerDown(onRow);
    // The drag asks for 700 - 20 = 680, which is 80 more than the hidden 600.
    input.PushPointerMove(onRow + glm::vec2(0.0f, 20.0f));
    input.PushPointerMove(onRow + glm::vec2(0.0f, 700.0f));
    input.PushPointerUp(onRow + glm::vec2(0.0f, 700.0f));
    scene.Tick(1.0f / 64);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}
