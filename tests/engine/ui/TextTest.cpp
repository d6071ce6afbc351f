/*
 * Checks how label text is measured, split into styled runs and cut at character boundaries.
 * Parsing turns a tagged source into a plain string plus runs that mark byte ranges in it, and a
 * label does the same on demand when its text is read. Lengths are counted in UTF-16 units
 * although the text is stored as UTF-8, so several cases mix one-byte, three-byte and four-byte
 * characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using namespace engine;

TEST(TextTest, LengthCountsUtf16UnitsOfTheStoredText) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t units;
    };
    // The mixed case adds two syllables, two units for the emoji and two ASCII characters to make
    // 6. The tagged one is 6 + 13 + 4 = 23, the tag included. In the malformed one, 0xff can start
    // no character and 0xc3 lacks the byte that should follow it, so each stands alone.
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "Not Enough Burger Makers", 24},
        {"Korean syllables count one each", "햄버거 생산기가 부족합니다", 14},
        {"an emoji outside the basic plane counts two", "🍔", 2},
        {"mixed", "버거🍔x2", 6},
        {"tags are part of the text", "Speed <color=green>30%+", 23},
        {"each malformed byte counts one", std::string("a\xff\xc3"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* o = scene.CreateObject("Label");
        o->AddComponent<RectTransform>();
        auto* text = o->AddComponent<Text>();
        text->text = c.text;
        EXPECT_EQ(text->LengthUtf16(), c.units);
    }
    // The toast fades after (characters / 2.5) seconds: 24 and 14 units.
    EXPECT_FLOAT_EQ(static_cast<float>(utf8::LengthUtf16("Not Enough Burger Makers")) / 2.5f, 9.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(utf8::LengthUtf16("햄버거 생산기가 부족합니다")) / 2.5f, 5.6f);
}

namespace {

// The colour means something only when hasColor is true; otherwise it is left at its default and
// not compared.
struct RunSpec {
    std::string text;
    bool hasColor;
    Color color;
};

// Begin and length are byte offsets into the plain text, not into the tagged source. Each piece is
// copied out, so the result stays valid after the parsed text is gone.
std::vector<RunSpec> Describe(const RichText& r) {
    std::vector<RunSpec> out;
    for (const TextRun& run : r.runs) out.push_back({r.plain.substr(run.begin, run.length), run.hasColor, run.color});
    return out;
}

void ExpectRuns(const std::string& source, const std::string& plain, const std::vector<RunSpec>& expected) {
    SCOPED_TRACE(source);
    RichText r;
    RichText::Parse(source, true, r);
    EXPECT_EQ(r.plain, plain);
    const auto got = Describe(r);
    // A differing count must stop the helper here, since the loop indexes both lists by the same
    // number.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].text, expected[i].text);
        EXPECT_EQ(got[i].hasColor, expected[i].hasColor);
        if (expected[i].hasColor) {
            EXPECT_NEAR(got[i].color.r, expected[i].color.r, 1e-3f);
            EXPECT_NEAR(got[i].color.g, expected[i].color.g, 1e-3f);
            EXPECT_NEAR(got[i].color.b, expected[i].color.b, 1e-3f);
            EXPECT_NEAR(got[i].color.a, expected[i].color.a, 1e-3f);
        }
    }
}

// The colour name green stands for half-bright green, 128 of 255, and not for the full channel.
const Color kGreen{0.0f, 128.0f / 255.0f, 0.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

TEST(TextTest, RichTextColourTagsBecomeRuns) {
    // The vehicle effect line opens its colour and never closes it.
    ExpectRuns("Speed <color=green>30%+", "Speed 30%+", {{"Speed ", false, {}}, {"30%+", true, kGreen}});
    // The first run is 7 bytes long, two syllables of three bytes and a space, so offsets counted
    // in characters would cut it wrongly.
    ExpectRuns("속도 <color=green>30% 증가", "속도 30% 증가", {{"속도 ", false, {}}, {"30% 증가", true, kGreen}});
    // Six hex digits leave the colour opaque; with eight, the last pair is the alpha, and 80 in
    // hex is 128 of 255.
    ExpectRuns("<color=#FF0000>A</color>B<color=#00ff0080>C</color>", "ABC",
               {{"A", true, kRed}, {"B", false, {}}, {"C", true, {0, 1, 0, 128.0f / 255.0f}}});
    // Nested: the inner colour, then the outer one again.
    ExpectRuns("<color=red>a<color=#0000ff>b</color>c</color>", "abc",
               {{"a", true, kRed}, {"b", true, {0, 0, 1, 1}}, {"c", true, kRed}});
    // Not tags: shown as written.
    ExpectRuns("1 < 2 </color> <color=nope>x", "1 < 2 </color> <color=nope>x", {{"1 < 2 </color> <color=nope>x", false, {}}});
    // A new run starts where the bold or size style changes too, so three pieces come out although
    // none has a colour.
    ExpectRuns("<b>bold</b> <size=30>big", "bold big", {{"bold", false, {}}, {" ", false, {}}, {"big", false, {}}});
}

TEST(TextTest, StylesAndPlainText) {
    RichText r;
    RichText::Parse("<b>B</b><i>I</i><size=30>S", true, r);
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_TRUE(r.runs[0].bold);
    EXPECT_TRUE(r.runs[1].italic);
    EXPECT_EQ(r.runs[2].size, 30);
    // With rich text off the tags are text.
    RichText::Parse("<color=red>x", false, r);
    // The same object is parsed into twice, so the three runs of the first parse must be gone.
    EXPECT_EQ(r.plain, "<color=red>x");
    ASSERT_EQ(r.runs.size(), 1u);
    // A run's colour keeps the label's alpha, so fading the label fades coloured words.
    TextRun green;
    green.hasColor = true;
    green.color = kGreen;
    EXPECT_FLOAT_EQ(green.FinalColor({1, 1, 1, 0.5f}).a, 0.5f);
    EXPECT_FLOAT_EQ(green.FinalColor({1, 1, 1, 0.5f}).g, kGreen.g);
}

TEST(TextTest, TheLabelParsesAgainWhenItsTextChanges) {
    Scene scene;
    GameObject* o = scene.CreateObject("Label");
    o->AddComponent<RectTransform>();
    auto* text = o->AddComponent<Text>();
    text->text = "<color=red>1</color>";
    EXPECT_EQ(text->DisplayText(), "1");
    text->text = "<color=red>22";
    // The text is a plain field with no setter, so the label has to notice the change when it is
    // next read; no tick comes between.
    EXPECT_EQ(text->DisplayText(), "22");
    ASSERT_EQ(text->Runs().size(), 1u);
    EXPECT_TRUE(text->Runs()[0].hasColor);
    // The text stays the same here, so comparing the text alone would leave the old result
    // standing.
    text->richText = false;
    EXPECT_EQ(text->DisplayText(), "<color=red>22");
}

TEST(TextTest, Utf8Helpers) {
    // A limit never splits a character: the emoji needs two units.
    EXPECT_EQ(utf8::PrefixBytesForUtf16("ab🍔c", 3), 2u);
    // Two letters and the emoji use 2 + 2 units and 2 + 4 bytes. With a limit of 3 the emoji does
    // not fit and the cut falls before it, at byte 2.
    EXPECT_EQ(utf8::PrefixBytesForUtf16("ab🍔c", 4), 6u);
    EXPECT_EQ(utf8::PrefixBytesForUtf16("햄버거", 2), 6u);
    // Stepping back from the end skips the syllable's three bytes at once, while the stray byte in
    // the next check is stepped over alone.
    EXPECT_EQ(utf8::PreviousBoundary("a햄", 4), 1u);
    EXPECT_EQ(utf8::PreviousBoundary(std::string("a\xff"), 2), 1u);
    // Overlong and surrogate forms are not characters.
    EXPECT_EQ(utf8::CodePointCount(std::string("\xc0\xaf")), 2u);
    // These bytes would spell a surrogate, so each of the three is counted on its own.
    EXPECT_EQ(utf8::CodePointCount(std::string("\xed\xa0\x80")), 3u);
}
