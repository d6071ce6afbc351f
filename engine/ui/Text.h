#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class TextMetrics;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label. `text` is UTF-8 and keeps its style tags (<color=...>, <b>, <i>, <size=N>);
// with richText on they are parsed into runs for drawing (see RichText), an unclosed
// tag running to the end. Lengths count the text as stored, tags included.
class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text, Graphic)
public:
    static void Declare(FieldList<Text>& f);

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // In UTF-16 code units: a Hangul syllable counts 1, an emoji outside the basic plane 2.
    std::size_t LengthUtf16() const;
    // The text without its tags and the styled runs over it; parsed again only after
    // `text` or `richText` changed.
    const RichText& Parsed() const;
    const std::string& DisplayText() const { return Parsed().plain; }
    const std::vector<TextRun>& Runs() const { return Parsed().runs; }

    // Width of the widest line, unwrapped; height of the lines wrapped to the box's
    // width (with Wrap), from the scene's text metrics.
    float PreferredWidth() const;
    float PreferredHeight() const;

    float MinSize(int) const override { return 0.0f; }
    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

private:
    struct Measure {
        float width = 0.0f;
        float height = 0.0f;
    };
    Measure MeasureLines(float wrapWidth) const;
    const TextMetrics& Metrics() const;

    mutable RichText parsed_;
    mutable std::string parsedSource_;
    mutable bool parsedRich_ = true;
    mutable bool parsedValid_ = false;
};

}  // namespace engine
