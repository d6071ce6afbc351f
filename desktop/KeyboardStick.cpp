/*
 * Turns held direction keys into a simulated finger on a touch area. Key events only change held_;
 * Update, run once per frame, compares the keys with pressing_ and pushes a press, a drag or a
 * release to the scene's UiInputSystem. The press point stays fixed for the whole hold, and drags
 * are measured from it.
 */
#include "desktop/KeyboardStick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiInputSystem.h"

namespace desktop {

void KeyboardStick::SetHeld(StickKey key, bool held) { held_[static_cast<int>(key)] = held; }

// Only clears the keys; the pointer goes up at the next Update, which must still run.
void KeyboardStick::ReleaseAll() {
    for (bool& h : held_) h = false;
}

glm::vec2 KeyboardStick::Direction() const {
    glm::vec2 d{0.0f};
    if (held_[static_cast<int>(StickKey::Up)]) d.y += 1.0f;
    if (held_[static_cast<int>(StickKey::Down)]) d.y -= 1.0f;
    if (held_[static_cast<int>(StickKey::Right)]) d.x += 1.0f;
    if (held_[static_cast<int>(StickKey::Left)]) d.x -= 1.0f;
    const float len = glm::length(d);
    // Up and Right together give (1, 1), scaled to about (0.71, 0.71), so diagonals pull no
    // further than straight directions. Opposite keys leave length zero, which must not be divided
    // by.
    return len > 0.0f ? d / len : d;
}

namespace {
bool IsInTree(const engine::GameObject* hit, const engine::GameObject& root) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
        if (&t->gameObject() == &root) return true;
    return false;
}
}  // namespace

// Tries fixed spots until the raycast hits the area's own tree; out is written only on success.
bool KeyboardStick::FindPressPoint(engine::Scene& scene, const engine::RectTransform& area, glm::vec2& out) const {
    const engine::Canvas* canvas = area.GetCanvas();
    const engine::Camera* cam = canvas ? canvas->EventCamera() : nullptr;
    const auto corners = area.WorldCorners();  // lower-left, upper-left, upper-right, lower-right
    const glm::vec2 lo = glm::vec2(engine::RectUtility::WorldToScreenPoint(cam, corners[0]));
    const glm::vec2 hi = glm::vec2(engine::RectUtility::WorldToScreenPoint(cam, corners[2]));
    // Where a thumb rests first (low in the middle), then elsewhere in the area.
    static constexpr glm::vec2 kCandidates[] = {{0.5f, 0.3f}, {0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.3f},
                                                {0.5f, 0.15f}, {0.3f, 0.6f}, {0.7f, 0.6f}, {0.5f, 0.8f}};
    auto& input = scene.System<engine::UiInputSystem>();
    for (const glm::vec2& c : kCandidates) {
        // Fractions run from the lower-left corner: in an area from (0, 0) to (400, 600), the
        // first candidate is (200, 180).
        const glm::vec2 p = lo + (hi - lo) * c;
        const auto hit = input.Raycast(p);
        if (hit && IsInTree(hit->gameObject.Get(), area.gameObject())) {
            out = p;
            return true;
        }
    }
    return false;
}

void KeyboardStick::Update(engine::Scene& scene, const TargetFinder& findTarget) {
    const glm::vec2 dir = Direction();
    const engine::RectTransform* area = findTarget ? findTarget(scene) : nullptr;
    auto& input = scene.System<engine::UiInputSystem>();

    if (pressing_ && (dir == glm::vec2(0.0f) || !area || !area->gameObject().ActiveInHierarchy())) {
        input.PushPointerUp(lastAt_, kPointerId);
        pressing_ = false;
        return;
    }
    if (dir == glm::vec2(0.0f) || !area || !area->gameObject().ActiveInHierarchy()) return;

    if (!pressing_) {
        // With no free spot nothing is pressed, and the search repeats next frame while a key is
        // held.
        if (!FindPressPoint(scene, *area, pressAt_)) return;
        input.PushPointerDown(pressAt_, kPointerId);
        pressing_ = true;
        lastAt_ = pressAt_;
    }
    // Well past any joystick radius on this screen, so the knob sits on its rim.
    const engine::Screen& screen = engine::GetScreen(scene);
    // On a 720 by 1280 screen the reach is 288 pixels; on one 400 wide, 160 is raised to 200.
    const float reach = std::max(200.0f, 0.4f * static_cast<float>(std::min(screen.width, screen.height)));
    const glm::vec2 target = pressAt_ + dir * reach;
    // Holding the same keys gives the same target, so no repeated moves are pushed.
    if (target != lastAt_) {
        input.PushPointerMove(target, kPointerId);
        lastAt_ = target;
    }
}

}  // namespace desktop
