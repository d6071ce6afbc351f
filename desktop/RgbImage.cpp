/*
 * Converts pictures between GL readback, the tightly packed RGB of RgbImage and PNG files, with
 * stb doing the encoding and decoding. A frame goes from FromGlRgba to WritePng; ReadPng brings a
 * file back in the same layout, so the two can be compared byte by byte.
 */
#include "desktop/RgbImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace desktop {

RgbImage RgbImage::FromGlRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
    RgbImage img;
    img.width = width;
    img.height = height;
    img.pixels.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // Row y from the top is GL's row height - 1 - y: with a height of 4, output row 0 reads
        // source row 3. The source needs four bytes a pixel for the full size.
        const std::uint8_t* src = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        std::uint8_t* dst = &img.pixels[static_cast<std::size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return img;
}

bool WritePng(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        engine::Log::Error("[Desktop] no picture to write to " + path);
        return false;
    }
    std::error_code ec;
    const std::filesystem::path target(path);
    // The process id keeps two processes writing the same picture off each other's temporary file.
    // It stays in the target's directory, since a rename cannot cross file systems.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Written aside and renamed over the old picture, so a reader never sees half a file.
    const std::filesystem::path temp = target.string() + ".tmp" + std::to_string(getpid());
    if (!stbi_write_png(temp.c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3)) {
        engine::Log::Error("[Desktop] cannot write " + path);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        engine::Log::Error("[Desktop] cannot write " + path + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<RgbImage> ReadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb deliver three channels whatever the file holds, so the size
    // below uses 3 and not the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!data) return std::nullopt;
    RgbImage img;
    img.width = w;
    img.height = h;
    img.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 3);
    stbi_image_free(data);
    return img;
}

}  // namespace desktop
