#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

// A small image made in code or described in data: a size and either generated
// pixels or one fill colour. Row 0 is the bottom row.
class Texture2D : public Asset {
    ENGINE_ASSET(Texture2D, Asset)
public:
    static void Declare(FieldList<Texture2D>& f) {
        f.Field("width", &Texture2D::width).Field("height", &Texture2D::height).Field("color", &Texture2D::color);
    }

    int width = 1;
    int height = 1;
    // Every pixel's colour while no pixels were generated.
    Color color = Color::White();

    bool HasPixels() const { return !pixels_.empty() && pixels_.size() == PixelCount(); }
    // Outside the image: the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    // Creates the pixel buffer (filled with `color`) on first use; outside the image: nothing.
    void SetPixel(int x, int y, const Color& c);
    // Drops generated pixels and takes a new size.
    void Resize(int newWidth, int newHeight);
    const std::vector<Color>& Pixels() const { return pixels_; }

private:
    std::size_t PixelCount() const;
    std::vector<Color> pixels_;
};

}  // namespace engine
