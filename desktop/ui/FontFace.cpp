/*
 * Reads a font file into memory, has stb_truetype parse it, and turns its metrics from font units
 * into ems. Load either returns a complete face or logs and returns null, so the lookups need no
 * checks of their own. FontTextMetrics scales those em values by the font size for layout.
 */
#include "desktop/ui/FontFace.h"

#include <stb_truetype.h>

#include <fstream>

#include "engine/core/Log.h"

namespace desktop {

struct FontFace::Info {
    stbtt_fontinfo font;
};

// Defined here because destroying the unique_ptr needs the complete Info type.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("[Font] cannot read " + path);
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace());
    face->path_ = path;
    // Sized up front: a font file is megabytes, and growing a buffer to it leaves holes.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        face->data_.resize(static_cast<std::size_t>(size));
        // A failed read leaves the buffer empty, which the offset check below turns into the same
        // error as a bad font.
        if (!in.read(reinterpret_cast<char*>(face->data_.data()), size)) face->data_.clear();
    }
    face->info_ = std::make_unique<Info>();
    const int offset = face->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
    // stb_truetype keeps a pointer into data_ rather than a copy, so the buffer must not be
    // resized or replaced after this.
    if (offset < 0 || !stbtt_InitFont(&face->info_->font, face->data_.data(), offset)) {
        engine::Log::Warning("[Font] not a TrueType font: " + path);
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info_->font, &ascent, &descent, &gap);
    face->unitsToEm_ = stbtt_ScaleForMappingEmToPixels(&face->info_->font, 1.0f);
    face->ascent_ = static_cast<float>(ascent) * face->unitsToEm_;
    // Fonts store descent as a negative number below the baseline; the sign is flipped here.
    face->descent_ = static_cast<float>(-descent) * face->unitsToEm_;
    face->lineGap_ = static_cast<float>(gap) * face->unitsToEm_;
    if (face->HeightPerEm() <= 0.0f) {
        engine::Log::Warning("[Font] font has no height: " + path);
        return nullptr;
    }
    face->advanceCache_.assign(0x10000, -1.0f);
    return face;
}

bool FontFace::HasGlyph(char32_t c) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c)) != 0;
}

float FontFace::AdvanceEm(char32_t c) const {
    if (c == '\n' || c == '\r') return 0.0f;
    if (c < advanceCache_.size() && advanceCache_[c] >= 0.0f) return advanceCache_[c];
    int glyph = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c));
    // Glyph 0 means the font has no such character. The width of '?' is then cached under the
    // original code point.
    if (glyph == 0) glyph = stbtt_FindGlyphIndex(&info_->font, '?');
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
    const float em = static_cast<float>(advance) * unitsToEm_;
    if (c < advanceCache_.size()) advanceCache_[c] = em;
    return em;
}

float FontTextMetrics::Advance(char32_t c, float fontSize, bool bold) const {
    return (bold ? *bold_ : *regular_).AdvanceEm(c) * fontSize;
}

// Taken from the regular face even for bold text, so mixing weights does not change the line
// spacing.
float FontTextMetrics::LineHeight(float fontSize) const { return regular_->LineHeightEm() * fontSize; }

}  // namespace desktop
