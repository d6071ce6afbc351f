#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

// What a raycast found under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<Camera> eventCamera;  // null for an overlay canvas
    glm::vec2 screenPosition{0.0f};
    glm::vec3 worldPosition{0.0f};
    int depth = 0;  // drawing index within its canvas

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (mouse button or finger) as the UI handlers see it. Positions are screen
// pixels from the lower-left corner. The objects are handles: a handler may hide or
// destroy them.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag starts only after the pointer has moved dragThreshold pixels; a handler of
    // OnInitializePotentialDrag may switch that off for its press.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag

    // The camera that converts this pointer's screen points for the pressed canvas
    // (null for an overlay), and for the canvas under the pointer now.
    Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
