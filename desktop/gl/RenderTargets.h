#pragma once
#include <epoxy/gl.h>

#include <unordered_map>

namespace engine {
class RenderTexture;
}

namespace desktop {

// One framebuffer per render texture: a colour texture the UI samples and a depth
// buffer when the texture asks for one, remade when the texture's size changes.
class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Binds the texture's framebuffer (made or remade as needed); false when the size
    // is unusable or the driver refuses the framebuffer.
    bool Bind(const engine::RenderTexture& texture);
    // The colour texture, or 0 when the render texture was never drawn into.
    GLuint ColorTexture(const engine::RenderTexture& texture) const;
    std::size_t Count() const { return targets_.size(); }

private:
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool hasDepth = false;
    };
    static void Release(Target& t);

    // Render textures are scene assets, never freed while the scene lives, so their
    // address is a stable key.
    std::unordered_map<const engine::RenderTexture*, Target> targets_;
};

}  // namespace desktop
