/*
 * Sets the player's position to that of Pos when the base class's wait has run out, then passes
 * ToFloor to the camera manager.
 */
#include "game/restaurant/objects/event_object/FloorEventObject.h"

#include "engine/core/Log.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(FloorEventObject)

void FloorEventObject::Declare(engine::FieldList<FloorEventObject>& f) {
    f.Field("Pos", &FloorEventObject::Pos).Required().Field("ToFloor", &FloorEventObject::ToFloor);
}

void FloorEventObject::EventWork() {
    engine::GameObject* player = GameManager::Instance ? GameManager::Instance->Get_PlayerObject() : nullptr;
    // Tested before anything changes, so the floor display never switches without the player
    // moving.
    if (!Pos || !player) return;
    player->transform().SetPosition(Pos->transform().Position());
    if (BuildingCameraManager::Instance) BuildingCameraManager::Instance->SetAllAlphaZero(ToFloor);
}
