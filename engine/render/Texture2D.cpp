/*
 * Keeps a lazily created, row-by-row pixel buffer beside the public size and fill colour. A buffer
 * whose length differs from width * height counts as absent: reads give `color`, and the next
 * SetPixel inside the image refills it.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_ASSET(Texture2D)

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.size() != PixelCount()) return color;
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // Data may change the size after pixels were made; start over rather than index out.
    if (pixels_.size() != PixelCount()) pixels_.assign(PixelCount(), color);
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = c;
}

std::size_t Texture2D::PixelCount() const {
    return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
}

void Texture2D::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    // Cleared even when the size is unchanged, since 4x2 and 2x4 have equal counts and old pixels
    // would pass the length check.
    pixels_.clear();
}

}  // namespace engine
