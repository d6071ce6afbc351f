#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiTypes.h"

namespace desktop {

struct TextStyle {
    float fontSize = 14.0f;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool bold = false;
    bool italic = false;
    bool wrap = true;      // HorizontalWrapMode::Wrap
    bool truncate = true;  // VerticalWrapMode::Truncate
};

// One visible character: x from the box's left edge and the baseline measured down
// from its top edge, in the label's units.
struct PlacedGlyph {
    char32_t codePoint = 0;
    float x = 0.0f;
    float baseline = 0.0f;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    std::uint32_t run = 0;  // index into RichText::runs, for the colour
};

// Lays a label's runs out in its box the way Text measures them (wrapping at the last
// space of a line, or before the character that does not fit when there is none),
// then aligns each line and the block by the label's anchor. With truncation, lines
// below the box are dropped; the first line always stays, so a box a little too small
// for its text still shows it.
class TextLayout {
public:
    void Build(const engine::RichText& text, const TextStyle& style, const glm::vec2& box, const engine::TextMetrics& metrics,
               float ascentEm, float descentEm);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Of the lines kept: the widest (trailing spaces left out) and their total height.
    float Width() const { return width_; }
    float Height() const { return height_; }

private:
    struct Pending {
        char32_t codePoint;
        float advance;
        float size;
        bool bold, italic;
        std::uint32_t run;
    };
    struct Line {
        std::size_t begin, end;  // into pending_
        float height;
        float em;
    };
    void CloseLine(std::size_t begin, std::size_t end, float fallbackEm, const TextStyle& style,
                   const engine::TextMetrics& metrics);

    std::vector<Pending> pending_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace desktop
