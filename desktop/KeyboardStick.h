#pragma once
#include <functional>
#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace desktop {

enum class StickKey { Up, Down, Left, Right };

// Steers an on-screen joystick with the keyboard by playing a finger on it: while a
// direction key is held it presses inside the joystick's touch area with its own
// pointer id, drags the pointer far out in the keys' direction (the joystick clamps
// the knob to its radius) and releases when the last key goes up. The game's joystick
// needs no keyboard code, and mouse or touch input on other pointers goes on as usual.
//
// The press lands on a point of the touch area where the UI's raycast hits the area
// itself (or something below it in its tree), so a HUD button over the area's centre
// is not clicked by the keyboard.
class KeyboardStick {
public:
    // The touch area the keys steer, found afresh each frame (null: none now; the
    // keyboard then presses nothing and releases what it holds).
    using TargetFinder = std::function<const engine::RectTransform*(engine::Scene&)>;

    // Away from the mouse (0) and from SDL's finger ids, which PointerInput maps to 1..
    static constexpr int kPointerId = 1000;

    void SetHeld(StickKey key, bool held);
    // Lets go of every key (the window lost focus: no key-up will come).
    void ReleaseAll();
    // Unit vector of the held keys, screen axes (y up); zero when none or opposite keys.
    glm::vec2 Direction() const;
    bool IsPressing() const { return pressing_; }

    // Pushes this frame's press, move or release into the scene's UiInputSystem.
    void Update(engine::Scene& scene, const TargetFinder& findTarget);

private:
    bool FindPressPoint(engine::Scene& scene, const engine::RectTransform& area, glm::vec2& out) const;

    bool held_[4] = {false, false, false, false};
    bool pressing_ = false;
    glm::vec2 pressAt_{0.0f};
    glm::vec2 lastAt_{0.0f};
};

}  // namespace desktop
