/*
 * Estimates glyph advances and line heights as fixed fractions of the font size, sorting
 * characters into space, wide and other.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}
}  // namespace

float TextMetrics::Advance(char32_t c, float fontSize, bool bold) const {
    if (c == '\n' || c == '\r') return 0.0f;
    float em;
    if (c == ' ') em = 0.3f;
    else if (IsWide(c)) em = 1.0f;
    else em = 0.5f;
    // Bold adds 5%: a bold Latin letter at size 20 advances 0.5 * 20 * 1.05 = 10.5.
    return em * fontSize * (bold ? 1.05f : 1.0f);
}

float TextMetrics::LineHeight(float fontSize) const { return 1.15f * fontSize; }

}  // namespace engine
