/*
 * Works out which pixels a sprite shows and which points its icon covers. A texture takes
 * precedence: TextureRect then clips `rect` to it and AlphaAt ignores the shape. Without one,
 * `size` gives the rect and `shape` the coverage. Nothing is cached, so changed fields count from
 * the next call.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

ENGINE_REGISTER_ASSET(Sprite)

void Sprite::Declare(FieldList<Sprite>& f) {
    f.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("shape", &Sprite::shape).Range(SpriteShape::Box, SpriteShape::Diamond)
        .Field("color", &Sprite::color)
        .Field("size", &Sprite::size)
        .Field("cornerRadius", &Sprite::cornerRadius);
}

Rect Sprite::TextureRect() const {
    if (!texture) return {0.0f, 0.0f, std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    const float w = static_cast<float>(std::max(texture->width, 0)), h = static_cast<float>(std::max(texture->height, 0));
    if (rect.width <= 0.0f || rect.height <= 0.0f) return {0.0f, 0.0f, w, h};
    const float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    // Both edges are clamped before subtracting, so x = -10 with width 30 on a 64-pixel texture
    // gives 0 to 20, and a rect wholly outside gets zero area, not a negative one.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, w), y1 = std::clamp(rect.y + rect.height, 0.0f, h);
    return {x0, y0, x1 - x0, y1 - y0};
}

float Sprite::AlphaAt(const glm::vec2& uv) const {
    if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) return 0.0f;
    if (texture) return 1.0f;
    // Centred coordinates in -1..1.
    const glm::vec2 p = uv * 2.0f - 1.0f;
    switch (shape) {
        case SpriteShape::Box: return 1.0f;
        case SpriteShape::RoundedBox: {
            // Distance to the inner box of the corner circles, in pixels.
            const glm::vec2 half = size * 0.5f;
            const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            // With size 64 and radius 8 the inner box reaches 24 from the centre: the corner gives
            // q = (8, 8), length 11.3 > 8, so it is uncovered.
            const glm::vec2 q = glm::abs(p * half) - (half - r);
            return glm::length(glm::max(q, 0.0f)) <= r ? 1.0f : 0.0f;
        }
        case SpriteShape::Circle: return glm::dot(p, p) <= 1.0f ? 1.0f : 0.0f;
        case SpriteShape::Triangle:
            // Apex at the top centre, base along the bottom edge.
            return std::abs(p.x) <= (1.0f - p.y) * 0.5f ? 1.0f : 0.0f;
        case SpriteShape::Diamond: return std::abs(p.x) + std::abs(p.y) <= 1.0f ? 1.0f : 0.0f;
    }
    return 0.0f;
}

}  // namespace engine
