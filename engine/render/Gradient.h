#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();  // alpha unused: alpha has keys of its own
    float time = 0.0f;
    static void Declare(FieldList<GradientColorKey>& f) {
        f.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    static void Declare(FieldList<GradientAlphaKey>& f) {
        f.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
    }
};

// A colour over 0..1, blended linearly between keys. Before the first key and after
// the last the end keys hold, and a time outside 0..1 reads as the nearer end. No
// colour keys read white; no alpha keys read opaque. Keys need not be sorted.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    static void Declare(FieldList<Gradient>& f) {
        f.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
    }

    Color Evaluate(float time) const;
};

}  // namespace engine
