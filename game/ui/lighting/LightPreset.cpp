/*
 * Registers the preset asset and binds its three gradients by field name; sampling them is left to
 * its users.
 */
#include "game/ui/lighting/LightPreset.h"

ENGINE_REGISTER_ASSET(LightPreset)

void LightPreset::Declare(engine::FieldList<LightPreset>& f) {
    f.Field("AmbientColour", &LightPreset::AmbientColour)
        .Field("DirectionalColour", &LightPreset::DirectionalColour)
        .Field("FogColour", &LightPreset::FogColour);
}
