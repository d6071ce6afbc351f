#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

class LightPreset;

// The day/night cycle: a time of day in minutes that drives the ambient, fog, sun and
// lamp colours. Never saved; every launch starts from the scene's time of day.
class LightManager : public engine::Component {
    ENGINE_COMPONENT(LightManager, engine::Component)
public:
    static void Declare(engine::FieldList<LightManager>& f);

    void Start() override;
    void Update() override;

    // Applies the look of the fraction p (0..1) of the day.
    void UpdateLighting(float p);

    engine::Ref<engine::Light> DirectionalLight;
    LightPreset* DayNightPreset = nullptr;
    // Only its DirectionalColour is used, for the lamps.
    LightPreset* LampPreset = nullptr;
    std::vector<engine::Ref<engine::Light>> SpotLights;
    // Minutes since midnight.
    float TimeOfDay = 0.0f;
    // Degrees about the vertical axis.
    float SunDirection = 170.0f;
    // Game minutes per second of scaled time.
    float TimeMultiplier = 1.0f;
    bool ControlLights = true;

    static constexpr float inverseDayLength = 1.0f / 1440.0f;
};
