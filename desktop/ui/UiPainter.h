#pragma once
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "desktop/gl/FrameStats.h"
#include "desktop/ui/FillGeometry.h"
#include "desktop/ui/TextLayout.h"
#include "engine/ui/UiDrawWalk.h"

namespace engine {
class TextMetrics;
}

namespace desktop {

class GlyphAtlas;
class RenderTargets;
class TextureCache;

// Paints the UI walk's items into a Dear ImGui draw list, one root canvas at a time,
// in the canvas's own units with y flipped (draw-list y runs down): images (sprite
// icons by their shape, textured sprites, fills, preserved aspect), raw images
// (textures and render textures), labels (runs in their colours, sizes and styles)
// and UI particles. Masks become the draw commands' clip rectangles.
class UiPainter {
public:
    UiPainter(GlyphAtlas& atlas, TextureCache& textures, RenderTargets& targets)
        : atlas_(atlas), textures_(textures), targets_(targets) {}

    // Asks the atlas for every label's characters; before the atlas is prepared.
    void RequireGlyphs(const std::vector<engine::UiDrawItem>& items);

    // `list` was reset by the caller. `pixelsPerUnit` is how many pixels one canvas
    // unit covers (for the raster size and one-pixel edge smoothing).
    void Paint(ImDrawList& list, const engine::UiDrawItem* items, std::size_t count, float pixelsPerUnit,
               const engine::TextMetrics& metrics, std::uint64_t frame, FrameStats& stats);

private:
    void PaintImage(ImDrawList& list, const engine::UiDrawItem& item, float pixelsPerUnit, std::uint64_t frame);
    void PaintRawImage(ImDrawList& list, const engine::UiDrawItem& item, std::uint64_t frame);
    void PaintText(ImDrawList& list, const engine::UiDrawItem& item, float pixelsPerUnit, const engine::TextMetrics& metrics);
    void PaintParticles(ImDrawList& list, const engine::UiDrawItem& item, float pixelsPerUnit, std::uint64_t frame);
    // A convex piece of a box whose lower-left corner is `origin` (canvas units).
    void FillPiece(ImDrawList& list, const Polygon& piece, const glm::vec2& origin, const glm::vec2& size, ImU32 color,
                   bool textured, const glm::vec4& uv, bool smooth);

    GlyphAtlas& atlas_;
    TextureCache& textures_;
    RenderTargets& targets_;
    TextLayout layout_;
    Polygon outline_;
    std::vector<Polygon> pieces_;
    std::vector<ImVec2> points_;
};

// Colour to ImGui's packed form.
ImU32 PackColor(const engine::Color& c);

}  // namespace desktop
