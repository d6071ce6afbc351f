/*
 * Adds Axis times Speed times the frame time to the Euler angles, so the turning rate does not
 * depend on the frame rate.
 */
#include "game/ui/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/time/FrameTime.h"

ENGINE_REGISTER_COMPONENT(Rotator)

void Rotator::Declare(engine::FieldList<Rotator>& f) {
    f.Field("Axis", &Rotator::Axis).Field("Speed", &Rotator::Speed);
}

void Rotator::Update() {
    auto& t = transform();
    t.SetEulerAngles(t.EulerAngles() + Axis * Speed * Time().DeltaTime());
}
