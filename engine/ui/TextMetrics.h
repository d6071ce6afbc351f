#pragma once

namespace engine {

// Glyph sizes for laying out labels, in canvas units. The default is an estimate that
// needs no font, so headless layout is deterministic: Latin letters and digits half an
// em (a space 0.3), Hangul, CJK and emoji a full em, lines 1.15 em apart. The desktop
// build may install the metrics of the font it draws with (CanvasSystem::SetTextMetrics).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Advance(char32_t codePoint, float fontSize, bool bold) const;
    virtual float LineHeight(float fontSize) const;
};

}  // namespace engine
