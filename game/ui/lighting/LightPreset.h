#pragma once
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gradient.h"

// The colours of one look through the day, sampled at the fraction of the day (0..1).
// A data asset shared by the scene, not a component.
class LightPreset : public engine::Asset {
    ENGINE_ASSET(LightPreset, engine::Asset)
public:
    static void Declare(engine::FieldList<LightPreset>& f);

    engine::Gradient AmbientColour;
    // The sun's colour; in the lamp preset, the lamps' colour.
    engine::Gradient DirectionalColour;
    engine::Gradient FogColour;
};
