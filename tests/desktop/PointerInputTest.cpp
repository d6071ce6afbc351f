/*
 * Feeds hand-made SDL events through PointerInput and checks what the scene's UI receives from
 * mouse, touch, wheel and keyboard. Handle takes the events one at a time, Update turns the held
 * keys into a drag on a stick area, and a scene tick comes before the results are read. Two
 * fixtures supply the UI: a HUD with a recording touch pad under a button, and a clamped scroll
 * list. Window positions count down from the top, UI positions up from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "desktop/PointerInput.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiRect.h"

using namespace engine;

namespace {

// A touch area like a floating joystick's: it records what its pointers do.
class TouchPad : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(TouchPad, Component)
public:
    struct Event {
        char kind;  // 'd' down, 'm' drag, 'u' up
        int pointer;
        glm::vec2 at;
    };
    // Kept in order of arrival with all pointers mixed, as the tests read events by index.
    std::vector<Event> events;
    void OnPointerDown(PointerEventData& e) override { events.push_back({'d', e.pointerId, e.position}); }
    void OnDrag(PointerEventData& e) override { events.push_back({'m', e.pointerId, e.position}); }
    void OnPointerUp(PointerEventData& e) override { events.push_back({'u', e.pointerId, e.position}); }
};
ENGINE_REGISTER_COMPONENT(TouchPad)


// A 720 x 1280 overlay HUD: a full-screen touch pad, and a button over the point
// the keyboard would press first (the middle, 30% up), 200 units square.
struct Hud {
    Scene scene;
    TouchPad* pad = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    // The screen size is set before the UI is built, and the closing tick runs one frame so that
    // tests start with the UI in place. The click listener holds this, so a Hud must not be moved.
    Hud() {
        GetScreen(scene) = {720, 1280};
        auto* canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        Transform* ct = &canvasObject->transform();
        RectTransform* padRect = fixture::UiRect(scene, "Pad", ct, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Fully transparent: the pad covers the screen without being seen.
        padRect->gameObject().AddComponent<Image>()->color = Color::Clear();
        pad = padRect->gameObject().AddComponent<TouchPad>();
        // Made after the pad under the same parent, so it lies on top and takes the clicks where
        // they overlap. Its centre is at (360, 384) from the bottom left, and it spans 260 to 460
        // across and 284 to 484 up.
        RectTransform* b = fixture::UiRect(scene, "Button", ct, {0.5f, 0.3f}, {0.5f, 0.3f}, {200, 200}, {0, 0});
        b->gameObject().AddComponent<Image>();
        button = b->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        scene.Tick(1.0f / 64);
    }
    const RectTransform* PadRect() const { return pad->gameObject().GetComponent<RectTransform>(); }
};

// Window points and drawable pixels are the same here, so event positions need no scaling.
constexpr desktop::ViewSize kView{720, 1280, 720, 1280};

// SDL_Event is a union, so the part that belongs to the event's type has to be filled in. A
// motion's button state stays zero, so a drag has to be known from the press before it. The which
// argument lets a test pass a mouse event off as one made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Finger positions are fractions of the window from its top left corner, not pixels: (0.5, 0.7) is
// (360, 896) on the 720 x 1280 view.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

TEST(PointerInput, ClickLandsWhereTheWindowSaysEvenOnDenseScreens) {
    // The button's centre is 30% up the screen: window y (from the top) 70% down.
    const struct {
        const char* name;
        // The first pair is the window's size in points, the second the drawable's in pixels. In
        // the half-size case (180, 448) doubles to (360, 896), and 1280 - 896 = 384 up is the
        // button's centre. The mirrored case lands 896 up, clear of the button.
        desktop::ViewSize view;
        int x, y;
        int clicks;
    } cases[] = {
        {"on the button", kView, 360, 896, 1},
        {"mirrored top to bottom", kView, 360, 384, 0},
        {"half-size window points on a full-size drawable", {360, 640, 720, 1280}, 180, 448, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new HUD for each case starts the click count at zero.
        Hud hud;
        desktop::PointerInput input;
        input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), hud.scene, c.view);
        input.Handle(Mouse(SDL_MOUSEBUTTONUP, c.x, c.y), hud.scene, c.view);
        hud.scene.Tick(1.0f / 64);
        EXPECT_EQ(hud.clicks, c.clicks);
    }
}

TEST(PointerInput, TouchIsOneTapNotTwo) {
    Hud hud;
    desktop::PointerInput input;
    // SDL sends each touch twice: as a finger and as a mouse made from it.
    input.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.7f), hud.scene, kView);
    // The same spot as the finger, but marked with SDL's touch mouse id. Without a check of that
    // id the button would be clicked twice.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 360, 896, SDL_TOUCH_MOUSEID), hud.scene, kView);
    input.Handle(Finger(SDL_FINGERUP, 0.5f, 0.7f), hud.scene, kView);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 360, 896, SDL_TOUCH_MOUSEID), hud.scene, kView);
    hud.scene.Tick(1.0f / 64);
    EXPECT_EQ(hud.clicks, 1);
}

TEST(PointerInput, FingersAreSeparatePointers) {
    Hud hud;
    desktop::PointerInput input;
    // Both fingers are down at once and the second lifts first, so a release matched by order
    // instead of by finger id would end the wrong pointer.
    input.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 11), hud.scene, kView);
    input.Handle(Finger(SDL_FINGERDOWN, 0.9f, 0.1f, 12), hud.scene, kView);
    input.Handle(Finger(SDL_FINGERUP, 0.9f, 0.1f, 12), hud.scene, kView);
    input.Handle(Finger(SDL_FINGERUP, 0.1f, 0.1f, 11), hud.scene, kView);
    hud.scene.Tick(1.0f / 64);
    // Two downs and two ups; fingers that do not move must cause no drag.
    ASSERT_EQ(hud.pad->events.size(), 4u);
    EXPECT_NE(hud.pad->events[0].pointer, hud.pad->events[1].pointer);
    EXPECT_EQ(hud.pad->events[2].pointer, hud.pad->events[1].pointer);
    EXPECT_NEAR(hud.pad->events[0].at.x, 72.0f, 0.5f);
    // 0.1 down from the top is 128 pixels, so 1280 - 128 = 1152 up from the bottom.
    EXPECT_NEAR(hud.pad->events[0].at.y, 1152.0f, 0.5f);
}

// A 400 x 400 list in the middle of the screen, 2000 units of content, at its top.
struct ScrollList {
    Scene scene;
    ScrollRect* scroll = nullptr;
    ScrollList() {
        GetScreen(scene) = {720, 1280};
        auto* canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        RectTransform* view = fixture::UiRect(scene, "View", &canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
        view->gameObject().AddComponent<Image>();
        view->gameObject().AddComponent<RectMask2D>();
        // Anchored along the view's top edge: as wide as the view and 2000 high. That leaves 2000
        // - 400 = 1600 units to scroll.
        RectTransform* content = fixture::UiRect(scene, "Content", &view->transform(), {0, 1}, {1, 1}, {0, 2000}, {0, 0});
        // With the pivot on the top edge, position zero lines the content's top up with the
        // view's, so the list starts at its top.
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = Ref<RectTransform>(content);
        scroll->horizontal = false;
        // Clamped and without inertia, the content stays where the input put it, so the tests can
        // check exact positions.
        scroll->movementType = ScrollMovementType::Clamped;
        scroll->inertia = false;
        scene.Tick(1.0f / 64);
    }
};

TEST(PointerInput, WheelScrollsTheViewUnderTheMouse) {
    ScrollList list;
    // 1 is the top of the list and 0 the bottom.
    ASSERT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    desktop::PointerInput input;
    // The wheel event below is given no position, so this motion is what puts the pointer over the
    // list.
    input.Handle(Mouse(SDL_MOUSEMOTION, 360, 640), list.scene, kView);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -3;  // towards the user: further down the list
    input.Handle(wheel, list.scene, kView);
    list.scene.Tick(1.0f / 64);
    // Three notches of 40 units over 1600 units of travel.
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f - 120.0f / 1600.0f, 1e-3f);
}

TEST(PointerInput, DraggingTheMouseScrollsTheList) {
    ScrollList list;
    desktop::PointerInput input;
    // Pressed in the list and pulled up 300 pixels, as a finger flicks through a list.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 360, 740), list.scene, kView);
    list.scene.Tick(1.0f / 64);
    // Steps of 40 from 700 end at 460, because 420 would be below the limit. The last 20 pixels
    // come with the release at 440.
    for (int y = 700; y >= 440; y -= 40) {
        input.Handle(Mouse(SDL_MOUSEMOTION, 360, y), list.scene, kView);
        list.scene.Tick(1.0f / 64);
    }
    // The release has to move the drag too: from 700 to 440 is the 260 checked below, while the
    // motions alone make 240.
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 360, 440), list.scene, kView);
    list.scene.Tick(1.0f / 64);
    // The list follows the pointer from where the drag began, the first move 40 pixels in.
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f - 260.0f / 1600.0f, 1e-3f);
}

TEST(PointerInput, KeysSteerBySynthesizedDragOnTheStickArea) {
    Hud hud;
    desktop::PointerInput input;
    // Tells the keyboard stick which area to press. It is asked for again at each Update and not
    // handed over once.
    const desktop::KeyboardStick::TargetFinder finder = [&](Scene&) { return hud.PadRect(); };
    input.Handle(Key(SDL_KEYDOWN, SDLK_d), hud.scene, kView);
    input.Update(hud.scene, finder);
    hud.scene.Tick(1.0f / 64);
    input.Handle(Key(SDL_KEYDOWN, SDLK_UP), hud.scene, kView);
    input.Update(hud.scene, finder);
    hud.scene.Tick(1.0f / 64);
    // Both keys go up before the next Update, so the stick sees one change, from diagonal to
    // nothing, and no drag straight up comes between.
    input.Handle(Key(SDL_KEYUP, SDLK_d), hud.scene, kView);
    input.Handle(Key(SDL_KEYUP, SDLK_UP), hud.scene, kView);
    input.Update(hud.scene, finder);
    hud.scene.Tick(1.0f / 64);

    EXPECT_EQ(hud.clicks, 0) << "the keyboard must not press the button over the area";
    const auto& ev = hud.pad->events;
    // Three updates give four events: the first one both presses and drags, the second drags on,
    // and the third lets go.
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].kind, 'd');
    EXPECT_EQ(ev[0].pointer, desktop::KeyboardStick::kPointerId);
    // Where the press lands is not fixed by the test; the drags are measured from it.
    const glm::vec2 press = ev[0].at;
    EXPECT_EQ(ev[1].kind, 'm');  // D: straight right
    EXPECT_GT(ev[1].at.x - press.x, 150.0f);
    EXPECT_NEAR(ev[1].at.y, press.y, 0.01f);
    EXPECT_EQ(ev[2].kind, 'm');  // D and Up: up and right alike
    const glm::vec2 diagonal = ev[2].at - press;
    // A reach of 150 along a diagonal is about 106 on each axis, hence the lower bound than for
    // straight right.
    EXPECT_GT(diagonal.y, 100.0f);
    EXPECT_NEAR(diagonal.x, diagonal.y, 0.01f);
    EXPECT_EQ(ev[3].kind, 'u');
}

TEST(PointerInput, KeyboardPressesNothingWithoutAStick) {
    Hud hud;
    desktop::PointerInput input;
    input.Handle(Key(SDL_KEYDOWN, SDLK_w), hud.scene, kView);
    // W stays held through both updates: first with no finder at all, then with a finder that
    // finds no area. Neither may press.
    input.Update(hud.scene, nullptr);
    hud.scene.Tick(1.0f / 64);
    input.Update(hud.scene, [](Scene&) -> const RectTransform* { return nullptr; });
    hud.scene.Tick(1.0f / 64);
    EXPECT_TRUE(hud.pad->events.empty());
}

TEST(PointerInput, LosingFocusLetsGoOfEverythingHeld) {
    Hud hud;
    desktop::PointerInput input;
    const desktop::KeyboardStick::TargetFinder finder = [&](Scene&) { return hud.PadRect(); };
    // This lands 100 across and 1180 up, on the pad and away from the button, so the pad records
    // the mouse as well as the stick.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), hud.scene, kView);
    input.Handle(Key(SDL_KEYDOWN, SDLK_LEFT), hud.scene, kView);
    input.Update(hud.scene, finder);
    hud.scene.Tick(1.0f / 64);
    // Both the mouse and the stick are pressing at this point, and no release event follows for
    // either.
    input.FocusLost(hud.scene);
    hud.scene.Tick(1.0f / 64);
    // A key-up that never comes must not keep the player walking.
    input.Update(hud.scene, finder);
    hud.scene.Tick(1.0f / 64);
    int downs = 0, ups = 0;
    for (const auto& e : hud.pad->events) {
        // Each comparison adds 1 or 0, so these count the presses and the releases.
        downs += e.kind == 'd';
        ups += e.kind == 'u';
    }
    // One press from the mouse and one from the stick. A third would mean the Left key was still
    // held after the focus went.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_FALSE(input.Stick().IsPressing());
}

}  // namespace
