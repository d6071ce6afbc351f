#pragma once
#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

// An off-screen colour and depth target a camera draws into and a raw image shows.
// Headless runs keep no pixels: the version counts renders, so a reader can tell
// that the picture changed.
class RenderTexture : public Asset {
    ENGINE_ASSET(RenderTexture, Asset)
public:
    static void Declare(FieldList<RenderTexture>& f) {
        f.Field("width", &RenderTexture::width).Field("height", &RenderTexture::height).Field("depth", &RenderTexture::depth);
    }

    int width = 256;
    int height = 256;
    int depth = 24;  // bits of the depth buffer; 0 for none

    // Renders into this texture so far.
    std::uint64_t Version() const { return version_; }
    // Frame of the last render, -1 before the first.
    std::int64_t LastRenderFrame() const { return lastRenderFrame_; }
    void MarkRendered(std::int64_t frame) {
        ++version_;
        lastRenderFrame_ = frame;
    }

private:
    std::uint64_t version_ = 0;
    std::int64_t lastRenderFrame_ = -1;
};

}  // namespace engine
