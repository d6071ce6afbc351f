/*
 * Turns UI draw items into Dear ImGui draw-list geometry, in canvas units with y flipped.
 * RequireGlyphs has to run over the items, and the atlas be prepared, before Paint, since painting
 * only looks glyphs up. Paint sets each item's clip and hands it to the painter for its kind:
 * images and particles become outlines filled by FillPiece, and text goes through the layout to
 * the atlas. The outline, piece, point and layout buffers are members reused from item to item, so
 * what one holds is good only until the next shape or label.
 */
#include "desktop/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "desktop/gl/RenderTargets.h"
#include "desktop/gl/TextureCache.h"
#include "desktop/ui/GlyphAtlas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIParticleEmitter.h"

namespace desktop {

namespace {
// Sliced corners measure sprite pixels over the sprite's pixels per unit, against 100 per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

ImTextureID TexId(GLuint id) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)); }

// Canvas y runs up and draw-list y runs down, so points cross over by negating y.
ImVec2 ToList(const glm::vec2& canvas) { return {canvas.x, -canvas.y}; }

// No clip: far beyond any canvas.
constexpr float kFar = 1e8f;

// Both branches push exactly one rectangle, which Paint pops after the item. The last argument is
// false so the rectangle replaces the current clip instead of being intersected with it.
void PushClip(ImDrawList& list, const engine::UiDrawItem& item) {
    if (!item.clipped) {
        list.PushClipRect(ImVec2(-kFar, -kFar), ImVec2(kFar, kFar), false);
        return;
    }
    const engine::Rect& c = item.canvasClip;
    // The canvas rectangle's upper edge becomes the smaller y: y 10 with height 20 turns into -30
    // to -10.
    list.PushClipRect(ImVec2(c.x, -(c.y + c.height)), ImVec2(c.x + c.width, -c.y), false);
}

// Returns the low corner in x, y and the high corner in z, w, as fractions of the texture. The
// sprite must have a texture; its size is raised to at least 1 to avoid dividing by zero.
glm::vec4 SpriteUv(const engine::Sprite& sprite) {
    const engine::Rect r = sprite.TextureRect();
    const float w = static_cast<float>(std::max(sprite.texture->width, 1)), h = static_cast<float>(std::max(sprite.texture->height, 1));
    return {r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h};
}

// The largest box of the sprite's aspect inside `r`, centred.
engine::Rect FitAspect(const engine::Rect& r, const glm::vec2& spriteSize) {
    // An empty sprite or box has no usable aspect, so the box is returned as it is.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = spriteSize.x / spriteSize.y;
    float w = r.width, h = r.height;
    // A square sprite in a 200 by 100 box: 2 is wider than 1, so the width drops to 100 and the
    // result is moved in by 50.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}
}  // namespace

ImU32 PackColor(const engine::Color& c) {
    // Clamping comes first, so a channel outside 0 to 1 cannot spill into its neighbour's bits.
    // 0.5 becomes 128.
    const auto b = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

void UiPainter::RequireGlyphs(const std::vector<engine::UiDrawItem>& items) {
    for (const engine::UiDrawItem& item : items) {
        if (item.kind != engine::UiDrawKind::Text) continue;
        const auto& text = static_cast<const engine::Text&>(*item.graphic);
        const engine::RichText& parsed = text.Parsed();
        const bool labelBold = text.fontStyle == engine::FontStyle::Bold || text.fontStyle == engine::FontStyle::BoldAndItalic;
        for (const engine::TextRun& run : parsed.runs) {
            if (run.begin >= parsed.plain.size()) continue;
            const std::string_view s(parsed.plain.data() + run.begin, std::min(run.length, parsed.plain.size() - run.begin));
            // Bold is decided per run by the same rule the layout uses; otherwise a character
            // could be baked in one face and looked up in the other.
            atlas_.Require(s, labelBold || run.bold);
        }
    }
}

void UiPainter::Paint(ImDrawList& list, const engine::UiDrawItem* items, std::size_t count, float pixelsPerUnit,
                      const engine::TextMetrics& metrics, std::uint64_t frame, FrameStats& stats) {
    // Edge smoothing one screen pixel wide, whatever a canvas unit measures.
    list._FringeScale = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 1.0f;
    // The atlas also holds a white pixel, so plain shapes and text draw from the same texture.
    // Painters that need another one push it and pop it again.
    list.PushTextureID(atlas_.TextureId());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::UiDrawItem& item = items[i];
        PushClip(list, item);
        switch (item.kind) {
            case engine::UiDrawKind::Image: PaintImage(list, item, pixelsPerUnit, frame); break;
            case engine::UiDrawKind::RawImage: PaintRawImage(list, item, frame); break;
            case engine::UiDrawKind::Text: PaintText(list, item, pixelsPerUnit, metrics); break;
            case engine::UiDrawKind::Particles: PaintParticles(list, item, pixelsPerUnit, frame); break;
        }
        list.PopClipRect();
        ++stats.uiItems;
    }
    list.PopTextureID();
}

