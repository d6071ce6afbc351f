/*
 * Measures a label's width and height for layout, from its text with the tags taken out. Both
 * preferred sizes go through MeasureLines, which takes styled runs from the Parsed cache and glyph
 * sizes from Metrics, then adds up lines character by character. Width passes an infinite wrap
 * width, so lines end at newlines alone; height passes the box's width when wrapping is on.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text)

void Text::Declare(FieldList<Text>& f) {
    f.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment).Range(TextAnchor::UpperLeft, TextAnchor::LowerRight)
        .Field("richText", &Text::richText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("fontStyle", &Text::fontStyle).Range(FontStyle::Normal, FontStyle::BoldAndItalic)
        .Field("horizontalOverflow", &Text::horizontalOverflow).Range(HorizontalWrapMode::Wrap, HorizontalWrapMode::Overflow)
        .Field("verticalOverflow", &Text::verticalOverflow).Range(VerticalWrapMode::Truncate, VerticalWrapMode::Overflow);
}

std::size_t Text::LengthUtf16() const { return utf8::LengthUtf16(text); }

// Compares contents because `text` and `richText` are public fields that change without notice. A
// new parse overwrites parsed_, so a reference from an earlier call then shows the new result.
const RichText& Text::Parsed() const {
    if (!parsedValid_ || parsedRich_ != richText || parsedSource_ != text) {
        RichText::Parse(text, richText, parsed_);
        parsedSource_ = text;
        parsedRich_ = richText;
        parsedValid_ = true;
    }
    return parsed_;
}

const TextMetrics& Text::Metrics() const {
    static const TextMetrics fallback;
    const CanvasSystem* cs = scene().FindSystem<CanvasSystem>();
    return cs ? cs->Metrics() : fallback;
}

Text::Measure Text::MeasureLines(float wrapWidth) const {
    const RichText& rt = Parsed();
    const TextMetrics& m = Metrics();
    const bool labelBold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    float widest = 0.0f, line = 0.0f, sinceSpace = 0.0f, lineEm = 0.0f;
    bool lineHasSpace = false;
    float height = 0.0f;
    // A line with no characters has lineEm 0 and takes the label's fontSize, so blank lines keep
    // their height.
    auto endLine = [&] {
        widest = std::max(widest, line);
        height += m.LineHeight(lineEm > 0.0f ? lineEm : static_cast<float>(fontSize)) * lineSpacing;
        line = sinceSpace = lineEm = 0.0f;
        lineHasSpace = false;
    };
    for (const TextRun& run : rt.runs) {
        const float size = static_cast<float>(run.size > 0 ? run.size : fontSize);
        const std::string_view s(rt.plain.data() + run.begin, run.length);
        for (std::size_t pos = 0; pos < s.size();) {
            const char32_t cp = utf8::Next(s, pos);
            if (cp == '\n') {
                endLine();
                continue;
            }
            const float adv = m.Advance(cp, size, labelBold || run.bold);
            // Wrap at the last space when there is one, else before this character.
            if (line + adv > wrapWidth && line > 0.0f) {
                // At size 20 with the default metrics and a width of 50, "aaa bbb" reaches 46
                // after the first b, and the next b would make 56. The line closes at 36, space
                // included, and the carried 10 starts the next one.
                if (lineHasSpace) {
                    const float carried = sinceSpace;
                    line -= carried;
                    endLine();
                    line = sinceSpace = carried;
                } else {
                    endLine();
                }
            }
            lineEm = std::max(lineEm, size);
            line += adv;
            if (cp == ' ') {
                lineHasSpace = true;
                sinceSpace = 0.0f;
            } else {
                sinceSpace += adv;
            }
        }
    }
    // Closes the last open line. "a\n" counts as two lines: the newline ends the first and an
    // empty one follows.
    if (line > 0.0f || height == 0.0f || (!rt.plain.empty() && rt.plain.back() == '\n')) endLine();
    if (rt.plain.empty()) return {0.0f, 0.0f};
    return {widest, height};
}

float Text::PreferredWidth() const { return MeasureLines(std::numeric_limits<float>::infinity()).width; }

float Text::PreferredHeight() const {
    float wrap = std::numeric_limits<float>::infinity();
    // A negative box width wraps as 0; a label with no RectTransform is measured unwrapped.
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (const RectTransform* rt = rectTransform()) wrap = std::max(rt->Size().x, 0.0f);
    return MeasureLines(wrap).height;
}

}  // namespace engine
