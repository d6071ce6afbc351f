/*
 * Turns the engine's images into GL textures, keyed by the image object's address. Get refuses
 * sizes out of range, hashes the content at the first request of a frame, and converts and uploads
 * only when that hash differs from the stored one. Uploading and destroying call GL, so a context
 * must be current.
 */
#include "desktop/gl/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace desktop {

namespace {
constexpr int kMaxSize = 4096;

// Clamping first keeps out-of-range floats from wrapping in the cast: 1.7 gives 255, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Continues from h, so chained calls hash as one run of bytes.
void Mix(std::uint64_t& h, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;  // FNV-1a
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
}

std::uint64_t TextureCache::Hash(const engine::Texture2D& t) {
    std::uint64_t h = 14695981039346656037ull;
    Mix(h, &t.width, sizeof t.width);
    Mix(h, &t.height, sizeof t.height);
    Mix(h, &t.color, sizeof t.color);
    const bool has = t.HasPixels();
    Mix(h, &has, sizeof has);
    if (has) Mix(h, t.Pixels().data(), t.Pixels().size() * sizeof(engine::Color));
    return h;
}

GLuint TextureCache::Get(const engine::Texture2D& t, std::uint64_t frame) {
    if (t.width <= 0 || t.height <= 0 || t.width > kMaxSize || t.height > kMaxSize) return 0;
    Entry& e = entries_[&t];
    // Later calls in a frame skip the hash, so pixels changed in between wait for the next frame.
    if (e.id && e.checkedFrame == frame) return e.id;
    e.checkedFrame = frame;
    const std::uint64_t h = Hash(t);
    if (e.id && e.hash == h) return e.id;
    e.hash = h;

    // Row 0 is the bottom row, as GL's first row is.
    upload_.resize(static_cast<std::size_t>(t.width) * t.height * 4);
    const bool has = t.HasPixels();
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const engine::Color c = has ? t.Pixels()[static_cast<std::size_t>(y) * t.width + x] : t.color;
            std::uint8_t* px = &upload_[(static_cast<std::size_t>(y) * t.width + x) * 4];
            px[0] = ToByte(c.r);
            px[1] = ToByte(c.g);
            px[2] = ToByte(c.b);
            px[3] = ToByte(c.a);
        }
    // A re-upload keeps the GL name, so ids returned earlier show the new content.
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload_.data());
    // Only level 0 exists; GL's default minifying filter wants mipmaps and would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return e.id;
}

}  // namespace desktop
