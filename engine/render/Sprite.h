#pragma once
#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture2D;

// The outline of a sprite drawn without a texture.
enum class SpriteShape { Box, RoundedBox, Circle, Triangle, Diamond };

// An image for the UI: a rectangle of a texture, or, with no texture, a simple icon
// drawn from a shape and a colour.
class Sprite : public Asset {
    ENGINE_ASSET(Sprite, Asset)
public:
    static void Declare(FieldList<Sprite>& f);

    Texture2D* texture = nullptr;
    Rect rect;                     // texture pixels; an empty rect takes the whole texture
    glm::vec2 pivot{0.5f, 0.5f};   // 0..1 across the sprite
    float pixelsPerUnit = 100.0f;
    // The icon, when there is no texture.
    SpriteShape shape = SpriteShape::Box;
    Color color = Color::White();
    glm::vec2 size{64.0f, 64.0f};  // pixels
    float cornerRadius = 8.0f;     // pixels, for RoundedBox

    // The part of the texture shown, clipped to it; for an icon, 0, 0, size.
    Rect TextureRect() const;
    // Size in pixels.
    glm::vec2 Size() const { return TextureRect().Size(); }
    // Coverage (0 or 1) of the icon's shape at `uv` (0..1 across the sprite, y up);
    // a textured sprite covers its whole rect.
    float AlphaAt(const glm::vec2& uv) const;
};

}  // namespace engine
