/*
 * Turns SDL events into pointer, scroll, key and text pushes on the scene's UiInputSystem, and
 * movement keys into held directions on the stick. Handle runs per event and reports whether it
 * was used; Update then advances the stick once a frame. The mouse state and the finger slots
 * remember what is pressed and where, so that FocusLost can send the releases that will not
 * arrive.
 */
#include "desktop/PointerInput.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiInputSystem.h"

namespace desktop {

// Adding half a point aims at the middle of the pixel before scaling. With a 400 x 300 window on
// an 800 x 600 drawable, the point (0, 0) becomes (1, 599). A window size of zero gives a scale of
// 1 instead of a division by zero.
glm::vec2 PointerInput::WindowToScreen(float x, float y, const ViewSize& view) {
    const float sx = view.windowWidth > 0 ? static_cast<float>(view.drawableWidth) / view.windowWidth : 1.0f;
    const float sy = view.windowHeight > 0 ? static_cast<float>(view.drawableHeight) / view.windowHeight : 1.0f;
    // Pixel centres, y up from the bottom edge.
    return {(x + 0.5f) * sx, static_cast<float>(view.drawableHeight) - (y + 0.5f) * sy};
}

// Finds the slot that holds this finger, or claims the first free one if allowed; -1 when there is
// none. The search for the id comes first, so a finger already held keeps its slot.
int PointerInput::FingerPointer(SDL_FingerID id, bool allocate) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (fingers_[i].used && fingers_[i].id == id) return i;
    if (!allocate) return -1;
    for (int i = 0; i < kMaxFingers; ++i)
        if (!fingers_[i].used) {
            fingers_[i] = {true, id, {}};
            return i;
        }
    return -1;
}

namespace {
bool StickKeyOf(SDL_Keycode key, StickKey& out) {
    switch (key) {
        case SDLK_w: case SDLK_UP: out = StickKey::Up; return true;
        case SDLK_s: case SDLK_DOWN: out = StickKey::Down; return true;
        case SDLK_a: case SDLK_LEFT: out = StickKey::Left; return true;
        case SDLK_d: case SDLK_RIGHT: out = StickKey::Right; return true;
        default: return false;
    }
}
}  // namespace

bool PointerInput::Handle(const SDL_Event& e, engine::Scene& scene, const ViewSize& view) {
    auto& input = scene.System<engine::UiInputSystem>();
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            mouse_ = WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), view);
            input.PushPointerMove(mouse_, 0);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mouse_ = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), view);
            input.PushPointerDown(mouse_, 0);
            mouseDown_ = true;
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press taken here, so one that comes after FocusLost
            // has already let go is not sent twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouse_ = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), view);
            input.PushPointerUp(mouse_, 0);
            mouseDown_ = false;
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // Flipped (natural) scrolling reports its deltas with the sign reversed; this turns
            // them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const glm::vec2 delta{static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip};
            input.PushScroll(mouse_, delta * wheelStep);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may claim a slot. Movement or release of an unknown finger, and a press
            // beyond kMaxFingers, end at the next line.
            const int slot = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return false;
            // SDL gives finger positions as 0..1 from the top left, so they scale by the drawable
            // alone: y = 0.25 on a height of 1280 becomes 960 from the bottom.
            const glm::vec2 at{e.tfinger.x * static_cast<float>(view.drawableWidth),
                               (1.0f - e.tfinger.y) * static_cast<float>(view.drawableHeight)};
            fingers_[slot].at = at;
            const int pointer = slot + 1;
            if (e.type == SDL_FINGERDOWN) input.PushPointerDown(at, pointer);
            else if (e.type == SDL_FINGERMOTION) input.PushPointerMove(at, pointer);
            else {
                input.PushPointerUp(at, pointer);
                // Freed after the release is pushed, so the next finger down can reuse this
                // pointer number.
                fingers_[slot].used = false;
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const bool typing = input.FocusedField() != nullptr;
            if (down && typing) {
                switch (e.key.keysym.sym) {
                    case SDLK_BACKSPACE: input.PushKey(engine::UiKey::Backspace); return true;
                    case SDLK_RETURN: case SDLK_KP_ENTER: input.PushKey(engine::UiKey::Submit); return true;
                    case SDLK_ESCAPE: input.PushKey(engine::UiKey::Cancel); return true;
                    default: break;
                }
            }
            StickKey key;
            if (!StickKeyOf(e.key.keysym.sym, key)) return false;
            // A release always counts, so a key pressed before a field took focus does not stick.
            if (down && typing) return false;
            // The key is already held, so a repeat is reported as used without touching the stick.
            if (down && e.key.repeat) return true;
            stick_.SetHeld(key, down);
            return true;
        }
        case SDL_TEXTINPUT:
            if (!input.FocusedField()) return false;
            input.PushText(e.text.text);
            return true;
        default: return false;
    }
}

void PointerInput::Update(engine::Scene& scene, const KeyboardStick::TargetFinder& findTarget) {
    stick_.Update(scene, findTarget);
}

void PointerInput::FocusLost(engine::Scene& scene) {
    auto& input = scene.System<engine::UiInputSystem>();
    if (mouseDown_) {
        input.PushPointerUp(mouse_, 0);
        mouseDown_ = false;
    }
    for (int i = 0; i < kMaxFingers; ++i)
        if (fingers_[i].used) {
            // The release goes to the finger's last known position, under the same slot + 1 number
            // its press used.
            input.PushPointerUp(fingers_[i].at, i + 1);
            fingers_[i].used = false;
        }
    stick_.ReleaseAll();
    // Runs the stick at once, without waiting for the next frame's Update, and with no finder to
    // look for a target.
    stick_.Update(scene, nullptr);
}

}  // namespace desktop
