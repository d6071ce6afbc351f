/*
 * Checks where the text layout breaks lines and places glyphs, using fixed metrics so that the
 * expected positions can be worked out by hand. A source string is parsed into rich text, then
 * built into a layout from a style, a box, the metrics and the ascent and descent. Most tests read
 * the resulting glyphs, line count or height; the last compares the height with what the engine's
 * Text component reports for the same string.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/ui/TextLayout.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using desktop::TextLayout;
using desktop::TextStyle;
using engine::TextAnchor;

namespace {

// The engine's built-in estimate: Latin half an em, a space 0.3, lines 1.15 em apart.
const engine::TextMetrics kMetrics;
// Fractions of the font size: at size 10 a glyph reaches 8 above its baseline and 2 below.
constexpr float kAscent = 0.8f, kDescent = 0.2f;

// Spaces produce no glyph, so they are absent from the result, and an empty line leaves no extra
// '|'. Tests that care about empty lines must check LineCount as well.
std::string Lines(const TextLayout& layout) {
    // The glyphs line by line, '|' between lines, from their baselines.
    std::string out;
    // A negative value means no glyph has been seen yet, which keeps a separator from being put
    // before the first line.
    float baseline = -1.0f;
    for (const auto& g : layout.Glyphs()) {
        if (baseline >= 0.0f && g.baseline != baseline) out += '|';
        baseline = g.baseline;
        // The narrowing is fine for the ASCII samples compared here; other code points would not
        // survive it.
        out += static_cast<char>(g.codePoint);
    }
    return out;
}

TextLayout Lay(const std::string& source, TextStyle style, glm::vec2 box) {
    engine::RichText text;
    engine::RichText::Parse(source, true, text);
    TextLayout layout;
    layout.Build(text, style, box, kMetrics, kAscent, kDescent);
    return layout;
}

// At size 10 a letter is 5 wide and a space 3. "ab cd" needs 23, more than 20, so it breaks at the
// space. "abcdef" in 12 fits two letters (10) but not three (15). "ab cdef" in 24 runs out at the
// "e" (28), and the whole word moves down since its 20 fits a line of its own.
TEST(TextLayout, BreaksLinesAsTextMeasuresThem) {
    TextStyle s;
    s.fontSize = 10.0f;
    const struct {
        const char* name;
        const char* text;
        float width;
        bool wrap;
        const char* lines;
    } cases[] = {
        {"at the last space", "ab cd", 20.0f, true, "ab|cd"},
        {"before the character that does not fit", "abcdef", 12.0f, true, "ab|cd|ef"},
        {"a word carried whole to the next line", "ab cdef", 24.0f, true, "ab|cdef"},
        {"no wrapping when overflowing", "ab cd ef", 5.0f, false, "abcdef"},
        {"newlines, an empty line kept", "a\n\nb", 100.0f, true, "a|b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.wrap = c.wrap;
        s.truncate = false;
        const TextLayout layout = Lay(c.text, s, {c.width, 100.0f});
        EXPECT_EQ(Lines(layout), c.lines);
    }
    s.wrap = true;
    // Lines shows "a|b" with or without the blank line in between, so the count is what proves it
    // was kept.
    EXPECT_EQ(Lay("a\n\nb", s, {100.0f, 100.0f}).LineCount(), 3);
}

TEST(TextLayout, AlignsLinesAndTheBlockByTheAnchor) {
    TextStyle s;
    s.fontSize = 10.0f;
    const float line = 11.5f;  // 1.15 em
    // Baseline of a line sits at the middle of its height plus half the glyph height.
    const float baselineInLine = (line - 10.0f) * 0.5f + 8.0f;
    const struct {
        TextAnchor anchor;
        float x, baseline;
    } cases[] = {
        {TextAnchor::UpperLeft, 0.0f, baselineInLine},
        {TextAnchor::MiddleCenter, 45.0f, (100.0f - line) * 0.5f + baselineInLine},
        {TextAnchor::LowerRight, 90.0f, 100.0f - line + baselineInLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        s.alignment = c.anchor;
        const TextLayout layout = Lay("ab", s, {100.0f, 100.0f});
        ASSERT_EQ(layout.Glyphs().size(), 2u);
        EXPECT_FLOAT_EQ(layout.Glyphs()[0].x, c.x);
        EXPECT_FLOAT_EQ(layout.Glyphs()[1].x, c.x + 5.0f);
        EXPECT_FLOAT_EQ(layout.Glyphs()[0].baseline, c.baseline);
    }
    // A wrapped line's trailing space does not push a centred line off centre.
    s.alignment = TextAnchor::UpperCenter;
    // The first line is "ab", 10 wide in 20, so it starts at 5. Counting the space would make it
    // 13 wide and start it at 3.5.
    const TextLayout wrapped = Lay("ab cd", s, {20.0f, 100.0f});
    EXPECT_FLOAT_EQ(wrapped.Glyphs()[0].x, 5.0f);
}

TEST(TextLayout, TruncationDropsLinesBelowTheBoxButNeverTheFirst) {
    TextStyle s;
    s.fontSize = 10.0f;
    // The default style truncates. Two lines take 23 of the 25 available and a third would need
    // 34.5. In the next case even one line (11.5) exceeds the box of 5, yet it is kept so that the
    // label does not vanish.
    EXPECT_EQ(Lay("a\nb\nc", s, {100.0f, 25.0f}).LineCount(), 2);
    EXPECT_EQ(Lay("a\nb\nc", s, {100.0f, 5.0f}).LineCount(), 1);
    s.truncate = false;
    EXPECT_EQ(Lay("a\nb\nc", s, {100.0f, 5.0f}).LineCount(), 3);
}

TEST(TextLayout, RunsKeepTheirSizeStyleAndIndex) {
    TextStyle s;
    s.fontSize = 10.0f;
    const TextLayout layout = Lay("<size=20>A</size><b>b</b><color=red>c</color>", s, {200.0f, 100.0f});
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[0].size, 20.0f);
    EXPECT_EQ(layout.Glyphs()[1].size, 10.0f);
    EXPECT_TRUE(layout.Glyphs()[1].bold);
    // Only the colour differs between "b" and "c" besides the bold, and the run index is how a
    // glyph leads back to its run.
    EXPECT_NE(layout.Glyphs()[2].run, layout.Glyphs()[1].run);
    // The larger run sets the line's height, and the line's glyphs share one baseline.
    EXPECT_FLOAT_EQ(layout.Height(), 23.0f);
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].baseline, layout.Glyphs()[2].baseline);
    EXPECT_FLOAT_EQ(layout.Glyphs()[1].x, 10.0f);
}

// Layout (what the label's box was sized by) and drawing must agree, or wrapped
// labels overflow their boxes.
TEST(TextLayout, HeightMatchesTheLabelsPreferredHeight) {
    engine::Scene scene;
    auto* o = scene.CreateObject("Label");
    auto* rt = o->AddComponent<engine::RectTransform>();
    auto* text = o->AddComponent<engine::Text>();
    // Must equal the TextStyle size used in the loop, or the two heights would differ for reasons
    // unrelated to wrapping.
    text->fontSize = 20;
    for (const char* sample : {"Coins 12.5K", "a longer label that wraps over several lines", "테이블을 구입하세요 지금",
                               "<size=30>Big</size> and small", "ends with a newline\n"}) {
        for (float width : {60.0f, 150.0f, 400.0f}) {
            SCOPED_TRACE(std::string(sample) + " in " + std::to_string(width));
            // The component and the direct Build get the same width, since it decides where lines
            // wrap and so how many there are.
            rt->SetSizeDelta({width, 50.0f});
            text->text = sample;
            TextStyle s;
            s.fontSize = 20.0f;
            // The box is 50 high and a line at size 20 takes 23, so truncating would drop a third
            // line from the layout's height, while the preferred height counts the whole text.
            s.truncate = false;
            engine::RichText parsed;
            engine::RichText::Parse(sample, true, parsed);
            TextLayout layout;
            layout.Build(parsed, s, {width, 50.0f}, kMetrics, kAscent, kDescent);
            EXPECT_NEAR(layout.Height(), text->PreferredHeight(), 1e-3f);
        }
    }
}

}  // namespace
