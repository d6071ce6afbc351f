#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TextMetrics.h"

namespace desktop {

// One TrueType font file read into memory, with the numbers layout needs in ems
// (advances, ascent, descent, line gap). Both the glyph atlas and the text metrics
// installed in the scene read the same face, so layout and drawing agree.
class FontFace {
public:
    // Null when the file cannot be read or is not a font; the reason is logged.
    static std::shared_ptr<FontFace> Load(const std::string& path);
    ~FontFace();

    const std::vector<unsigned char>& Data() const { return data_; }
    const std::string& Path() const { return path_; }
    bool HasGlyph(char32_t codePoint) const;
    // Advance in ems; a code point the font lacks advances as '?' does (what is drawn).
    float AdvanceEm(char32_t codePoint) const;
    float AscentEm() const { return ascent_; }    // above the baseline, positive
    float DescentEm() const { return descent_; }  // below the baseline, positive
    float LineHeightEm() const { return ascent_ + descent_ + lineGap_; }
    // Font height (ascent + descent) per em: the atlas rasterizes by height, layout by em.
    float HeightPerEm() const { return ascent_ + descent_; }

private:
    FontFace() = default;
    struct Info;
    std::string path_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Info> info_;
    float ascent_ = 0.8f, descent_ = 0.2f, lineGap_ = 0.0f;
    float unitsToEm_ = 0.001f;
    mutable std::vector<float> advanceCache_;  // basic plane, negative = not looked up yet
};

// Label metrics from the drawn font, for CanvasSystem::SetTextMetrics.
class FontTextMetrics : public engine::TextMetrics {
public:
    FontTextMetrics(std::shared_ptr<const FontFace> regular, std::shared_ptr<const FontFace> bold)
        : regular_(std::move(regular)), bold_(bold ? std::move(bold) : regular_) {}
    float Advance(char32_t codePoint, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override;

private:
    std::shared_ptr<const FontFace> regular_, bold_;
};

}  // namespace desktop
