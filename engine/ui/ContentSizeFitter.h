#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own box to what its object offers to layouts (a layout group's children,
// a label's text), on each axis that is not Unconstrained.
class ContentSizeFitter : public Component, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter, Component)
public:
    static void Declare(FieldList<ContentSizeFitter>& f);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

}  // namespace engine
