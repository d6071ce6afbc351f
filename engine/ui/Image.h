#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or, with none, a plain rectangle of its colour) stretched over the box.
// A Filled image shows only fillAmount of itself: Horizontal from the left (fillOrigin 1:
// from the right), Vertical from the bottom (1: from the top), radial ones sweep
// clockwise (or not) from the origin edge (0 bottom, 1 left, 2 top, 3 right).
class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image, Graphic)
public:
    static void Declare(FieldList<Image>& f);

    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // fillAmount clamped to 0..1, or 1 when the image is not Filled.
    float VisibleFill() const;
    // Sizes the box to the sprite's pixel size.
    void SetNativeSize();

    // The sprite's size is the preferred size.
    float MinSize(int) const override { return 0.0f; }
    float PreferredSize(int axis) const override;
};

}  // namespace engine
