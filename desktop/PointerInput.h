#pragma once
#include <SDL.h>

#include <array>
#include <glm/glm.hpp>

#include "desktop/KeyboardStick.h"

namespace engine {
class Scene;
}

namespace desktop {

// Window and drawable sizes: SDL reports mouse positions in window points, the
// engine's screen is the drawable in pixels (they differ on high-density displays).
struct ViewSize {
    int windowWidth = 0, windowHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;
};

// SDL input to the scene's UiInputSystem. The left mouse button is pointer 0; each
// finger of a touch screen gets its own pointer from 1 on (SDL's mouse events made
// from touches are ignored, so a tap is not pressed twice); the wheel scrolls what is
// under the mouse; WASD and the arrow keys drive the KeyboardStick; while an input
// field has focus, typed text and Backspace, Enter and Escape go to it instead.
// Positions become screen pixels from the lower-left corner.
class PointerInput {
public:
    static constexpr int kMaxFingers = 10;

    // Scroll delta per wheel notch, in the units ScrollRect moves its content by.
    float wheelStep = 40.0f;

    // True when the event was used.
    bool Handle(const SDL_Event& e, engine::Scene& scene, const ViewSize& view);
    // Once a frame, after the events: the keyboard's synthesized drag.
    void Update(engine::Scene& scene, const KeyboardStick::TargetFinder& findTarget);
    // The window lost focus: no release will come for what is held, so let go now.
    void FocusLost(engine::Scene& scene);

    KeyboardStick& Stick() { return stick_; }
    glm::vec2 MousePosition() const { return mouse_; }

    static glm::vec2 WindowToScreen(float x, float y, const ViewSize& view);

private:
    int FingerPointer(SDL_FingerID id, bool allocate);

    KeyboardStick stick_;
    glm::vec2 mouse_{0.0f};
    bool mouseDown_ = false;
    struct Finger {
        bool used = false;
        SDL_FingerID id = 0;
        glm::vec2 at{0.0f};
    };
    std::array<Finger, kMaxFingers> fingers_{};
};

}  // namespace desktop
