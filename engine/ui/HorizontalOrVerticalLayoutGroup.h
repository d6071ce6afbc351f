#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children in a row (horizontal) or a column (vertical), `spacing` apart.
// Along the row, each child gets its preferred size, less toward its min size when
// room is short, plus a share of the room left by its flexible size; with
// childForceExpand every child counts as flexible. Across the row each child fills the
// room up to its preferred size (or all of it when flexible). When a size is not
// controlled, the child keeps its own size and is only placed, aligned in its cell.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    static void Declare(FieldList<HorizontalOrVerticalLayoutGroup>& f);

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
};

}  // namespace engine
