#pragma once
#include <glm/glm.hpp>

// Fields.h alone does not compile (its Ref<GameObject> reader needs the full class).
#include "engine/core/GameObject.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (y up), as viewports,
// pixel rects and sprite rects are given.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static void Declare(FieldList<Rect>& f) {
        f.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
