#include "desktop/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace desktop {

GlyphAtlas::GlyphAtlas(std::shared_ptr<const FontFace> regular, std::shared_ptr<const FontFace> bold)
    : regular_(std::move(regular)), bold_(bold ? std::move(bold) : regular_) {
    for (auto& w : wanted_) {
        w.assign(0x10000, false);
        for (char32_t c = 0x20; c < 0x7F; ++c) w[c] = true;  // every label's digits and Latin
        for (char32_t c = 0xA0; c < 0x100; ++c) w[c] = true;
    }
    shared_.SetCircleTessellationMaxError(0.3f);
    shared_.CurveTessellationTol = 1.25f;
    Prepare();
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Require(std::string_view utf8, bool bold) {
    std::vector<bool>& wanted = wanted_[bold ? 1 : 0];
    const FontFace& face = Face(bold);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = engine::utf8::Next(utf8, pos);
        // Characters beyond the basic plane, and ones the font lacks, draw as '?'.
        if (c >= wanted.size() || wanted[c] || c < 0x20) continue;
        wanted[c] = true;
        if (face.HasGlyph(c)) dirty_ = true;
    }
}

bool GlyphAtlas::Has(char32_t c, bool bold) const {
    const ImFont* f = fonts_[bold ? 1 : 0][0];
    return f && c < 0x10000 && f->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

bool GlyphAtlas::Prepare() {
    if (!dirty_) return false;
    Build();
    dirty_ = false;
    return true;
}

void GlyphAtlas::Build() {
    atlas_.Clear();
    atlas_.TexDesiredWidth = 4096;
    for (int style = 0; style < 2; ++style) {
        ImFontGlyphRangesBuilder builder;
        const std::vector<bool>& wanted = wanted_[style];
        for (std::size_t c = 0; c < wanted.size(); ++c)
            if (wanted[c]) builder.AddChar(static_cast<ImWchar>(c));
        ranges_[style].clear();
        builder.BuildRanges(&ranges_[style]);
        const FontFace& face = Face(style == 1);
        for (std::size_t s = 0; s < kRasterEms.size(); ++s) {
            ImFontConfig cfg;
            // The face keeps the bytes; ImGui only reads them while building.
            cfg.FontData = const_cast<unsigned char*>(face.Data().data());
            cfg.FontDataSize = static_cast<int>(face.Data().size());
            cfg.FontDataOwnedByAtlas = false;
            cfg.SizePixels = kRasterEms[s] * face.HeightPerEm();
            cfg.OversampleH = s + 1 < kRasterEms.size() ? 2 : 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = false;
            cfg.GlyphRanges = ranges_[style].Data;
            fonts_[style][s] = atlas_.AddFont(&cfg);
        }
    }
    if (!atlas_.Build()) {
        engine::Log::Error("[Font] the glyph atlas could not be built; labels are not drawn");
        fonts_ = {};
        return;
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas_.GetTexDataAsAlpha8(&pixels, &w, &h);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (w > maxSize || h > maxSize) {
        engine::Log::Error("[Font] the glyph atlas outgrew the largest texture; labels are not drawn");
        fonts_ = {};
        return;
    }
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // One channel of coverage, read as white with that alpha like any RGBA image.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlas_.ClearTexData();
    // The atlas keeps a copy of the whole font file for every face and size it was
    // given (tens of megabytes); the baked glyphs are all that drawing needs.
    atlas_.ClearInputData();
    // Those copies are freed in the middle of the heap, where the allocator would keep
    // them resident for good.
    malloc_trim(0);
    atlas_.SetTexID(TextureId());

    shared_.Font = fonts_[0][1];
    shared_.FontSize = fonts_[0][1]->FontSize;
    shared_.TexUvWhitePixel = atlas_.TexUvWhitePixel;
    shared_.TexUvLines = atlas_.TexUvLines;
    shared_.InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
    if (!(atlas_.Flags & ImFontAtlasFlags_NoBakedLines)) shared_.InitialFlags |= ImDrawListFlags_AntiAliasedLinesUseTex;
    ++rebuilds_;
}

void GlyphAtlas::AddGlyph(ImDrawList& list, char32_t c, float em, bool bold, bool italic, ImVec2 baseline, ImU32 color,
                          float pixelsPerUnit) const {
    if (c <= 0x20 || c == 0x7F || c == 0xA0 || em <= 0.0f) return;
    const auto& sizes = fonts_[bold ? 1 : 0];
    if (!sizes[0]) return;
    // The smallest raster that is not much smaller than what shows; scaling down
    // from a larger one keeps edges soft rather than blocky.
    const float shownEm = em * pixelsPerUnit;
    std::size_t pick = kRasterEms.size() - 1;
    for (std::size_t s = 0; s < kRasterEms.size(); ++s)
        if (kRasterEms[s] >= shownEm * 0.85f) {
            pick = s;
            break;
        }
    const ImFont* font = sizes[pick];
    const ImFontGlyph* g = font->FindGlyph(c < 0x10000 ? static_cast<ImWchar>(c) : static_cast<ImWchar>('?'));
    if (!g || !g->Visible) return;
    const float scale = em * Face(bold).HeightPerEm() / font->FontSize;
    // ImGui places glyphs below a line top whose baseline is the rounded ascent.
    const float top = baseline.y - std::round(font->Ascent) * scale;
    const ImVec2 a{baseline.x + g->X0 * scale, top + g->Y0 * scale};
    const ImVec2 b{baseline.x + g->X1 * scale, top + g->Y1 * scale};
    list.PrimReserve(6, 4);
    list.PrimRectUV(a, b, ImVec2(g->U0, g->V0), ImVec2(g->U1, g->V1), color);
    if (italic) {
        ImDrawVert* v = list._VtxWritePtr - 4;
        for (int i = 0; i < 4; ++i) v[i].pos.x += (baseline.y - v[i].pos.y) * 0.2f;
    }
}

}  // namespace desktop