// Draws one convex piece given in box coordinates, with `origin` the box's corner on the canvas.
// Plain pieces may take ImGui's smoothed fill; textured ones go through the hand-written fan,
// because the smoothed fill has no per-vertex texture coordinates. `smooth` therefore has no
// effect on them.
void UiPainter::FillPiece(ImDrawList& list, const Polygon& piece, const glm::vec2& origin, const glm::vec2& size, ImU32 color,
                          bool textured, const glm::vec4& uv, bool smooth) {
    const int n = static_cast<int>(piece.size());
    if (n < 3) return;
    if (smooth && !textured) {
        // Flipping y turns the winding over; ImGui's smoothing wants a positive area in
        // its own coordinates, so the points go in backwards.
        points_.resize(piece.size());
        for (int i = 0; i < n; ++i) points_[n - 1 - i] = ToList(origin + piece[i]);
        list.AddConvexPolyFilled(points_.data(), n, color);
        return;
    }
    const ImVec2 white = list._Data->TexUvWhitePixel;
    // The space reserved must match what is written below: a piece of 5 points takes 5 vertices
    // and 9 indices.
    list.PrimReserve((n - 2) * 3, n);
    // Read after the reserve, which can start a new vertex offset and reset the index, and before
    // the writes, which advance it.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (int i = 0; i < n; ++i) {
        ImVec2 t = white;
        if (textured) {
            // Coordinates are fractions of the whole box, not of the piece, so a half-filled image
            // shows half of its picture instead of squeezing it all in.
            const float fx = size.x > 0.0f ? piece[i].x / size.x : 0.0f, fy = size.y > 0.0f ? piece[i].y / size.y : 0.0f;
            t = {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
        }
        list.PrimWriteVtx(ToList(origin + piece[i]), t, color);
    }
    // A fan around the first vertex: (0,1,2), (0,2,3) and so on. This covers the piece correctly
    // because it is convex.
    for (int i = 2; i < n; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i - 1));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    }
}

