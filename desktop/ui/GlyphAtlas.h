#pragma once
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "desktop/ui/FontFace.h"

namespace desktop {

// The UI's glyphs in a Dear ImGui font atlas, regular and bold faces at a few raster
// sizes. Hangul alone has eleven thousand syllables, too many to bake up front, so
// the atlas starts with Latin and grows: labels ask for their characters before a
// frame is painted, and the atlas is rebuilt once when any is new.
class GlyphAtlas {
public:
    GlyphAtlas(std::shared_ptr<const FontFace> regular, std::shared_ptr<const FontFace> bold);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Marks the characters of `utf8` as needed.
    void Require(std::string_view utf8, bool bold);
    // Rebuilds the atlas and its texture when something new was required; returns
    // whether it did. Call before painting a frame, never between painting and drawing.
    bool Prepare();
    bool Ok() const { return texture_ != 0; }
    int Rebuilds() const { return rebuilds_; }
    bool Has(char32_t codePoint, bool bold) const;

    ImTextureID TextureId() const { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)); }
    ImDrawListSharedData* SharedData() { return &shared_; }
    const FontFace& Face(bool bold) const { return bold ? *bold_ : *regular_; }

    // Adds one glyph quad: `baseline` is the pen on the baseline in draw-list units
    // (y down), `em` the font size in those units, `pixelsPerUnit` how large a unit
    // shows, which picks the raster size. Spaces and controls add nothing.
    void AddGlyph(ImDrawList& list, char32_t codePoint, float em, bool bold, bool italic, ImVec2 baseline, ImU32 color,
                  float pixelsPerUnit) const;

private:
    static constexpr std::array<float, 3> kRasterEms = {18.0f, 36.0f, 72.0f};  // pixels per em
    void Build();

    std::shared_ptr<const FontFace> regular_, bold_;
    ImFontAtlas atlas_;
    std::array<std::array<ImFont*, kRasterEms.size()>, 2> fonts_{};
    std::array<std::vector<bool>, 2> wanted_;  // basic plane, per style
    std::array<ImVector<ImWchar>, 2> ranges_;
    bool dirty_ = true;
    int rebuilds_ = 0;
    GLuint texture_ = 0;
    ImDrawListSharedData shared_;
};

}  // namespace desktop
