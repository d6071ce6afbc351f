/*
 * Turns one press into a direction vector that PlayerMove polls through Value. A press places and
 * shows the ring, drags update the knob and the vector, and release or disabling resets both
 * through EndPress. The pressed_ flag ties these together: a drag counts only between a press and
 * its end.
 */
#include "game/restaurant/player/PlayerJoystick.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

ENGINE_REGISTER_COMPONENT(PlayerJoystick)

void PlayerJoystick::Declare(engine::FieldList<PlayerJoystick>& f) {
    f.Field("bg", &PlayerJoystick::bg).Required()
        .Field("handle", &PlayerJoystick::handle)
        .Required()
        .Satisfies([](const PlayerJoystick& stick, const engine::Ref<engine::RectTransform>& handle) {
            // UpdateDrag measures the finger in bg's local space and writes the result as the
            // knob's anchored position, which fits only a direct child of bg.
            return handle && stick.bg && handle->transform().Parent() != &stick.bg->transform() ? std::string("must be a child of bg")
                                                                                               : std::string();
        })
        .Field("radius", &PlayerJoystick::radius).Above(0.0f)
        .Field("hideOnRelease", &PlayerJoystick::hideOnRelease);
}

void PlayerJoystick::Awake() {
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    _canvas = canvas;
    _uiCam = canvas ? canvas->EventCamera() : nullptr;
    SetVisible(false);
    Value_ = {0.0f, 0.0f};
}

// Without this the last Value would stay and the player would keep walking.
void PlayerJoystick::OnDisable() {
    if (pressed_) EndPress();
}

// The ring moves before UpdateDrag runs, so the finger is measured from the ring's new place, not
// from that of the previous press.
void PlayerJoystick::OnPointerDown(engine::PointerEventData& e) {
    pressed_ = true;
    engine::RectTransform* ring = bg.Get();
    if (ring)
        if (engine::RectTransform* area = ring->ParentRect())
            if (auto p = engine::RectUtility::ScreenPointToLocalPointInRectangle(*area, e.position, _uiCam.Get()))
                ring->SetAnchoredPosition(*p);
    if (engine::RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
    SetVisible(true);
    UpdateDrag(e);
}

void PlayerJoystick::OnDrag(engine::PointerEventData& e) {
    if (pressed_) UpdateDrag(e);
}

void PlayerJoystick::OnPointerUp(engine::PointerEventData&) { EndPress(); }

void PlayerJoystick::EndPress() {
    pressed_ = false;
    Value_ = {0.0f, 0.0f};
    if (engine::RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
    if (hideOnRelease) SetVisible(false);
}

void PlayerJoystick::SetVisible(bool on) {
    if (engine::RectTransform* ring = bg.Get()) ring->gameObject().SetActive(on);
    if (engine::RectTransform* knob = handle.Get()) knob->gameObject().SetActive(on);
}

void PlayerJoystick::UpdateDrag(const engine::PointerEventData& e) {
    engine::RectTransform* ring = bg.Get();
    if (!ring) return;
    auto local = engine::RectUtility::ScreenPointToLocalPointInRectangle(*ring, e.position, _uiCam.Get());
    // When the point cannot be projected, the knob and Value keep their last state.
    if (!local) return;
    glm::vec2 p = *local;
    const float lengthSq = glm::dot(p, p);
    // With radius 90, a finger at (120, 160) has length 200, so the knob stops at (54, 72) and
    // Value becomes (0.6, 0.8). The division cannot meet a zero length, since only a length above
    // the radius gets here.
    if (lengthSq > radius * radius) p = p / glm::sqrt(lengthSq) * radius;
    if (engine::RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(p);
    Value_ = p / radius;
}
