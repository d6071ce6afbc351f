/*
 * Turns the autopilot's intentions into pointer events queued on the UI input system. Push holds
 * and steers the joystick, Tap clicks, and StartSwipe with repeated SwipeStep calls drags; each
 * kind of gesture has its own pointer id, so a tap or swipe can happen while the joystick is held.
 * HitAt raycasts the UI, and the press-point search and Reaches both rest on it to learn what a
 * press would meet. The press and pointer positions remembered between calls let Push send moves
 * relative to where the finger went down and let Release lift it where it last was.
 */
#include "app/autopilot/ScreenHand.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiInputSystem.h"
#include "game/restaurant/player/PlayerJoystick.h"

namespace {
constexpr int kJoystickPointer = 0;
constexpr int kTapPointer = 1;
constexpr int kSwipePointer = 2;
constexpr int kSwipeMoves = 8;
// The first move of a press must clear the UI's drag threshold, or the drag never begins.
constexpr float kFirstMoveMargin = 2.0f;
// In screen pixels, measured from the last position sent.
constexpr float kMoveStep = 3.0f;
}  // namespace

// Both references are kept, so the scene and its input system must outlive this object.
ScreenHand::ScreenHand(engine::Scene& scene) : scene_(scene), input_(scene.System<engine::UiInputSystem>()) {}

PlayerJoystick* ScreenHand::Joystick() {
    // The scene is searched once at most, so a scene without a joystick does not cost a search on
    // every call; from then on the result is whatever the Ref still holds.
    if (!joystick_ && !searched_) {
        joystick_ = scene_.FindObjectOfType<PlayerJoystick>(true);
        searched_ = true;
    }
    return joystick_.Get();
}

bool ScreenHand::JoystickShown() {
    PlayerJoystick* stick = Joystick();
    return stick && stick->IsActiveAndEnabled();
}

