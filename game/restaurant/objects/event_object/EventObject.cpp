/*
 * Runs the shared cycle of a spot: PlayerInSpot decides whether the visit goes on, Update builds
 * up elapse and calls EventWork once it passes WorkTime, and Leave ends the visit. Subclasses hook
 * in through EventWork, PlayerExit and UpdateWork, and can close the spot through workIf. All
 * spots share one indicator, and waitShownBy_ records who used it last.
 */
#include "game/restaurant/objects/event_object/EventObject.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/player/Player.h"

ENGINE_REGISTER_COMPONENT(EventObject)

void EventObject::Declare(engine::FieldList<EventObject>& f) {
    f.Field("EventImage", &EventObject::EventImage).Required()
        .Field("WorkTime", &EventObject::WorkTime).Above(0.0f)
        .Field("IsWorkWhile", &EventObject::IsWorkWhile)
        .Field("MustStand", &EventObject::MustStand)
        .Field("Distance", &EventObject::Distance).Above(0.0f)
        .Field("Scale", &EventObject::Scale);
}

// A withdrawn workIf, or walking when MustStand is set, counts as being outside even within
// Distance, so either one ends the visit and resets the wait.
bool EventObject::PlayerInSpot() const {
    GameManager* gm = GameManager::Instance;
    engine::GameObject* playerObject = gm ? gm->Get_PlayerObject() : nullptr;
    if (!playerObject || !workIf) return false;
    if (glm::distance(transform().Position(), playerObject->transform().Position()) >= Distance) return false;
    ::Player* player = gm->Get_Player();
    const bool moving = player && player->IsMoving();
    return !(MustStand && moving);
}

void EventObject::HideWait() {
    if (UIManager::Instance) UIManager::Instance->EventWait_Off();
    if (waitShownBy_.Get() == this) waitShownBy_ = nullptr;
}

void EventObject::Leave() {
    if (playerIn) PlayerExit();
    IsWorked = false;
    playerIn = false;
}

void EventObject::Update() {
    if (!PlayerInSpot()) {
        Leave();
        if (elapse > 0.0f) HideWait();
        elapse = 0.0f;
    } else {
        playerIn = true;
        if (!IsWorked) {
            UIManager* ui = UIManager::Instance;
            const float fill = WorkTime > 0.0f ? elapse / WorkTime : 1.0f;
            if (ui) ui->EventWait_On(EventImage ? EventImage->sprite : nullptr, fill, Scale);
            waitShownBy_ = this;
            if (elapse > WorkTime) {
                EventWork();
                // The action may switch its own spot off (a clear spot lives on the seat's
                // trash); leaving has then been handled and the spot waits afresh when shown.
                if (!IsActiveAndEnabled()) return;
                HideWait();
                // Blocks a second action until Leave clears it; with IsWorkWhile the cycle starts
                // over at once instead.
                IsWorked = true;
                if (IsWorkWhile) {
                    IsWorked = false;
                    elapse = 0.0f;
                }
            }
            const float dealSpeed = GameManager::Instance ? GameManager::Instance->Get_PlayerDealSpeed() : 1.0f;
            // The deal speed scales the clock, not WorkTime: at speed 2 a WorkTime of 1 passes in
            // half a second.
            elapse += Time().DeltaTime() * dealSpeed;
        }
    }
    // Runs after the indicator was shown, so a subclass can still hide it in the same frame.
    UpdateWork();
}

void EventObject::OnEnable() {
    UpdateWork();
}

void EventObject::OnDisable() {
    if (scene().IsTearingDown() || !HasStarted()) return;
    Leave();
    if (waitShownBy_.Get() == this) HideWait();
    elapse = 0.0f;
}
