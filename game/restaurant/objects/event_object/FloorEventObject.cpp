#include "game/restaurant/objects/event_object/FloorEventObject.h"

#include "engine/core/Log.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(FloorEventObject)

void FloorEventObject::Declare(engine::FieldList<FloorEventObject>& f) {
    f.Field("Pos", &FloorEventObject::Pos).Field("ToFloor", &FloorEventObject::ToFloor);
}

void FloorEventObject::Start() {
    EventObject::Start();
    if (!Pos) engine::Log::Warning("[EventObject] " + transform().Path() + ": no Pos");
}

void FloorEventObject::EventWork() {
    engine::GameObject* player = GameManager::Instance ? GameManager::Instance->Get_PlayerObject() : nullptr;
    if (!Pos || !player) return;
    player->transform().SetPosition(Pos->transform().Position());
    if (BuildingCameraManager::Instance) BuildingCameraManager::Instance->SetAllAlphaZero(ToFloor);
}
