/*
 * Gives the image's drawn fraction and its sizes, taking both the preferred size and the native
 * size from the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image)

void Image::Declare(FieldList<Image>& f) {
    f.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type).Range(ImageType::Simple, ImageType::Filled)
        .Field("fillMethod", &Image::fillMethod).Range(FillMethod::Horizontal, FillMethod::Radial360)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

float Image::VisibleFill() const { return type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f; }

float Image::PreferredSize(int axis) const {
    // Zero is still an opinion to the layout, unlike a negative value.
    if (!sprite) return 0.0f;
    const glm::vec2 size = sprite->Size();
    return axis == 0 ? size.x : size.y;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Bringing the anchors together first makes the size delta the whole size, not an amount added
    // to the span between them.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(sprite->Size());
}

}  // namespace engine