void UiPainter::PaintImage(ImDrawList& list, const engine::UiDrawItem& item, float pixelsPerUnit, std::uint64_t frame) {
    const auto& img = static_cast<const engine::Image&>(*item.graphic);
    const engine::Sprite* sprite = img.sprite;
    engine::Rect r = item.canvasRect;
    engine::Color color = item.color;
    GLuint texture = 0;
    if (sprite && sprite->texture) {
        texture = textures_.Get(*sprite->texture, frame);
        // A sprite whose texture is not available draws nothing, rather than a plain box in its
        // place.
        if (!texture) return;
    }
    const bool textured = texture != 0;
    // The sprite's own colour tints only the shapes drawn without a texture.
    if (sprite && !textured) color = color * sprite->color;
    // Done before the outline and the fill, so both work on the fitted box.
    if (img.preserveAspect && sprite) r = FitAspect(r, sprite->Size());
    const glm::vec2 size{r.width, r.height};
    if (size.x <= 0.0f || size.y <= 0.0f) return;

    const engine::SpriteShape shape = sprite && !textured ? sprite->shape : engine::SpriteShape::Box;
    glm::vec2 radius{0.0f};
    if (shape == engine::SpriteShape::RoundedBox) {
        if (img.type == engine::ImageType::Sliced) {
            // A sliced sprite keeps its corners' size however large the box.
            const float ppu = sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
            // A corner radius of 16 at 200 pixels per unit gives 8 canvas units.
            radius = glm::vec2(sprite->cornerRadius * kReferencePixelsPerUnit / ppu);
        } else {
            const glm::vec2 px = glm::max(sprite->size, glm::vec2(1.0f));
            // Otherwise the corners stretch with the box, each axis on its own: radius 10 on a 100
            // by 50 sprite shown at 200 by 50 becomes 20 by 10.
            radius = sprite->cornerRadius * size / px;
        }
    }
    ShapeOutline(shape, size, radius, outline_, pixelsPerUnit);
    // Types other than Filled count as full, which makes FilledPieces return the outline uncut.
    const float fill = img.type == engine::ImageType::Filled ? img.VisibleFill() : 1.0f;
    const int n = FilledPieces(outline_, size, img.fillMethod, img.fillOrigin, fill, img.fillClockwise, pieces_);
    const glm::vec4 uv = textured ? SpriteUv(*sprite) : glm::vec4(0.0f);
    const ImU32 packed = PackColor(color);
    if (textured) list.PushTextureID(TexId(texture));
    // Pieces of a partial radial fill meet edge to edge; smoothing would show the seams.
    // A box's straight edges need none, and its smoothing triples its triangles.
    const bool smooth = n == 1 && shape != engine::SpriteShape::Box;
    for (int i = 0; i < n; ++i) FillPiece(list, pieces_[i], {r.x, r.y}, size, packed, textured, uv, smooth);
    if (textured) list.PopTextureID();
}

void UiPainter::PaintRawImage(ImDrawList& list, const engine::UiDrawItem& item, std::uint64_t frame) {
    const auto& raw = static_cast<const engine::RawImage&>(*item.graphic);
    const engine::Rect& r = item.canvasRect;
    // a is the upper-left corner in the draw list and b the lower-right.
    const ImVec2 a = ToList({r.x, r.y + r.height}), b = ToList({r.x + r.width, r.y});
    const ImU32 color = PackColor(item.color);
    GLuint texture = 0;
    // A render texture takes precedence over an ordinary one when both are set.
    if (raw.renderTexture) texture = targets_.ColorTexture(*raw.renderTexture);
    else if (raw.texture) texture = textures_.Get(*raw.texture, frame);
    if (!texture) {
        // Nothing rendered into it yet: nothing to show. No texture at all: a plain box.
        if (!raw.HasTexture()) list.AddRectFilled(a, b, color);
        return;
    }
    const engine::Rect& uv = raw.uvRect;
    list.PushTextureID(TexId(texture));
    list.PrimReserve(6, 4);
    // The upper corner gets the larger v, since uvRect is measured upwards like the canvas.
    list.PrimRectUV(a, b, ImVec2(uv.x, uv.y + uv.height), ImVec2(uv.x + uv.width, uv.y), color);
    list.PopTextureID();
}

