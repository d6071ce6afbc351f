/*
 * Runs a clock in minutes and colours the scene from it. Start gathers the lamps once; Update then
 * advances TimeOfDay and hands the fraction of the day to UpdateLighting, which samples the
 * presets' gradients. Without DayNightPreset even the clock stands still; without LampPreset only
 * the lamps go uncoloured.
 */
#include "game/ui/lighting/LightManager.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/FrameTime.h"
#include "game/ui/lighting/LightPreset.h"

ENGINE_REGISTER_COMPONENT(LightManager)

void LightManager::Declare(engine::FieldList<LightManager>& f) {
    f.Field("DirectionalLight", &LightManager::DirectionalLight)
        .Field("DayNightPreset", &LightManager::DayNightPreset)
        .Field("LampPreset", &LightManager::LampPreset)
        .Field("SpotLights", &LightManager::SpotLights)
        .Field("TimeOfDay", &LightManager::TimeOfDay)
        .Field("SunDirection", &LightManager::SunDirection)
        .Field("TimeMultiplier", &LightManager::TimeMultiplier)
        .Field("ControlLights", &LightManager::ControlLights);
}

void LightManager::Start() {
    // Turns off only this search: lamps already listed in SpotLights are still coloured.
    if (!ControlLights) return;
    // Once: lamps created or shown later are not followed.
    for (engine::Light* light : scene().FindObjectsOfType<engine::Light>()) {
        switch (light->type) {
            case engine::LightType::Spot:
            case engine::LightType::Point:
            case engine::LightType::Rectangle:
            case engine::LightType::Disc:
                SpotLights.emplace_back(light);
                break;
            default:
                break;
        }
    }
}

void LightManager::Update() {
    if (!DayNightPreset) return;
    // Wraps at midnight and keeps the remainder: 1439.5 plus 1 minute gives 0.5. At a multiplier
    // of 1 a full day takes 1440 seconds.
    TimeOfDay = std::fmod(TimeOfDay + Time().DeltaTime() * TimeMultiplier, 1440.0f);
    UpdateLighting(TimeOfDay * inverseDayLength);
}

void LightManager::UpdateLighting(float p) {
    // Checked again because this method is public and can be called without going through Update.
    if (!DayNightPreset) return;
    engine::RenderSettings& settings = engine::GetRenderSettings(scene());
    settings.ambientLight = DayNightPreset->AmbientColour.Evaluate(p);
    settings.fogColor = DayNightPreset->FogColour.Evaluate(p);

    // A missing or disabled sun is skipped; ambient, fog and lamps still follow the day.
    if (engine::Light* sun = DirectionalLight.Get(); sun && sun->Enabled()) {
        sun->color = DayNightPreset->DirectionalColour.Evaluate(p);
        // Pitch -90 at midnight, 0 at 6:00, straight down at noon.
        sun->transform().SetLocalEulerAngles({p * 360.0f - 90.0f, SunDirection, 0.0f});
    }

    if (!LampPreset) return;
    for (const engine::Ref<engine::Light>& ref : SpotLights) {
        engine::Light* lamp = ref.Get();
        // Lamps that cast no shadows keep their own colour.
        if (!lamp || !lamp->IsActiveAndEnabled() || !lamp->CastsShadows()) continue;
        lamp->color = LampPreset->DirectionalColour.Evaluate(p);
    }
}
