#pragma once
// Fields.h alone does not compile (its Ref<GameObject> reader needs the full class).
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide lighting and fog, as the day/night cycle drives them.
struct RenderSettings {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    static void Declare(FieldList<RenderSettings>& f) {
        f.Field("ambientLight", &RenderSettings::ambientLight)
            .Field("fog", &RenderSettings::fog)
            .Field("fogColor", &RenderSettings::fogColor)
            .Field("fogMode", &RenderSettings::fogMode).Range(FogMode::Linear, FogMode::ExponentialSquared)
            .Field("fogDensity", &RenderSettings::fogDensity)
            .Field("fogStartDistance", &RenderSettings::fogStartDistance)
            .Field("fogEndDistance", &RenderSettings::fogEndDistance);
    }

    // How much of a surface's own colour survives at `distance`: 1 without fog, 0 fully fogged.
    float FogFactor(float distance) const;
};

// The scene's settings (held by its RenderSystem, created on first use).
RenderSettings& GetRenderSettings(Scene& scene);

}  // namespace engine