void UiPainter::PaintText(ImDrawList& list, const engine::UiDrawItem& item, float pixelsPerUnit,
                          const engine::TextMetrics& metrics) {
    const auto& text = static_cast<const engine::Text&>(*item.graphic);
    const engine::RichText& parsed = text.Parsed();
    if (parsed.plain.empty()) return;
    const engine::Rect& r = item.canvasRect;
    TextStyle style;
    style.fontSize = static_cast<float>(text.fontSize);
    style.alignment = text.alignment;
    style.lineSpacing = text.lineSpacing;
    style.bold = text.fontStyle == engine::FontStyle::Bold || text.fontStyle == engine::FontStyle::BoldAndItalic;
    style.italic = text.fontStyle == engine::FontStyle::Italic || text.fontStyle == engine::FontStyle::BoldAndItalic;
    style.wrap = text.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
    style.truncate = text.verticalOverflow == engine::VerticalWrapMode::Truncate;
    // The regular face's ascent and descent serve bold text too, so both weights sit on the same
    // baseline.
    const FontFace& face = atlas_.Face(false);
    layout_.Build(parsed, style, {r.width, r.height}, metrics, face.AscentEm(), face.DescentEm());

    const float left = r.x, top = -(r.y + r.height);  // the box's upper-left corner in the draw list
    // The outline is four copies of the text shifted to the diagonals, added before the text
    // itself so that they lie beneath it.
    if (const auto* outline = text.gameObject().GetComponent<engine::Outline>(); outline && outline->Enabled()) {
        engine::Color ring = outline->effectColor;
        // Multiplied by the item's alpha so the outline fades together with its label.
        ring.a *= item.color.a;
        const ImU32 packed = PackColor(ring);
        const glm::vec2 d = outline->effectDistance;
        // Draw-list y runs down.
        const ImVec2 offsets[4] = {{d.x, -d.y}, {d.x, d.y}, {-d.x, -d.y}, {-d.x, d.y}};
        if ((packed & IM_COL32_A_MASK) != 0)
            for (const ImVec2& o : offsets)
                for (const PlacedGlyph& g : layout_.Glyphs())
                    atlas_.AddGlyph(list, g.codePoint, g.size, g.bold, g.italic, ImVec2(left + g.x + o.x, top + g.baseline + o.y),
                                    packed, pixelsPerUnit);
    }
    // Starts as an index no real run has, so the first glyph fetches a colour. Glyphs arrive in
    // run order, so later ones fetch again only when the run changes.
    std::uint32_t run = ~0u;
    ImU32 color = 0;
    for (const PlacedGlyph& g : layout_.Glyphs()) {
        if (g.run != run) {
            run = g.run;
            color = PackColor(parsed.runs[run].FinalColor(item.color));
        }
        if ((color & IM_COL32_A_MASK) == 0) continue;
        atlas_.AddGlyph(list, g.codePoint, g.size, g.bold, g.italic, ImVec2(left + g.x, top + g.baseline), color, pixelsPerUnit);
    }
}

void UiPainter::PaintParticles(ImDrawList& list, const engine::UiDrawItem& item, float pixelsPerUnit, std::uint64_t frame) {
    const auto& emitter = static_cast<const engine::UIParticleEmitter&>(*item.graphic);
    if (emitter.Particles().empty()) return;
    const engine::Transform& own = emitter.transform();
    const engine::Transform& root = item.canvas->transform();
    const engine::Sprite* sprite = emitter.sprite;
    // Without an available texture the particles fall back to the sprite's plain shape and colour.
    GLuint texture = sprite && sprite->texture ? textures_.Get(*sprite->texture, frame) : 0;
    engine::Color base = item.color;
    if (sprite && !texture) base = base * sprite->color;
    const engine::SpriteShape shape = sprite && !texture ? sprite->shape : engine::SpriteShape::Box;
    // Emitter units to canvas units, from how one unit across comes out.
    const glm::vec3 o = root.InverseTransformPoint(own.TransformPoint(glm::vec3(0.0f)));
    // Measures the emitter's x axis after the trip through world space into canvas space.
    // Subtracting the mapped origin removes the offset, so an emitter scaled by 2 within its
    // canvas gives 2. This one factor scales particle sizes on both axes.
    const float unit = glm::length(glm::vec2(root.InverseTransformPoint(own.TransformPoint({1.0f, 0.0f, 0.0f})) - o));
    const glm::vec4 uv = texture ? SpriteUv(*sprite) : glm::vec4(0.0f);
    if (texture) list.PushTextureID(TexId(texture));
    for (const engine::UIParticleEmitter::Particle& p : emitter.Particles()) {
        // Falls from 1 at birth to 0 at the end and scales the alpha: age 1.5 of 2 leaves 0.25. A
        // particle with no lifetime counts as finished and is skipped.
        const float life = p.lifetime > 0.0f ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        if (life <= 0.0f) continue;
        // Positions go through the full transform, so they follow the emitter's rotation, while
        // each particle's shape stays upright.
        const glm::vec2 at = glm::vec2(root.InverseTransformPoint(own.TransformPoint(glm::vec3(p.position, 0.0f))));
        const glm::vec2 size(p.size * unit);
        engine::Color c = base;
        c.a *= life;
        ShapeOutline(shape, size, size * 0.25f, outline_, pixelsPerUnit);
        // The position is the particle's centre, so half the size is taken off to get the corner
        // FillPiece expects.
        FillPiece(list, outline_, at - size * 0.5f, size, PackColor(c), texture != 0, uv, true);
    }
    if (texture) list.PopTextureID();
}

}  // namespace desktop
