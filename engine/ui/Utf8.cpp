/*
 * Decodes, measures and encodes UTF-8. The counting, prefix and boundary functions all step with
 * Next, so they agree on where characters start, even in malformed input. Next reads its first
 * byte unchecked, so callers must keep pos below the size.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t minValue;
    if ((b0 & 0xE0) == 0xC0) {
        // minValue is the smallest code point that needs this length. Bytes C3 A9 give 3, then (3
        // << 6) | 0x29 = 0xE9.
        extra = 1, cp = b0 & 0x1F, minValue = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minValue = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minValue = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // The last byte needed is at pos + extra: E2 82 alone fails, as 0 + 2 >= 2.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character right after it is still
            // decoded.
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minValue || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::size_t LengthUtf16(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size();) n += Next(s, pos) > 0xFFFF ? 2 : 1;
    return n;
}

std::size_t CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) Next(s, pos);
    return n;
}

std::size_t PrefixBytesForUtf16(std::string_view s, std::size_t maxUtf16) {
    std::size_t units = 0, pos = 0;
    while (pos < s.size()) {
        // Decoding on a copy leaves pos before a character that does not fit: "a" plus a four-byte
        // character with maxUtf16 2 returns 1.
        std::size_t next = pos;
        const std::size_t w = Next(s, next) > 0xFFFF ? 2 : 1;
        if (units + w > maxUtf16) break;
        units += w;
        pos = next;
    }
    return pos;
}

std::size_t PreviousBoundary(std::string_view s, std::size_t end) {
    // Walk from the start: a malformed byte is its own character, which a backward
    // scan over continuation bytes would not see.
    std::size_t pos = 0, last = 0;
    while (pos < end && pos < s.size()) {
        last = pos;
        Next(s, pos);
    }
    return last;
}

// The value is not validated, only sized: U+20AC becomes E2 82 AC.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::utf8
