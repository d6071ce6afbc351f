#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Code point used for bytes that are not valid UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it. A malformed or
// truncated sequence yields kReplacement and consumes one byte, so every byte of
// bad input is still accounted for.
char32_t Next(std::string_view s, std::size_t& pos);

// Length in UTF-16 code units: code points above U+FFFF count twice.
std::size_t LengthUtf16(std::string_view s);

// Number of code points.
std::size_t CodePointCount(std::string_view s);

// Byte length of the longest prefix of `s` that fits in `maxUtf16` UTF-16 units
// without splitting a character.
std::size_t PrefixBytesForUtf16(std::string_view s, std::size_t maxUtf16);

// Byte offset of the start of the last code point before `end` (0 when none).
std::size_t PreviousBoundary(std::string_view s, std::size_t end);

void Append(std::string& out, char32_t cp);

}  // namespace engine::utf8
