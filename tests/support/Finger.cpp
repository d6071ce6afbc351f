/*
 * Turns a test's gestures into pointer and text events for the scene's UiInputSystem. The calls
 * only push events, and the caller then runs a frame in which the UI routes them; WalkTo runs its
 * frames itself through a callback. Joystick, tap and swipe each have their own pointer number, so
 * a tap can be made while the stick is held or a swipe is under way. HitAt asks what takes a
 * touch, and Tap and Reaches build on it, while TopmostDrawnAt looks at drawing alone.
 */
#include "tests/support/Finger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiDrawWalk.h"
#include "engine/ui/UiInputSystem.h"
#include "game/state/GameManager.h"

namespace fixture {

namespace {
constexpr int kJoystickPointer = 0;
constexpr int kTapPointer = 1;
constexpr int kSwipePointer = 2;
constexpr int kSwipeMoves = 8;

// A press may land on a label or icon inside the button, so a hit on a descendant counts; no hit
// at all does not.
bool Within(const engine::GameObject* hit, const engine::GameObject& object) {
    return hit && hit->transform().IsChildOf(object.transform());
}
}  // namespace

glm::vec2 Finger::CentreOf(const engine::GameObject& object) const {
    const auto* rt = object.GetComponent<engine::RectTransform>();
    return rt ? engine::RectUtility::ScreenBounds(*rt).Center() : glm::vec2(0.0f);
}

glm::vec2 Finger::ScreenCentre() const {
    const engine::Screen& s = engine::GetScreen(scene_);
    return {s.width * 0.5f, s.height * 0.5f};
}

engine::GameObject* Finger::HitAt(const glm::vec2& screen) const {
    const std::optional<engine::RaycastResult> hit = scene_.System<engine::UiInputSystem>().Raycast(screen);
    return hit ? hit->gameObject.Get() : nullptr;
}

const engine::Graphic* Finger::TopmostDrawnAt(const glm::vec2& screen) const {
    std::vector<engine::UiDrawItem> items;
    engine::UiDrawWalk::Collect(scene_, items);
    const engine::Graphic* top = nullptr;
    for (const engine::UiDrawItem& item : items) {
        // Items come in draw order, so the last one over the point is on top. World-space graphics
        // are passed over, as the point is in screen pixels.
        if (item.mode == engine::RenderMode::WorldSpace || !item.screenRect.Contains(screen)) continue;
        if (item.clipped && !item.screenClip.Contains(screen)) continue;
        top = item.graphic;
    }
    return top;
}

bool Finger::Reaches(const engine::GameObject& button) const {
    return button.ActiveInHierarchy() && Within(HitAt(CentreOf(button)), button);
}

void Finger::Tap(const engine::GameObject& button) {
    // Kept for the message as well as the check. The expectations do not stop the function, so the
    // click is pushed even after a failure.
    const engine::GameObject* hit = HitAt(CentreOf(button));
    EXPECT_TRUE(button.ActiveInHierarchy()) << button.transform().Path() << " is not shown";
    EXPECT_TRUE(Within(hit, button)) << "a tap on " << button.transform().Path() << " lands on "
                                     << (hit ? hit->transform().Path() : std::string("nothing"));
    TapAt(CentreOf(button));
}

void Finger::TapAndRun(const engine::GameObject& button, const std::function<void()>& frame) {
    // Brings the layout up to date first, since Tap computes the centre from the rectangle as it
    // is now.
    engine::Canvas::ForceUpdateCanvases(scene_);
    Tap(button);
    frame();
}

void Finger::TapAt(const glm::vec2& screen) { scene_.System<engine::UiInputSystem>().PushClick(screen, kTapPointer); }

void Finger::Type(const std::string& utf8) { scene_.System<engine::UiInputSystem>().PushText(utf8); }

void Finger::Swipe(const glm::vec2& from, const glm::vec2& delta) {
    swipeAt_ = from;
    // A delta of (80, 0) gives 8 moves of (10, 0); the up event goes out together with the last
    // one.
    swipeStep_ = delta / static_cast<float>(kSwipeMoves);
    swipeSteps_ = kSwipeMoves;
    scene_.System<engine::UiInputSystem>().PushPointerDown(from, kSwipePointer);
}

void Finger::StepSwipe() {
    if (swipeSteps_ <= 0) return;
    engine::UiInputSystem& input = scene_.System<engine::UiInputSystem>();
    swipeAt_ += swipeStep_;
    input.PushPointerMove(swipeAt_, kSwipePointer);
    if (--swipeSteps_ == 0) input.PushPointerUp(swipeAt_, kSwipePointer);
}

void Finger::Press(const glm::vec2& screen) {
    at_ = screen;
    scene_.System<engine::UiInputSystem>().PushPointerDown(screen, kJoystickPointer);
}

void Finger::MoveTo(const glm::vec2& screen) {
    at_ = screen;
    scene_.System<engine::UiInputSystem>().PushPointerMove(screen, kJoystickPointer);
}

void Finger::Release() { scene_.System<engine::UiInputSystem>().PushPointerUp(at_, kJoystickPointer); }

bool Finger::WalkTo(const engine::Transform& player, const glm::vec3& target, const glm::vec2& press, float radius, float dt,
                    const std::function<void()>& frame, const std::function<void()>& eachFrame) {
    const float speed = GameManager::Instance ? GameManager::Instance->Get_PlayerMoveSpeed() : 0.0f;
    auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    Press(press);
    frame();
    // The bound ends a walk that is blocked; the distance check at the end then returns false.
    for (int step = 0; step < 4000; ++step) {
        const glm::vec2 d = flat(target - player.Position());
        const float length = glm::length(d);
        if (length < 0.02f) break;
        // Shortens the last step: at speed 4 and dt 0.25 a frame covers 1, so with 0.5 left the
        // stick goes half way. An unknown speed means full deflection.
        const float reach = speed > 0.0f ? std::min(1.0f, length / (speed * dt)) : 1.0f;
        // The stick moves the player along its own forward (up) and right axes.
        const glm::vec2 forward = glm::normalize(flat(player.Forward())), right = glm::normalize(flat(player.Right()));
        const glm::vec2 v = glm::vec2(glm::dot(d, right), glm::dot(d, forward)) / length * reach;
        MoveTo(press + v * radius);
        frame();
        if (eachFrame) eachFrame();
    }
    Release();
    frame();
    return glm::distance(flat(player.Position()), flat(target)) < 0.05f;
}

}  // namespace fixture
