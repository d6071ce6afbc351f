/*
 * Turns a distance into the share of a surface's colour that fog leaves, using the mode and ranges
 * in the scene's settings.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/RenderSystem.h"

namespace engine {

float RenderSettings::FogFactor(float distance) const {
    if (!fog) return 1.0f;
    distance = std::max(distance, 0.0f);
    switch (fogMode) {
        case FogMode::Linear:
            // A start at or past the end fogs everything beyond the start.
            if (fogEndDistance <= fogStartDistance) return distance < fogStartDistance ? 1.0f : 0.0f;
            // Start 0 and end 300 at distance 75 give 225 / 300 = 0.75.
            return math::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
        // The clamp holds the result at 1 if the density is negative.
        case FogMode::Exponential: return math::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            return math::Clamp01(std::exp(-d * d));
        }
    }
    // Reached when fogMode holds a value outside the enum; it reads as no fog.
    return 1.0f;
}

RenderSettings& GetRenderSettings(Scene& scene) { return scene.System<RenderSystem>().settings; }

}  // namespace engine
