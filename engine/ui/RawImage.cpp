/*
 * Registers the component, names its data fields and gives it setters that leave one texture
 * source at most.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage)

void RawImage::Declare(FieldList<RawImage>& f) {
    f.Field("texture", &RawImage::texture).Field("renderTexture", &RawImage::renderTexture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetTexture(Texture2D* t) {
    texture = t;
    // A render texture left set would hide the new image.
    renderTexture = nullptr;
}

void RawImage::SetTexture(RenderTexture* t) {
    renderTexture = t;
    texture = nullptr;
}

}  // namespace engine
