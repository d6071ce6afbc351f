#include "game/restaurant/objects/event_object/ClearEventObject.h"

#include "engine/core/Log.h"
#include "game/restaurant/Table.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"

ENGINE_REGISTER_COMPONENT(ClearEventObject)

void ClearEventObject::Declare(engine::FieldList<ClearEventObject>& f) {
    f.Field("Table", &ClearEventObject::Table).Required().Field("TableIndex", &ClearEventObject::TableIndex);
}

void ClearEventObject::UpdateWork() {
    // Governs the next frame: a hand with burgers, or full of trash, cannot clear.
    ::Player* player = GameManager::Instance ? GameManager::Instance->Get_Player() : nullptr;
    workIf = player && player->Get_OnHandBurgerCount() <= 0 && !player->Get_CantGrab(true);
}

void ClearEventObject::EventWork() {
    ::Player* player = GameManager::Instance ? GameManager::Instance->Get_Player() : nullptr;
    if (!Table || !player) return;
    // The seat is not tested: the scene shows the spot only while the seat is dirty.
    Table->Clean(TableIndex);
    engine::GameObject* food = Table->Get_FoodTable(TableIndex);
    player->Add_OnHand_Trash(food ? food : &gameObject());
}
