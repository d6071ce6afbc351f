#pragma once
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Texture2D;

// A texture stretched over the box: an image texture, or a render texture a camera
// draws into (a preview). When both are set the render texture is shown.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage, Graphic)
public:
    static void Declare(FieldList<RawImage>& f);

    Texture2D* texture = nullptr;
    RenderTexture* renderTexture = nullptr;
    // The part of the texture shown, 0..1 across it.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Setting one kind of texture clears the other.
    void SetTexture(Texture2D* t);
    void SetTexture(RenderTexture* t);
    bool HasTexture() const { return texture || renderTexture; }
};

}  // namespace engine
