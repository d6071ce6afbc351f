#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
struct PointerEventData;
}

// The floating joystick: the ring jumps under the finger, the knob follows it within
// `radius`, and Value is the knob's offset over the radius (length 0 to 1).
class PlayerJoystick : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
    ENGINE_COMPONENT(PlayerJoystick, engine::Component)
public:
    static void Declare(engine::FieldList<PlayerJoystick>& f);

    void Awake() override;
    // Hidden with its canvas (a fly-over hides the UI root) while a finger is down: the
    // release would never arrive, so the press ends here.
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    glm::vec2 Value() const { return Value_; }

    engine::Ref<engine::RectTransform> bg;
    // A child of bg; its anchored position is the knob's offset from the ring's pivot.
    engine::Ref<engine::RectTransform> handle;
    static constexpr float kDefaultRadius = 90.0f;
    // In bg's local canvas units; must be above 0.
    float radius = kDefaultRadius;
    bool hideOnRelease = true;

private:
    void SetVisible(bool on);
    void UpdateDrag(const engine::PointerEventData& e);
    void EndPress();

    glm::vec2 Value_{0.0f, 0.0f};
    // A press this joystick took and that has not ended; drags of an ended press (the
    // finger still down after the joystick was hidden) move nothing.
    bool pressed_ = false;
    engine::Ref<engine::Canvas> _canvas;
    // None for an overlay canvas.
    engine::Ref<engine::Camera> _uiCam;
};
