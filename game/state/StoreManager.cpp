/*
 * Gives the rest of the game indexed access to the restaurant's objects and runs three independent
 * countdowns that make the ad pickups appear. Start loads the countdowns from GameManager's
 * cooldown minutes and hides the pickups; Update then subtracts frame time and, when one runs out,
 * AdShow refills it and places its pickup at a random point. Nothing here hides a pickup again
 * except AdReset. GameManager may be absent, and each use of it is guarded.
 */
#include "game/state/StoreManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameTime.h"
#include "engine/time/Random.h"
#include "game/restaurant/Cashier.h"
#include "game/ExecutionOrder.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/restaurant/player/Player.h"

ENGINE_REGISTER_COMPONENT_ORDER(StoreManager, kOrder_StoreManager)

namespace {

// Shared lookup behind the indexed getters. A position inside the list can still answer null when
// its reference is empty, so callers must test the result either way.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

// Minutes times 60 in integers, then seconds.
float Period(int coolMinutes) {
    // Widened before multiplying so that a large minute count can't overflow int. For example, 3
    // minutes give 180 and then 180.0f.
    return static_cast<float>(static_cast<long long>(coolMinutes) * 60);
}

}  // namespace

void StoreManager::Declare(engine::FieldList<StoreManager>& f) {
    f.Field("AdObjects", &StoreManager::AdObjects).Required().MinCount(3)
        .Field("HamburgerMakers", &StoreManager::HamburgerMakers).Required()
        .Field("Cashiers", &StoreManager::Cashiers).Required()
        .Field("Drive_Cashier", &StoreManager::Drive_Cashier)
        .Field("Tables", &StoreManager::Tables).Required()
        .Field("PTJ_BurgerHand", &StoreManager::PTJ_BurgerHand).Required()
        .Field("PTJ_Cashier", &StoreManager::PTJ_Cashier).Required()
        .Field("PTJ_Cleaner", &StoreManager::PTJ_Cleaner).Required()
        .Field("DisActives", &StoreManager::DisActives).Required()
        .Field("Floors", &StoreManager::Floors).Required()
        .Field("FloorObjects", &StoreManager::FloorObjects).Required()
        .Field("BuyObjects", &StoreManager::BuyObjects).Required()
        .Field("ManageObject", &StoreManager::ManageObject);
}

void StoreManager::Awake() {
    instance = this;
}

void StoreManager::Start() {
    AdReset();
}

void StoreManager::Update() {
    AdUpdate();
}

void StoreManager::OnDestroy() {
    // If a later registry has already taken over, destroying this one must leave the newer pointer
    // in place.
    if (instance == this) instance = nullptr;
}

HamburgerMaker* StoreManager::Get_HamburgerMaker(int index) const { return At(HamburgerMakers, index); }
::Cashier* StoreManager::Get_Cashier(int index) const { return At(Cashiers, index); }
::Cashier* StoreManager::Get_Drive_Cashier() const { return Drive_Cashier.Get(); }
::Table* StoreManager::Get_Table(int index) const { return At(Tables, index); }
PartTimeJob_BurgerHand* StoreManager::Get_PTJ_BurgerHand(int index) const { return At(PTJ_BurgerHand, index); }
PartTimeJob_Cashier* StoreManager::Get_PTJ_Cashier(int index) const { return At(PTJ_Cashier, index); }
PartTimeJob_Cleaner* StoreManager::Get_PTJ_Cleaner(int index) const { return At(PTJ_Cleaner, index); }
engine::GameObject* StoreManager::Get_DisActives(int index) const { return At(DisActives, index); }
engine::GameObject* StoreManager::Get_FloorObjects(int index) const { return At(FloorObjects, index); }
engine::GameObject* StoreManager::Get_Floor(int index) const { return At(Floors, index); }

void StoreManager::Init() {
    for (auto& maker : HamburgerMakers)
        if (maker) maker->Set_Index(0);
}

