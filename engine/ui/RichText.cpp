/*
 * Splits marked-up text into plain text and runs of one style each. Parse scans for tags, ParseTag
 * judges the text between the brackets, and the open tags decide the style of the characters that
 * follow. Whatever is not a usable tag stays in the text as written. Run positions count chars of
 * the plain text, not of the source: "a<b>bc</b>d" gives "abcd" with runs at 0, 1 and 3, of
 * lengths 1, 2 and 1.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The names label texts use, with the usual web values (green is the dark one, lime the bright one).
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},   {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},  {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},  {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},   {"yellow", 0xffff00},
}};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is no hex digit; ParseColor tests for it before converting.
    return -1;
}

Color FromRgb(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote mark, and a lone quote is left as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { Color, Size, Bold, Italic };

// Colour and size carry meaning only on an opening tag of their own kind.
struct Tag {
    TagKind kind;
    bool closing;
    Color color;
    int size = 0;
};

// `body` is what stands between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    // An empty result tells Parse to keep the bracketed text as ordinary characters.
    if (body.empty()) return std::nullopt;
    const bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    const std::size_t eq = body.find('=');
    // Without '=' the position is npos, and the name is the whole body. Spaces are not trimmed, so
    // "b " is no tag.
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
    const bool hasValue = eq != std::string_view::npos;
    // A closing tag takes no value: "/color=red" is refused.
    if (closing && hasValue) return std::nullopt;

    if (EqualsNoCase(name, "b") && !hasValue) return Tag{TagKind::Bold, closing, {}, 0};
    if (EqualsNoCase(name, "i") && !hasValue) return Tag{TagKind::Italic, closing, {}, 0};
    if (EqualsNoCase(name, "color")) {
        if (closing) return Tag{TagKind::Color, true, {}, 0};
        // An opening tag without a value ends here too, as an empty string is no colour.
        if (auto c = RichText::ParseColor(value)) return Tag{TagKind::Color, false, *c, 0};
        return std::nullopt;
    }
    if (EqualsNoCase(name, "size")) {
        if (closing) return Tag{TagKind::Size, true, {}, 0};
        // At most four plain digits, so the sum below stays within 9999 and cannot overflow.
        if (value.empty() || value.size() > 4 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int n = 0;
        for (char c : value) n = n * 10 + (c - '0');
        // Zero is refused because a style uses size 0 for no size given.
        if (n <= 0) return std::nullopt;
        return Tag{TagKind::Size, false, {}, n};
    }
    return std::nullopt;
}

// Compared as a whole to decide whether a tag really starts a new run.
struct Style {
    bool hasColor = false;
    Color color;
    bool bold = false, italic = false;
    int size = 0;
    bool operator==(const Style&) const = default;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // ParseTag passes values already unquoted; this serves direct callers.
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Checked up front so the conversions below never meet the -1 of a bad digit.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto byteAt = [&](std::size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
        // Times 17 doubles the digit: 8 becomes 136, which is 0x88, so "#f80" equals "#ff8800".
        auto nibbleAt = [&](std::size_t i) { return HexDigit(hex[i]) * 17 / 255.0f; };
        switch (hex.size()) {
            case 3: return Color{nibbleAt(0), nibbleAt(1), nibbleAt(2), 1.0f};
            case 4: return Color{nibbleAt(0), nibbleAt(1), nibbleAt(2), nibbleAt(3)};
            case 6: return Color{byteAt(0), byteAt(2), byteAt(4), 1.0f};
            case 8: return Color{byteAt(0), byteAt(2), byteAt(4), byteAt(6)};
            default: return std::nullopt;
        }
    }
    for (const NamedColor& n : kNamedColors)
        if (EqualsNoCase(value, n.name)) return FromRgb(n.rgb);
    return std::nullopt;
}

void RichText::Parse(std::string_view source, bool richText, RichText& out) {
    out.plain.clear();
    out.runs.clear();
    // Without rich text, tags stay visible and one default run covers the string; an empty string
    // gets no run.
    if (!richText) {
        out.plain.assign(source);
        if (!source.empty()) {
            TextRun whole;
            whole.length = source.size();
            out.runs.push_back(whole);
        }
        return;
    }

    // Open tags of each kind, innermost last; the style of a character is the top of each.
    std::vector<Color> colors;
    // Stacks, since closing a tag must bring back the value of the one around it.
    std::vector<int> sizes;
    // Bold and italic carry no value, so a count of open tags is enough.
    int bold = 0, italic = 0;
    auto current = [&] {
        Style s;
        s.hasColor = !colors.empty();
        if (s.hasColor) s.color = colors.back();
        s.bold = bold > 0;
        s.italic = italic > 0;
        s.size = sizes.empty() ? 0 : sizes.back();
        return s;
    };
    Style runStyle;
    std::size_t runBegin = 0;
    auto flush = [&] {
        // Tags with no text between them leave nothing to emit, so no run is empty.
        if (out.plain.size() > runBegin) {
            TextRun r;
            r.begin = runBegin;
            r.length = out.plain.size() - runBegin;
            r.hasColor = runStyle.hasColor;
            r.color = runStyle.color;
            r.bold = runStyle.bold;
            r.italic = runStyle.italic;
            r.size = runStyle.size;
            out.runs.push_back(r);
        }
        runBegin = out.plain.size();
    };

    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            const std::size_t close = source.find('>', i + 1);
            const std::size_t nextOpen = source.find('<', i + 1);
            // Another '<' before the next '>' makes this one plain text: in "a < b <b>c</b>" the
            // first bracket is kept and the tag after it still works.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                if (auto tag = ParseTag(source.substr(i + 1, close - i - 1))) {
                    bool applied = true;
                    // Each kind closes on its own, so tags need not nest: in "<b><i>x</b>y</i>"
                    // the y is italic only. A closing tag with nothing open is not applied and
                    // stays in the text.
                    switch (tag->kind) {
                        case TagKind::Color:
                            if (!tag->closing) colors.push_back(tag->color);
                            else if (!colors.empty()) colors.pop_back();
                            else applied = false;
                            break;
                        case TagKind::Size:
                            if (!tag->closing) sizes.push_back(tag->size);
                            else if (!sizes.empty()) sizes.pop_back();
                            else applied = false;
                            break;
                        case TagKind::Bold:
                            if (!tag->closing) ++bold;
                            else if (bold > 0) --bold;
                            else applied = false;
                            break;
                        case TagKind::Italic:
                            if (!tag->closing) ++italic;
                            else if (italic > 0) --italic;
                            else applied = false;
                            break;
                    }
                    if (applied) {
                        const Style next = current();
                        // A tag that leaves the style as it was, such as a second "<b>", does not
                        // split the run.
                        if (!(next == runStyle)) {
                            // Must come before the new style is stored, because flush labels the
                            // text gathered so far with runStyle.
                            flush();
                            runStyle = next;
                        }
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Also reached by a '<' that began no usable tag; only that character is copied, and the
        // scan goes on right after it.
        out.plain += source[i];
        ++i;
    }
    // Emits the last run; tags still open simply reach to the end of the text.
    flush();
}

}  // namespace engine
