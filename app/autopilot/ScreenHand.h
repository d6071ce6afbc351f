#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class UiInputSystem;
}  // namespace engine
class PlayerJoystick;

// The autopilot's finger on the screen: it holds the floating joystick and taps buttons,
// only through pointer events that the UI routes at the next frame's input step, as it
// routes a person's touches.
class ScreenHand {
public:
    explicit ScreenHand(engine::Scene& scene);

    // Whether the joystick's touch area is on screen (hidden while a fly-over hides the UI).
    bool JoystickShown();
    // Holds the joystick pushed `amount` (0..1 of its travel) along `direction` in screen
    // pixels. Presses first when not holding yet. False when no point of the touch area
    // can be pressed (something covers it) or there is no joystick.
    bool Push(const glm::vec2& direction, float amount);
    // Lets go: the player stands still from the next frame.
    void Release();
    bool Holding() const { return holding_; }

    // A tap at a screen point, on a finger of its own so the joystick stays held.
    void Tap(const glm::vec2& screen);
    void Tap(engine::Button& button);
    // A swipe from `from` by `delta` pixels on a finger of its own, one move a frame:
    // start it, then call SwipeStep once a frame until it returns false (lifted).
    void StartSwipe(const glm::vec2& from, const glm::vec2& delta);
    bool SwipeStep();
    bool Swiping() const { return swipeMoves_ > 0; }
    // Typed text for the focused input field.
    void Type(const std::string& utf8);
    // The UI object that a press at this point would hit, or null.
    engine::GameObject* HitAt(const glm::vec2& screen);
    // Whether a press at the button's centre reaches it (nothing drawn above it).
    bool Reaches(engine::Button& button);
    static glm::vec2 CentreOf(engine::Button& button);

    glm::vec2 ScreenSize() const;
    // A point of the touch area that a press would deliver to the joystick, preferring
    // where a thumb rests; none when all of it is covered.
    std::optional<glm::vec2> FreePressPoint();
    // The last press point tried and found covered, for finding what covers it.
    std::optional<glm::vec2> CoveredPoint() const { return covered_; }

private:
    PlayerJoystick* Joystick();
    bool ReachesJoystick(const glm::vec2& screen);
    float TravelPixels();

    engine::Scene& scene_;
    engine::UiInputSystem& input_;
    engine::Ref<PlayerJoystick> joystick_;
    bool searched_ = false;
    bool holding_ = false;
    int pushesSincePress_ = 0;
    glm::vec2 pressAt_{0.0f};
    glm::vec2 pointerAt_{0.0f};
    std::optional<glm::vec2> covered_;
    glm::vec2 swipeAt_{0.0f}, swipeStep_{0.0f};
    int swipeMoves_ = 0;
};
