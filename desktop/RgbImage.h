#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// An 8-bit RGB picture, top row first (as PNG files and screen coordinates from the
// top-left read it).
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3

    std::array<std::uint8_t, 3> At(int x, int yFromTop) const {
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // From GL's RGBA rows, bottom row first.
    static RgbImage FromGlRgba(int width, int height, const std::vector<std::uint8_t>& rgba);
};

// False (with a "[Desktop]" log line) when the file cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);
// Any PNG, converted to RGB; none when unreadable.
std::optional<RgbImage> ReadPng(const std::string& path);

}  // namespace desktop
