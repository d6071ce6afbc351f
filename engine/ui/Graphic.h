#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything drawn in a UI tree (images, raw images, labels, particles). It
// fills its object's RectTransform. Pointer raycasts hit graphics whose raycastTarget
// is on, alpha or no alpha: an invisible image still catches clicks unless a canvas
// group above it lets raycasts through.
class Graphic : public Component {
    ENGINE_COMPONENT(Graphic, Component)
public:
    static void Declare(FieldList<Graphic>& f);

    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* GetCanvas() const;

    // Multiplied into the colour by a selectable's state (pressed, disabled).
    Color Tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }

    // Whether a ray at the screen point may hit this graphic once it is inside its box:
    // every canvas group above must block raycasts, and every mask above must contain
    // the point.
    bool IsRaycastLocationValid(const glm::vec2& screen, const Camera* cam) const;

    void Awake() override;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