void StoreManager::Check_PartTimeJob_Skin() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // The skin index is stored per staff kind, not per member: 0 is burger hands, 1 cashiers, 2
    // cleaners. Swapping these numbers would dress one kind in another's selection.
    for (auto& member : PTJ_BurgerHand)
        if (member) member->Set_SkinIndex(gm->Get_PartTimeJob_SkinIndex(0));
    for (auto& member : PTJ_Cashier)
        if (member) member->Set_SkinIndex(gm->Get_PartTimeJob_SkinIndex(1));
    for (auto& member : PTJ_Cleaner)
        if (member) member->Set_SkinIndex(gm->Get_PartTimeJob_SkinIndex(2));
}

void StoreManager::AdReset() {
    const GameManager* gm = GameManager::Instance;
    // Without a GameManager the timers start at zero, so all three pickups appear in the first
    // AdUpdate that finds one.
    AdVehicle_Elapse = gm ? Period(gm->Get_AD_Vehicle_Cool_M()) : 0.0f;
    AdCoin_Elapse = gm ? Period(gm->Get_AD_Coin_Cool_M()) : 0.0f;
    AdCash_Elapse = gm ? Period(gm->Get_AD_Cash_Cool_M()) : 0.0f;
    for (auto& ad : AdObjects)
        if (ad) ad->SetActive(false);
}

void StoreManager::AdUpdate() {
    const GameManager* gm = GameManager::Instance;
    // The timers stand still while there is no GameManager, since the cooldowns needed to refill
    // them come from it.
    if (!gm) return;
    const float dt = Time().DeltaTime();
    AdVehicle_Elapse -= dt;
    AdCoin_Elapse -= dt;
    AdCash_Elapse -= dt;
    // The index must match the pickup's place in AdObjects. When several timers run out in one
    // frame, this order also fixes which pickup draws its random numbers first.
    if (AdVehicle_Elapse <= 0.0f) AdShow(0, AdVehicle_Elapse, gm->Get_AD_Vehicle_Cool_M());
    if (AdCoin_Elapse <= 0.0f) AdShow(1, AdCoin_Elapse, gm->Get_AD_Coin_Cool_M());
    if (AdCash_Elapse <= 0.0f) AdShow(2, AdCash_Elapse, gm->Get_AD_Cash_Cool_M());
}

// The timer is passed by reference and refilled before the pickup is looked up, so an empty entry
// waits a full period instead of retrying every frame. A pickup that is still showing when its
// timer runs out simply jumps to a new point. With a 1-minute cooldown and a timer at -0.02, the
// next period is 60 seconds, not 59.98.
void StoreManager::AdShow(int index, float& elapse, int coolMinutes) {
    // The overshoot is dropped: the next appearance is a full period away.
    elapse = Period(coolMinutes);
    engine::GameObject* ad = At(AdObjects, index);
    if (!ad) return;
    ad->SetActive(true);
    const GameManager* gm = GameManager::Instance;
    const ::Player* player = gm ? gm->Get_Player() : nullptr;
    // x is drawn before z; the seeded sequence depends on it.
    const float x = Random().Range(AdArea_MinX, AdArea_MaxX);
    // The pickup takes the player's current height, so it appears level with the player; without a
    // player it keeps its own height.
    const float y = player ? player->transform().Position().y : ad->transform().Position().y;
    const float z = Random().Range(AdArea_MinZ, AdArea_MaxZ);
    ad->transform().SetPosition({x, y, z});
}

void StoreManager::Set_BuyObject_Cost() {
    // The first three spots keep the cost they were given; from there cost follows position, so
    // spot 3 costs 300 and spot 4 costs 400.
    for (int i = 3; i < static_cast<int>(BuyObjects.size()); ++i)
        if (BuyObject* spot = At(BuyObjects, i)) spot->Cost = 100 * i;
}

void StoreManager::Set_BuyObject_Index() {
    // An empty entry is skipped but still uses up its number, so Index always equals the position
    // in BuyObjects.
    for (int i = 0; i < static_cast<int>(BuyObjects.size()); ++i)
        if (BuyObject* spot = At(BuyObjects, i)) spot->Index = i;
}
