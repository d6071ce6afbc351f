#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Overrides the sizes its object offers to layouts (priority 1); -1 leaves a value to
// the object's other components. ignoreLayout takes the object out of its parent's group.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement, Component)
public:
    static void Declare(FieldList<LayoutElement>& f);

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }
};

}  // namespace engine
