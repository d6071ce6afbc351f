#include "game/restaurant/objects/BuyObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Text.h"
#include "game/ui/CameraAlarmManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/objects/BuyObjectElement.h"
#include "game/restaurant/player/Player.h"

ENGINE_REGISTER_COMPONENT(BuyObject)

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void BuyObject::Declare(engine::FieldList<BuyObject>& f) {
    f.Field("MoneyObject", &BuyObject::MoneyObject).Required()
        .Field("CashObject", &BuyObject::CashObject).Required()
        .Field("ActiveObject", &BuyObject::ActiveObject)
        .Field("ActiveObject2", &BuyObject::ActiveObject2)
        .Field("ActiveObject3", &BuyObject::ActiveObject3)
        .Field("DisActiveObject", &BuyObject::DisActiveObject)
        .Field("costText", &BuyObject::costText).Required()
        // The price is paid in twentieths: from 1 to 19 a part would be worth nothing, and a
        // negative part would pay the player for standing on the spot.
        .Field("Cost", &BuyObject::Cost)
        .Satisfies([](const BuyObject&, int cost) {
            if (cost < 0) return std::string("must not be negative");
            return cost != 0 && cost < 20 ? std::to_string(cost) + " can never be paid; use 0 or 20 and more" : std::string();
        })
        .Field("CurFloor", &BuyObject::CurFloor)
        .Field("Index", &BuyObject::Index)
        .Field("IsMoney", &BuyObject::IsMoney)
        .Field("UseNextCameraAlarm", &BuyObject::UseNextCameraAlarm)
        .Field("TutorialText", &BuyObject::TutorialText)
        .Field("Tutorial2", &BuyObject::Tutorial2);
}

void BuyObject::Start() {
    Show(MoneyObject, false);
    Show(CashObject, false);
    Show(IsMoney ? MoneyObject : CashObject, true);
    Set_CostText(Cost);
}

void BuyObject::Set_CostText(int remaining) {
    engine::Text* label = costText.Get();
    if (!label || (labelSet_ && remaining == shownRemaining_)) return;
    label->text = UIManager::Get_NumberSet(remaining);
    shownRemaining_ = remaining;
    labelSet_ = true;
}

void BuyObject::Update() {
    Set_CostText(Cost - CurCost);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;

    // Paid in full in an earlier run (the save keeps the shown spot's payment): the coins
    // were taken then, so it completes without charging again.
    if (Cost > 0 && CurCost >= Cost) {
        Complete();
        return;
    }

    const int w = IsMoney ? gm->Get_CurMoney() : gm->Get_CurCash();
    // A negative balance has nothing to take either.
    if (w <= 0) return;
    const engine::GameObject* player = gm->Get_PlayerObject();
    if (!player || glm::distance(transform().Position(), player->transform().Position()) >= BuyDistance) return;
    if (const ::Player* p = gm->Get_Player(); p && p->IsMoving()) return;

    if (BuyTryElapse > BuyTryTime) {
        BuyTryElapse = 0.0f;
        int chunk = Cost / PerCoinCreate;
        // Below 20 a twentieth truncates to 0 and the price could never be reached.
        if (Cost > 0) chunk = std::max(chunk, 1);
        if (w < chunk) BuyTry(w);
        else BuyTry(chunk);
        if (CurCost < Cost) Create_Coin();
        else Complete();
    }
    BuyTryElapse += Time().DeltaTime();
}

void BuyObject::BuyTry(int calculate) {
    // The last part may overshoot the price by less than a part; near the top of int the
    // sum would overflow.
    CurCost = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(CurCost) + calculate,
                                                      std::numeric_limits<int>::max()));
    GameManager* gm = GameManager::Instance;
    if (IsMoney) gm->Minus_Money(calculate);
    else gm->Minus_Cash(calculate);
}

void BuyObject::Create_Coin() {
    GameManager* gm = GameManager::Instance;
    engine::GameObject* prefab = IsMoney ? gm->BUYOBJECT_MONEYPREFAB.Get() : gm->BUYOBJECT_CASHPREFAB.Get();
    const engine::GameObject* player = gm->Get_PlayerObject();
    if (!prefab || !player) return;
    engine::GameObject* coin = scene().Instantiate(*prefab, player->transform().Position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                                   prefab->transform().LocalRotation());
    if (!coin) return;
    if (BuyObjectElement* element = coin->GetComponent<BuyObjectElement>()) element->Dest = &gameObject();
}

void BuyObject::Complete() {
    if (WhiteEffectManager* white = WhiteEffectManager::Instance) white->On();
    Show(ActiveObject, true);
    Show(ActiveObject2, true);
    Show(ActiveObject3, true);
    Show(DisActiveObject, false);
    gameObject().SetActive(false);

    GameManager* gm = GameManager::Instance;
    const StoreManager* store = StoreManager::instance;
    const bool last = store && static_cast<std::int64_t>(store->BuyObjects.size()) == static_cast<std::int64_t>(Index) + 1;
    if (UseNextCameraAlarm && !last) {
        if (!ActiveObject2) {
            engine::Log::Warning("[BuyObject] " + transform().Path() + ": no ActiveObject2 to fly the camera to");
        } else if (CameraAlarmManager* flyOver = CameraAlarmManager::Instance) {
            ::Player* player = gm->Get_Player();
            flyOver->Request(player ? &player->gameObject() : gm->Get_PlayerObject(), ActiveObject2.Get(),
                             CameraAlarmTime, CurFloor);
        }
    }
    if (UIManager* ui = UIManager::Instance) ui->Set_Tutorial_Text(TutorialText);

    // One save ends the completion, after the coins were taken: the chain position and
    // the activations above reach the store with it. The tutorial step saves on its own.
    gm->Set_CurBuyObjectIndex(Index, !Tutorial2);
    if (Tutorial2) gm->Set_TutorialInt(1);
}
