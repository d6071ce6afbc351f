#pragma once
#include <imgui.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "desktop/gl/FrameStats.h"
#include "engine/render/RenderHook.h"
#include "engine/ui/UiDrawWalk.h"

namespace engine {
class Canvas;
struct Screen;
class TextMetrics;
}  // namespace engine

namespace desktop {

class FontFace;
struct RgbImage;
class GlyphAtlas;
class ParticlePass;
class RenderTargets;
class ShapePass;
class TextureCache;
class UiPainter;
class UiPass;

// The scene's RenderHook in the desktop build. For each camera the engine renders:
// bind its target (a render texture's framebuffer, or the window), clear as its flags
// say, draw the shapes on the layers it sees and the particles there, then the
// world-space canvases on those layers (hidden behind nearer shapes) and the
// screen-space canvases that belong to it. At the end of the frame the overlay canvases go on top of the window.
// Needs a current GL 3.3 core context for its whole life.
class GlRenderer : public engine::RenderHook {
public:
    // Null when the shaders do not build. Without the fonts the UI is not drawn.
    static std::shared_ptr<GlRenderer> Create(const std::string& fontPath, const std::string& boldFontPath);
    ~GlRenderer() override;

    void RenderCamera(engine::Camera& camera, engine::RenderTexture* target) override;
    void EndFrame(engine::Scene& scene) override;

    // Framebuffer 0's size in pixels: the window's drawable.
    void SetScreenFramebuffer(int width, int height);
    // Draws the screen into a framebuffer of its own instead of the window's, so it
    // reads back the same on any window system (screenshots, the benchmark).
    void SetOffscreenScreen(bool offscreen) { offscreenScreen_ = offscreen; }
    // The screen as last drawn (offscreen screen only).
    bool ReadScreen(RgbImage& out) const;

    // Counters of the last frame that ended.
    const FrameStats& LastFrame() const { return last_; }
    // Metrics of the drawn font for CanvasSystem::SetTextMetrics; null without fonts.
    std::shared_ptr<const engine::TextMetrics> TextMetrics() const { return metrics_; }
    const GlyphAtlas* Atlas() const { return atlas_.get(); }
    // RGBA rows, bottom row first; false when nothing was ever rendered into it.
    bool ReadRenderTexture(const engine::RenderTexture& texture, std::vector<std::uint8_t>& rgba) const;

private:
    GlRenderer() = default;
    enum class CanvasFilter { World, CameraCanvas, Overlay };
    bool BindScreen();
    // Walks the UI (only when some root canvas passes one of the filters) and prepares
    // the glyphs; false when there is nothing to draw.
    bool CollectUi(engine::Scene& scene, const engine::Camera* camera, std::initializer_list<CanvasFilter> filters);
    // Whether an overlay covers every pixel of the screen with an opaque plain fill this
    // frame (a full-screen panel, the splash), so nothing drawn under it can show; the
    // covering item's index among the collected overlay items in `coverIndex_`.
    bool ScreenCovered(engine::Scene& scene);
    void FindCover(const engine::Screen& screen);
    void DrawCanvases(CanvasFilter filter, const engine::Camera* camera, const glm::mat4& viewProj);

    std::unique_ptr<ShapePass> shapes_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<RenderTargets> targets_;
    std::unique_ptr<TextureCache> textures_;
    std::shared_ptr<const FontFace> regular_, bold_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<UiPainter> painter_;
    std::unique_ptr<ImDrawList> list_;
    std::shared_ptr<const engine::TextMetrics> metrics_;
    std::vector<engine::UiDrawItem> items_;
    std::vector<engine::Canvas*> roots_;
    const engine::TextMetrics* uiMetrics_ = nullptr;  // the scene's, for the collected items

    int screenWidth_ = 0, screenHeight_ = 0;
    bool offscreenScreen_ = false;
    std::unique_ptr<engine::RenderTexture> screenTexture_;
    bool screenDrawn_ = false;
    std::uint64_t coverFrame_ = ~0ull;
    bool covered_ = false;
    std::size_t coverIndex_ = 0;
    std::uint64_t frame_ = 0;
    FrameStats current_, last_;
};

}  // namespace desktop
