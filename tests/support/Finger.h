#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class GameObject;
class Graphic;
class Scene;
class Transform;
}  // namespace engine

namespace fixture {

// A person's finger on the scene's screen: every touch is a pointer event that the UI
// routes at the next frame's input step through hit-testing and draw order, as the
// desktop build routes a mouse or a touch. Taps never call Button::Click().
class Finger {
public:
    explicit Finger(engine::Scene& scene) : scene_(scene) {}

    // The centre of an object's UI rectangle on screen.
    glm::vec2 CentreOf(const engine::GameObject& object) const;
    // The UI object a press at the point would hit, or null.
    engine::GameObject* HitAt(const glm::vec2& screen) const;
    // The graphic drawn last (on top) over the point, whether it takes touches or not.
    const engine::Graphic* TopmostDrawnAt(const glm::vec2& screen) const;
    // Whether a press at the button's centre reaches it: shown, and nothing drawn over it
    // that takes the touch.
    bool Reaches(const engine::GameObject& button) const;

    // A tap at the button's centre, routed at the next frame. It fails the test with the
    // button's path when something else would take the touch.
    void Tap(const engine::GameObject& button);
    // A tap at the button's centre where the layout has put it by now (as the screen shows
    // it), then `frame`, which runs the frame that routes it.
    void TapAndRun(const engine::GameObject& button, const std::function<void()>& frame);
    void TapAt(const glm::vec2& screen);
    // Typed text for the focused input field.
    void Type(const std::string& utf8);

    // A swipe from `from` by `delta` pixels, on a finger of its own, in small moves over
    // the next frames' input steps: the caller ticks while it plays out (Swiping()).
    void Swipe(const glm::vec2& from, const glm::vec2& delta);
    bool Swiping() const { return swipeSteps_ > 0; }
    // The next move of a swipe under way; call once before each frame.
    void StepSwipe();

    // The joystick finger (pointer 0): down, moved, up.
    void Press(const glm::vec2& screen);
    void MoveTo(const glm::vec2& screen);
    void Release();
    glm::vec2 ScreenCentre() const;

    // Walks the player to `target` by the joystick as a thumb does: pressed at `press`,
    // then each frame dragged toward the target, `radius` pixels for full deflection and
    // less for the last step, released on arrival; then the frame in which the player
    // stops. `frame` runs one frame of `dt`, and `eachFrame` after each frame of the walk.
    // Whether the player stands within 0.05 of the target on the ground plane.
    bool WalkTo(const engine::Transform& player, const glm::vec3& target, const glm::vec2& press, float radius, float dt,
                const std::function<void()>& frame, const std::function<void()>& eachFrame = {});

private:
    engine::Scene& scene_;
    glm::vec2 at_{0.0f};
    glm::vec2 swipeAt_{0.0f}, swipeStep_{0.0f};
    int swipeSteps_ = 0;
};

}  // namespace fixture
