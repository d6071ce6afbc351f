#pragma once

namespace engine {

class RectTransform;

// Lays out a subtree now. Every active element's sizes are gathered bottom-up (children
// before parents), then controllers set boxes top-down (an object's self controllers
// before its groups); horizontal first, then vertical, since wrapped heights depend on
// widths. The canvas update runs this over every canvas every frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
