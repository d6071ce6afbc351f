#include "engine/render/Gradient.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {

namespace {

// Index of the last key at or before t and of the first at or after it (the nearest end
// key when t lies outside them), found in one pass so unsorted data works too.
template <class Key>
void Bracket(const std::vector<Key>& keys, float t, std::size_t& lo, std::size_t& hi) {
    std::size_t first = 0, last = 0;
    bool haveLo = false, haveHi = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float k = keys[i].time;
        // Of keys sharing a time, the later one listed wins from there on: a hard step.
        if (k < keys[first].time) first = i;
        if (k >= keys[last].time) last = i;
        if (k <= t && (!haveLo || k >= keys[lo].time)) {
            lo = i;
            haveLo = true;
        }
        if (k >= t && (!haveHi || k < keys[hi].time)) {
            hi = i;
            haveHi = true;
        }
    }
    if (!haveLo) lo = first;
    if (!haveHi) hi = last;
}

template <class Key>
float Weight(const std::vector<Key>& keys, std::size_t lo, std::size_t hi, float t) {
    const float a = keys[lo].time, b = keys[hi].time;
    return b > a ? math::Clamp01((t - a) / (b - a)) : 0.0f;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    const float t = std::isnan(time) ? 0.0f : math::Clamp01(time);
    Color out = Color::White();
    if (!colorKeys.empty()) {
        std::size_t lo = 0, hi = 0;
        Bracket(colorKeys, t, lo, hi);
        out = Color::Lerp(colorKeys[lo].color, colorKeys[hi].color, Weight(colorKeys, lo, hi, t));
    }
    out.a = 1.0f;
    if (!alphaKeys.empty()) {
        std::size_t lo = 0, hi = 0;
        Bracket(alphaKeys, t, lo, hi);
        out.a = math::Lerp(alphaKeys[lo].alpha, alphaKeys[hi].alpha, Weight(alphaKeys, lo, hi, t));
    }
    return out;
}

}  // namespace engine
