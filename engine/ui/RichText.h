#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One stretch of a label drawn with the same style.
struct TextRun {
    std::size_t begin = 0;   // byte offset into RichText::plain
    std::size_t length = 0;  // bytes
    bool hasColor = false;   // a <color> tag is open over this run
    Color color;             // that tag's colour
    bool bold = false;
    bool italic = false;
    int size = 0;            // from <size=N>; 0 means the label's own font size

    // The colour to draw with: the tag's red, green and blue with its alpha times the
    // label's, so fading the label fades coloured words too; else the label's colour.
    Color FinalColor(const Color& labelColor) const {
        return hasColor ? Color{color.r, color.g, color.b, color.a * labelColor.a} : labelColor;
    }
};

// A label's text with its style tags taken out: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=red> (a fixed table of names), <b>, <i>, <size=N> and their closing tags.
// A tag left open runs to the end of the text. Anything that is not a well-formed
// tag, and a closing tag with nothing of its kind open, stays in the text as written.
struct RichText {
    std::string plain;
    std::vector<TextRun> runs;

    // Reuses out's buffers. With richText false the whole text is one plain run.
    static void Parse(std::string_view source, bool richText, RichText& out);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name, optionally quoted.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
