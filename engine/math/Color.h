/*
 * A plain RGBA value whose operations work channel by channel, alpha included, without clamping,
 * so results can leave 0..1.
 */
#pragma once

namespace engine {

// Linear RGBA in 0..1, as the scene data writes colours.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // t is used as given: 1.5 from black to white yields 1.5 in r, g and b.
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
