#pragma once
#include "engine/core/Fields.h"

namespace engine {

// Where content sits in its box; rows from the top. Stored as an int in scene data (0..8).
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// 0, 0.5 or 1 across the box: axis 0 from the left, axis 1 from the top.
inline float AnchorAlignment(TextAnchor a, int axis) {
    const int v = static_cast<int>(a);
    return (axis == 0 ? v % 3 : v / 3) * 0.5f;
}

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void Declare(FieldList<RectOffset>& f) {
        f.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
    }
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    float Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
};

}  // namespace engine
