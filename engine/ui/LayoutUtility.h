#pragma once

namespace engine {

class RectTransform;

// The sizes an element offers to layouts, combined over its components (see
// ILayoutElement): min defaults to 0, preferred is at least min, flexible defaults to 0.
class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
