/*
 * Switches the floor view when an object tagged Player enters the trigger, with IsExit choosing
 * between floor 0 and floor 1. Without a camera manager the contact has no effect.
 */
#include "game/restaurant/BuildingInExitChecker.h"

#include "engine/physics/Collider.h"
#include "game/restaurant/BuildingCameraManager.h"

ENGINE_REGISTER_COMPONENT(BuildingInExitChecker)

void BuildingInExitChecker::Declare(engine::FieldList<BuildingInExitChecker>& f) {
    f.Field("IsExit", &BuildingInExitChecker::IsExit);
}

void BuildingInExitChecker::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (BuildingCameraManager* floors = BuildingCameraManager::Instance) floors->SetAllAlphaZero(IsExit ? 0 : 1);
}
