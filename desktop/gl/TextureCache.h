#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture2D;
}

namespace desktop {

// GL copies of the scene's Texture2D images. A texture is uploaded on first use and
// again when its size, fill colour or pixels change (checked at most once a frame).
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 for an empty or oversized image.
    GLuint Get(const engine::Texture2D& texture, std::uint64_t frame);
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t hash = 0;
        std::uint64_t checkedFrame = ~0ull;
    };
    static std::uint64_t Hash(const engine::Texture2D& t);

    std::unordered_map<const engine::Texture2D*, Entry> entries_;
    std::vector<std::uint8_t> upload_;
};

}  // namespace desktop
