/*
 * Checks which object receives a click, press or drag when several lie under the pointer, and
 * which one keeps it until the release. Each test builds canvases in a fresh Scene, queues pointer
 * events on UiInputSystem and then ticks the scene, and it is the tick that delivers them, in the
 * order they were pushed. Results are read from click counters hooked to buttons or from the event
 * log of a PadProbe. Screen points are in pixels of a 720 x 1280 screen with y growing upwards, so
 * a test that changes a box has to move its points as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;
using uitest::Box;

namespace {

// Records what reaches it, as a joystick would see it.
class PadProbe : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(PadProbe, Component)
public:
    // Event names in order of arrival; positions gets one entry for each of them in the same call,
    // so the two run in step until a test clears one.
    std::vector<std::string> events;
    std::vector<glm::vec2> positions;
    bool noThreshold = false;

    // The three handlers do nothing but record, so the log shows exactly which calls the input
    // system made.
    void OnPointerDown(PointerEventData& e) override { Record("down", e); }
    void OnDrag(PointerEventData& e) override { Record("drag", e); }
    void OnPointerUp(PointerEventData& e) override { Record("up", e); }

private:
    void Record(const char* what, const PointerEventData& e) {
        events.push_back(what);
        positions.push_back(e.position);
    }
};

// Turns the drag threshold off for the current press. It is a separate component, so a test can
// add it to an object that already has a PadProbe and compare both behaviours.
class ThresholdOff : public Component, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(ThresholdOff, Component)
public:
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
};

ENGINE_REGISTER_COMPONENT(PadProbe)
ENGINE_REGISTER_COMPONENT(ThresholdOff)

struct Clicks {
    int count = 0;
};

// Builds a button with an Image as the graphic for the pointer to hit. The listener keeps a
// reference to the counter, so the counter has to be alive whenever a click is delivered.
Button* MakeButton(Scene& scene, Transform* parent, const std::string& name, Clicks& clicks, const Box& box) {
    RectTransform* rt = AddRect(scene, name, parent, box);
    rt->gameObject().AddComponent<Image>();
    Button* b = rt->gameObject().AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks.count; });
    return b;
}

// Directly on a full-screen parent this covers x 260 to 460 and y 540 to 740. The fields are
// anchor min, anchor max, pivot, size and position.
const Box kCentre200{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}};
// The anchors span the parent and the size adds nothing to that, so the box equals its parent's.
const Box kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
const glm::vec2 kCentre{360.0f, 640.0f};

}  // namespace

TEST(PointerRoutingTest, AnOverlayThatDoesNotBlockRaycastsLetsTheClickThrough) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool clicked;
    };
    // The flash has alpha 0 in both cases, so being invisible does not decide who is hit;
    // blocksRaycasts alone does.
    const Case cases[] = {{"group lets raycasts through", false, true}, {"group blocks raycasts", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Canvas* canvas = uitest::MakeOverlayCanvas(scene);
        Clicks clicks;
        MakeButton(scene, &canvas->transform(), "Button", clicks, kCentre200);
        // A full-screen image drawn after the button, invisible: the white flash at rest.
        RectTransform* flash = AddRect(scene, "Flash", &canvas->transform(), kFullScreen);
        flash->gameObject().AddComponent<Image>();
        auto* group = flash->gameObject().AddComponent<CanvasGroup>();
        group->alpha = 0.0f;
        group->blocksRaycasts = c.blocksRaycasts;

        scene.System<UiInputSystem>().PushClick(kCentre);
        scene.Tick(1.0f / 64);
        EXPECT_EQ(clicks.count, c.clicked ? 1 : 0);
        // Asking for the hit directly tells a click that reached the flash from one that reached
        // nothing, which the counter cannot do.
        auto hit = scene.System<UiInputSystem>().Raycast(kCentre);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->gameObject->name, c.clicked ? "Button" : "Flash");
    }
}

TEST(PointerRoutingTest, TheTopmostTargetTakesThePointer) {
    Scene scene;
    Canvas* back = uitest::MakeOverlayCanvas(scene, 720, 1280, 1.0f, "Back");
    Clicks lower, upper, front;
    MakeButton(scene, &back->transform(), "Lower", lower, kCentre200);
    Button* upperButton = MakeButton(scene, &back->transform(), "Upper", upper, kCentre200);
    auto& input = scene.System<UiInputSystem>();

    // Later siblings are drawn on top.
    input.PushClick(kCentre);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(lower.count, 0);
    EXPECT_EQ(upper.count, 1);

    // A label on the button passes its click up to the button.
    RectTransform* text = AddRect(scene, "Label", &upperButton->transform(), kCentre200);
    text->gameObject().AddComponent<Text>()->text = "Buy";
    input.PushClick(kCentre);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(upper.count, 2);

    // A canvas with a higher sorting order is above, even when enabled earlier.
    GameObject* fo = scene.CreateObject("Front");
    fo->AddComponent<RectTransform>();
    Canvas* frontCanvas = fo->AddComponent<Canvas>();
    frontCanvas->sortingOrder = 5;
    // This button is only 50 wide, covering x 335 to 385, so part of the upper button stays
    // uncovered.
    MakeButton(scene, &fo->transform(), "FrontButton", front, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, 0}});
    input.PushClick(kCentre);
    // At x = 420 the point misses the front button but is still inside the upper one. A canvas on
    // top takes the pointer only where it has something to hit, so each button gains one click.
    input.PushClick(kCentre + glm::vec2(60.0f, 0.0f));
    scene.Tick(1.0f / 64);
    EXPECT_EQ(front.count, 1);
    EXPECT_EQ(upper.count, 3);

    // Nothing under the point: nothing happens.
    input.PushClick({5.0f, 5.0f});
    scene.Tick(1.0f / 64);
    EXPECT_FALSE(input.IsPointerOverUi());
}

TEST(PointerRoutingTest, AnOverlayCanvasIsAboveACameraCanvas) {
    Scene scene;
    GetScreen(scene) = {720, 1280};
    GameObject* co = scene.CreateObject("CameraCanvas");
    co->AddComponent<RectTransform>();
    Canvas* camCanvas = co->AddComponent<Canvas>();
    camCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    camCanvas->worldCamera = scene.CreateObject("UiCamera")->AddComponent<Camera>();
    // The order of 100 would put this canvas in front if sorting order were compared across render
    // modes; the overlay still has to win.
    camCanvas->sortingOrder = 100;
    Clicks behind, over;
    MakeButton(scene, &co->transform(), "Behind", behind, kCentre200);
    Canvas* overlay = uitest::MakeOverlayCanvas(scene);
    MakeButton(scene, &overlay->transform(), "Over", over, kCentre200);

    scene.System<UiInputSystem>().PushClick(kCentre);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(over.count, 1);
    EXPECT_EQ(behind.count, 0);
}

TEST(PointerRoutingTest, APressKeepsGoingToWhereItStarted) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    // Stretched over the lower half of the screen, y 0 to 640, so the press at (300, 300) lands on
    // it and the later move to y = 1200 leaves it.
    RectTransform* area = AddRect(scene, "TouchArea", &canvas->transform(), {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // A fully transparent image still takes the pointer.
    area->gameObject().AddComponent<Image>()->color = Color::Clear();
    auto* pad = area->gameObject().AddComponent<PadProbe>();
    Clicks other;
    // Hangs from the top edge, covering x 260 to 460 and y 1080 to 1280, which contains the
    // release point (360, 1200).
    MakeButton(scene, &canvas->transform(), "TopButton", other, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 200}, {0, 0}});
    auto& input = scene.System<UiInputSystem>();

    input.PushPointerDown({300.0f, 300.0f});
    input.PushPointerMove({305.0f, 300.0f});   // under the drag threshold: no drag yet
    input.PushPointerMove({300.0f, 330.0f});   // past it
    input.PushPointerMove({360.0f, 1200.0f});  // over the button at the top: still the pad's
    input.PushPointerUp({360.0f, 1200.0f});
    scene.Tick(1.0f / 64);
    // Four events for five inputs: the first move, 5 pixels, is held back by the threshold, and
    // the two later moves each give a drag although they arrive in the same tick.
    const std::vector<std::string> expected{"down", "drag", "drag", "up"};
    EXPECT_EQ(pad->events, expected);
    // The release is reported where it happened, outside the pad's own box.
    EXPECT_EQ(pad->positions.back(), glm::vec2(360.0f, 1200.0f));
    EXPECT_EQ(other.count, 0);

    // With the threshold switched off for the press, the first move is a drag.
    area->gameObject().AddComponent<ThresholdOff>();
    pad->events.clear();
    input.PushPointerDown({300.0f, 300.0f});
    // A move of 1 pixel, less than the 5 that gave no drag above.
    input.PushPointerMove({301.0f, 300.0f});
    input.PushPointerUp({301.0f, 300.0f});
    scene.Tick(1.0f / 64);
    EXPECT_EQ(pad->events, (std::vector<std::string>{"down", "drag", "up"}));
}

TEST(PointerRoutingTest, AClickNeedsTheReleaseOverTheSameButton) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    Clicks a, b;
    // A covers x 210 to 310 and B x 410 to 510, both y 590 to 690.
    MakeButton(scene, &canvas->transform(), "A", a, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {-100, 0}});
    MakeButton(scene, &canvas->transform(), "B", b, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {100, 0}});
    auto& input = scene.System<UiInputSystem>();
    // The first press starts on A and ends on B, so neither counts a click. The second moves by
    // (10, 5) but stays inside A, so it does.
    input.PushPointerDown({260.0f, 640.0f});
    input.PushPointerUp({460.0f, 640.0f});
    input.PushPointerDown({260.0f, 640.0f});
    input.PushPointerUp({270.0f, 645.0f});
    scene.Tick(1.0f / 64);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 0);
}

TEST(PointerRoutingTest, AButtonThatCannotBeUsedStillSwallowsItsClick) {
    struct Case {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
        bool hidden;
        bool clicked;
        bool backClicked;
    };
    // In the two cases that are not interactable, neither button counts: the front one still takes
    // the hit, so the click does not fall through to the back.
    const Case cases[] = {
        {"usable", true, true, false, true, false},
        {"not interactable", false, true, false, false, false},
        {"group not interactable", true, false, false, false, false},
        {"hidden: the click reaches what lies behind", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Canvas* canvas = uitest::MakeOverlayCanvas(scene);
        Clicks back, clicks;
        MakeButton(scene, &canvas->transform(), "Back", back, kFullScreen);
        RectTransform* panel = AddRect(scene, "Panel", &canvas->transform(), kCentre200);
        // The group sits on the parent panel, so its flag has to reach the button from above.
        panel->gameObject().AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        Button* button = MakeButton(scene, &panel->transform(), "Button", clicks, kCentre200);
        button->interactable = c.buttonInteractable;
        if (c.hidden) panel->gameObject().SetActive(false);
        scene.System<UiInputSystem>().PushClick(kCentre);
        scene.Tick(1.0f / 64);
        EXPECT_EQ(clicks.count, c.clicked ? 1 : 0);
        EXPECT_EQ(back.count, c.backClicked ? 1 : 0);
    }
}

TEST(PointerRoutingTest, AMaskClipsWhatCanBeHit) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* viewport = AddRect(scene, "Viewport", &canvas->transform(), kCentre200);
    viewport->gameObject().AddComponent<RectMask2D>();
    // The row is centred on the viewport's bottom edge at y = 540 and covers y 490 to 590.
    Clicks row;
    // Half of the row hangs below the viewport.
    MakeButton(scene, &viewport->transform(), "Row", row, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    auto& input = scene.System<UiInputSystem>();
    // Both points are inside the row's box, at y = 560 and y = 520, but the second lies below the
    // viewport, so only the first counts.
    input.PushClick({360.0f, 640.0f - 100.0f + 20.0f});
    input.PushClick({360.0f, 640.0f - 100.0f - 20.0f});
    scene.Tick(1.0f / 64);
    EXPECT_EQ(row.count, 1);
}

TEST(PointerRoutingTest, ATargetHiddenDuringThePressIsLeftAlone) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* area = AddRect(scene, "Pad", &canvas->transform(), kFullScreen);
    area->gameObject().AddComponent<Image>();
    auto* pad = area->gameObject().AddComponent<PadProbe>();
    auto& input = scene.System<UiInputSystem>();
    input.PushPointerDown(kCentre);
    // The press gets a tick of its own so that it is delivered while the area is still active; the
    // hiding then happens in the middle of the press.
    scene.Tick(1.0f / 64);
    area->gameObject().SetActive(false);
    input.PushPointerMove(kCentre + glm::vec2(0.0f, 50.0f));
    input.PushPointerUp(kCentre + glm::vec2(0.0f, 50.0f));
    scene.Tick(1.0f / 64);
    // Neither the drag nor the release arrives, although the move of 50 pixels is well past the
    // threshold.
    EXPECT_EQ(pad->events, std::vector<std::string>{"down"});

    // Destroyed under the press: the handles read null and nothing is called.
    area->gameObject().SetActive(true);
    pad->events.clear();
    input.PushPointerDown(kCentre);
    scene.Tick(1.0f / 64);
    scene.Destroy(&area->gameObject());
    input.PushPointerMove(kCentre + glm::vec2(0.0f, 50.0f));
    input.PushPointerUp(kCentre + glm::vec2(0.0f, 50.0f));
    scene.Tick(1.0f / 64);
    // The pad pointer must not be read after the object is destroyed, so this check asks the input
    // system instead.
    EXPECT_FALSE(input.IsPointerOverUi());
}

// A button on a nested canvas that overrides sorting above a higher canvas's full-screen
// panel takes the tap; drawn in place, the panel over it takes the tap instead.
TEST(PointerRoutingTest, ANestedCanvasThatOverridesSortingIsHitByItsOwnOrder) {
    // The nested canvas has order 6 in both runs; only the override flag decides whether that
    // order counts against the editor's 5.
    for (const bool overrides : {true, false}) {
        SCOPED_TRACE(overrides ? "overrides" : "in place");
        Scene scene;
        Canvas* hud = uitest::MakeOverlayCanvas(scene, 720, 1280, 1.0f, "Hud");
        Canvas* editor = uitest::MakeOverlayCanvas(scene, 720, 1280, 1.0f, "Editor");
        editor->sortingOrder = 5;
        Clicks plus, backdrop, beside;
        // The bar has no image, so it adds nothing to hit apart from its button.
        RectTransform* bar = AddRect(scene, "Bar", &hud->transform(), kFullScreen);
        Canvas* nested = bar->gameObject().AddComponent<Canvas>();
        nested->overrideSorting = overrides;
        nested->sortingOrder = 6;
        MakeButton(scene, &bar->transform(), "Plus", plus, kCentre200);
        // A button of the root drawn after the bar, outside the bar's subtree.
        MakeButton(scene, &hud->transform(), "Beside", beside, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {300, 0}});
        MakeButton(scene, &editor->transform(), "Backdrop", backdrop, kFullScreen);
        auto& input = scene.System<UiInputSystem>();
        input.PushClick(kCentre);
        // This lands on Beside, which covers x 610 to 710. The bar's own order must not lift its
        // sibling, so the backdrop takes this click in both runs, and the centre click as well
        // when the bar is drawn in place.
        input.PushClick(kCentre + glm::vec2(300.0f, 0.0f));
        scene.Tick(1.0f / 64);
        EXPECT_EQ(plus.count, overrides ? 1 : 0);
        EXPECT_EQ(backdrop.count, overrides ? 1 : 2);
        EXPECT_EQ(beside.count, 0) << "the root's own button stays under the panel";
    }
}
