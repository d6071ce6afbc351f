/*
 * Breaks a label's runs into lines and places each visible character in the box. Build first
 * measures characters into pending_, closing lines as index ranges over it, then drops lines that
 * do not fit, and last aligns what is left into glyphs_. Alignment must come after truncation
 * because it needs the height of the kept lines.
 */
#include "desktop/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace desktop {

void TextLayout::CloseLine(std::size_t begin, std::size_t end, float fallbackEm, const TextStyle& style,
                           const engine::TextMetrics& metrics) {
    float em = 0.0f;
    for (std::size_t i = begin; i < end; ++i) em = std::max(em, pending_[i].size);
    // A blank line has no characters to take a size from, so the caller's size gives it height.
    if (em <= 0.0f) em = fallbackEm;
    lines_.push_back({begin, end, metrics.LineHeight(em) * style.lineSpacing, em});
}

void TextLayout::Build(const engine::RichText& text, const TextStyle& style, const glm::vec2& box,
                       const engine::TextMetrics& metrics, float ascentEm, float descentEm) {
    pending_.clear();
    lines_.clear();
    glyphs_.clear();
    width_ = height_ = 0.0f;
    if (text.plain.empty()) return;

    const float wrapWidth = style.wrap ? std::max(box.x, 0.0f) : std::numeric_limits<float>::infinity();
    std::size_t lineBegin = 0;
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();  // index in pending_
    float line = 0.0f;
    for (std::uint32_t r = 0; r < text.runs.size(); ++r) {
        const engine::TextRun& run = text.runs[r];
        if (run.begin >= text.plain.size()) continue;
        const float size = run.size > 0 ? static_cast<float>(run.size) : style.fontSize;
        const bool bold = style.bold || run.bold, italic = style.italic || run.italic;
        const std::string_view s(text.plain.data() + run.begin, std::min(run.length, text.plain.size() - run.begin));
        for (std::size_t pos = 0; pos < s.size();) {
            const char32_t c = engine::utf8::Next(s, pos);
            if (c == '\n') {
                CloseLine(lineBegin, pending_.size(), size, style, metrics);
                lineBegin = pending_.size();
                lastSpace = std::numeric_limits<std::size_t>::max();
                line = 0.0f;
                continue;
            }
            const float adv = metrics.Advance(c, size, bold);
            // The second test lets a line take at least one character of some width, so a box
            // narrower than a letter still makes progress.
            if (line + adv > wrapWidth && line > 0.0f) {
                const bool atSpace = lastSpace != std::numeric_limits<std::size_t>::max();
                // The space stays at the end of the closed line and the word after it moves down.
                // With characters 10 wide and a limit of 45, "ab cd" overflows at d: the cut is at
                // index 3, and the new line starts with c already counted as 10.
                const std::size_t cut = atSpace ? lastSpace + 1 : pending_.size();
                CloseLine(lineBegin, cut, size, style, metrics);
                lineBegin = cut;
                line = 0.0f;
                for (std::size_t i = cut; i < pending_.size(); ++i) line += pending_[i].advance;
                lastSpace = std::numeric_limits<std::size_t>::max();
            }
            if (c == ' ') lastSpace = pending_.size();
            pending_.push_back({c, adv, size, bold, italic, r});
            line += adv;
        }
    }
    // A closing newline yields one more empty line, so "a\n" has two.
    if (lineBegin < pending_.size() || text.plain.back() == '\n') CloseLine(lineBegin, pending_.size(), style.fontSize, style, metrics);

    // Truncation keeps whole lines that fit, and always the first.
    std::size_t kept = lines_.size();
    if (style.truncate) {
        float h = 0.0f;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            h += lines_[i].height;
            // Half a unit of slack absorbs rounding. With lines of 14 in a box of 30, the third
            // reaches 42 and is dropped.
            if (i > 0 && h > box.y + 0.5f) {
                kept = i;
                break;
            }
        }
    }
    lines_.resize(kept);
    for (const Line& l : lines_) height_ += l.height;

    // The alignment fraction shares out the free height. It also works when that is negative: text
    // of 40 centred in a box of 30 starts at -5.
    float top = (box.y - height_) * engine::AnchorAlignment(style.alignment, 1);
    const float alignX = engine::AnchorAlignment(style.alignment, 0);
    for (const Line& l : lines_) {
        // Trailing spaces are left out, or centred and right-aligned lines would look shifted.
        std::size_t visibleEnd = l.end;
        while (visibleEnd > l.begin && pending_[visibleEnd - 1].codePoint == ' ') --visibleEnd;
        float w = 0.0f;
        for (std::size_t i = l.begin; i < visibleEnd; ++i) w += pending_[i].advance;
        width_ = std::max(width_, w);
        // The glyphs' height sits in the middle of the line's height.
        const float baseline = top + (l.height - (ascentEm + descentEm) * l.em) * 0.5f + ascentEm * l.em;
        float x = (box.x - w) * alignX;
        for (std::size_t i = l.begin; i < visibleEnd; ++i) {
            const Pending& p = pending_[i];
            // Spaces and control characters move the pen but produce no glyph.
            if (p.codePoint > 0x20) glyphs_.push_back({p.codePoint, x, baseline, p.size, p.bold, p.italic, p.run});
            x += p.advance;
        }
        top += l.height;
    }
}

}  // namespace desktop
