#pragma once
#include "engine/core/GameObject.h"

namespace engine {

// Clips everything below its object to its box, for drawing and for raycasts (a scroll
// view's viewport). The object's own graphic is drawn only with showMaskGraphic.
// Clipping is by the box; the graphic's shape is not used.
class Mask : public Component {
    ENGINE_COMPONENT(Mask, Component)
public:
    static void Declare(FieldList<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic); }

    bool showMaskGraphic = true;
};

}  // namespace engine