glm::vec2 ScreenHand::ScreenSize() const {
    const engine::Screen& s = engine::GetScreen(scene_);
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

engine::GameObject* ScreenHand::HitAt(const glm::vec2& screen) {
    std::optional<engine::RaycastResult> hit = input_.Raycast(screen);
    return hit ? hit->gameObject.Get() : nullptr;
}

bool ScreenHand::ReachesJoystick(const glm::vec2& screen) {
    engine::GameObject* hit = HitAt(screen);
    // Needs a joystick to exist, which FreePressPoint checks first: without one, an unrelated
    // object would compare null with null and pass. The parent lookup lets a hit on a child of the
    // joystick count.
    return hit && hit->GetComponentInParent<PlayerJoystick>() == Joystick();
}

std::optional<glm::vec2> ScreenHand::FreePressPoint() {
    PlayerJoystick* stick = Joystick();
    if (!stick || !stick->IsActiveAndEnabled()) return std::nullopt;
    auto* area = stick->gameObject().GetComponent<engine::RectTransform>();
    if (!area) return std::nullopt;
    const engine::Rect box = engine::RectUtility::ScreenBounds(*area);
    // Where a thumb rests first (low in the middle), then a grid over the rest; the
    // knob's travel fits around each point when the area allows it.
    static constexpr std::array<glm::vec2, 13> kSpots{{{0.5f, 0.3f},
                                                       {0.5f, 0.5f},
                                                       {0.3f, 0.3f},
                                                       {0.7f, 0.3f},
                                                       {0.5f, 0.15f},
                                                       {0.3f, 0.5f},
                                                       {0.7f, 0.5f},
                                                       {0.5f, 0.7f},
                                                       {0.2f, 0.15f},
                                                       {0.8f, 0.15f},
                                                       {0.2f, 0.8f},
                                                       {0.8f, 0.8f},
                                                       {0.5f, 0.9f}}};
    for (const glm::vec2& f : kSpots) {
        // Spots are fractions of the area's screen box: with a box from (0, 0) to (1000, 600), the
        // first spot is (500, 180).
        const glm::vec2 p = box.Min() + box.Size() * f;
        if (ReachesJoystick(p)) {
            covered_.reset();
            return p;
        }
    }
    // With every spot covered, the preferred one is kept for CoveredPoint, so the caller can look
    // up what lies there; the next success clears it.
    covered_ = box.Min() + box.Size() * kSpots[0];
    return std::nullopt;
}

float ScreenHand::TravelPixels() {
    PlayerJoystick* stick = Joystick();
    if (!stick) return 0.0f;
    // The knob travels `radius` in the ring's own units; measure that on screen.
    engine::RectTransform* ring = stick->bg.Get();
    if (!ring) ring = stick->gameObject().GetComponent<engine::RectTransform>();
    if (!ring) return stick->radius;
    // Mapping two points and taking their distance includes the canvas scale: a radius of 100
    // drawn at double size gives 200 pixels. A ring that measures 1 pixel or less falls back to
    // the plain radius.
    const glm::vec2 a = engine::RectUtility::ScreenPointOf(*ring, {0.0f, 0.0f});
    const glm::vec2 b = engine::RectUtility::ScreenPointOf(*ring, {stick->radius, 0.0f});
    const float px = glm::length(b - a);
    return px > 1.0f ? px : stick->radius;
}

bool ScreenHand::Push(const glm::vec2& direction, float amount) {
    if (!JoystickShown()) return false;
    // The ring shows under a finger that the joystick took; a press that went elsewhere
    // (the screen changed before it was routed) is lifted and made again.
    if (holding_ && ++pushesSincePress_ > 1) {
        // Checked from the second push after a press onward, since the press is only routed at the
        // next frame's input step and the ring cannot show before that. After the Release,
        // holding_ is false, so this same call presses again below.
        const PlayerJoystick* stick = Joystick();
        if (stick->hideOnRelease && stick->bg && !stick->bg->gameObject().ActiveInHierarchy()) Release();
    }
    bool fresh = false;
    if (!holding_) {
        std::optional<glm::vec2> at = FreePressPoint();
        if (!at) return false;
        input_.PushPointerDown(*at, kJoystickPointer);
        holding_ = true;
        pushesSincePress_ = 0;
        fresh = true;
        pressAt_ = pointerAt_ = *at;
    }
    const float len = glm::length(direction);
    glm::vec2 to = pressAt_;
    if (len > 1e-6f && amount > 0.0f) {
        float pixels = std::clamp(amount, 0.0f, 1.0f) * TravelPixels();
        // With a travel of 200 pixels, an amount of 0.05 asks for 10; if the drag threshold were
        // also 10, the first move would be raised to 12. Later moves may be shorter, as the drag
        // is already under way.
        if (fresh) pixels = std::max(pixels, input_.dragThreshold + kFirstMoveMargin);
        to = pressAt_ + direction / len * pixels;
    }
    // A finger does not follow every pixel: small corrections wait until they add up,
    // which also spares the UI a pointer event (and a canvas update) in most frames.
    const bool centred = to == pressAt_;
    // The distance is taken from the last position sent, so slow drift adds up: at 1.5 pixels a
    // frame, the third frame reaches 4.5 and is sent. A return to the centre is sent however
    // small, or the joystick would stay slightly pushed.
    if (fresh || glm::length(to - pointerAt_) > kMoveStep || (centred && to != pointerAt_)) {
        input_.PushPointerMove(to, kJoystickPointer);
        pointerAt_ = to;
    }
    return true;
}

void ScreenHand::Release() {
    // Calling this without a hold does nothing, so no stray pointer-up is queued.
    if (!holding_) return;
    input_.PushPointerUp(pointerAt_, kJoystickPointer);
    holding_ = false;
}

void ScreenHand::Tap(const glm::vec2& screen) { input_.PushClick(screen, kTapPointer); }

// Only the press is queued here. Call it when Swiping() is false: a restart midway would press the
// same pointer again without lifting it. A delta of 80 pixels becomes 8 moves of 10.
void ScreenHand::StartSwipe(const glm::vec2& from, const glm::vec2& delta) {
    swipeAt_ = from;
    swipeStep_ = delta / static_cast<float>(kSwipeMoves);
    swipeMoves_ = kSwipeMoves;
    input_.PushPointerDown(from, kSwipePointer);
}

bool ScreenHand::SwipeStep() {
    if (swipeMoves_ <= 0) return false;
    swipeAt_ += swipeStep_;
    input_.PushPointerMove(swipeAt_, kSwipePointer);
    // The lift goes out in the same call as the last move, so the eighth call returns false with
    // the swipe complete.
    if (--swipeMoves_ == 0) input_.PushPointerUp(swipeAt_, kSwipePointer);
    return swipeMoves_ > 0;
}

void ScreenHand::Type(const std::string& utf8) { input_.PushText(utf8); }

glm::vec2 ScreenHand::CentreOf(engine::Button& button) {
    auto* rt = button.gameObject().GetComponent<engine::RectTransform>();
    // A button without a RectTransform yields (0, 0), so a caller cannot tell it from a real
    // centre there.
    return rt ? engine::RectUtility::ScreenBounds(*rt).Center() : glm::vec2(0.0f);
}

void ScreenHand::Tap(engine::Button& button) { Tap(CentreOf(button)); }

bool ScreenHand::Reaches(engine::Button& button) {
    engine::GameObject* hit = HitAt(CentreOf(button));
    // The nearest Button above the hit object must be this one, so a press landing on the button's
    // own label still counts, while one on another button nested inside it does not.
    return hit && hit->GetComponentInParent<engine::Button>() == &button;
}
