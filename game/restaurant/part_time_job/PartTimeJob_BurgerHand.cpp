/*
 * Chooses a destination anew each frame: the maker of the ordered recipe while the hand is empty
 * and a customer is ordering, otherwise the counter. Only the wanted recipe and the destination
 * are set here; no burger is picked up or handed over in this code. The hand's burger count is
 * what switches the carrier between the two trips.
 */
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/FrameTime.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob_BurgerHand)

void PartTimeJob_BurgerHand::Declare(engine::FieldList<PartTimeJob_BurgerHand>& f) {
    f.Field("BurgerEatObject", &PartTimeJob_BurgerHand::BurgerEatObject).Required()
        .Field("DestCashier", &PartTimeJob_BurgerHand::DestCashier).Required();
}

void PartTimeJob_BurgerHand::Start() {
    PartTimeJob::Start();
    Wear_Kind_Skin(Kind);
}

HamburgerMaker* PartTimeJob_BurgerHand::Find_Maker(int recipe) {
    const StoreManager* store = StoreManager::instance;
    if (!store) return nullptr;
    for (int i = 0; i < store->Get_HamburgerMaker_Count(); ++i)
        if (HamburgerMaker* maker = store->Get_HamburgerMaker(i); maker && maker->Get_Index() == recipe) return maker;
    return nullptr;
}

void PartTimeJob_BurgerHand::Update() {
    if (!use) return;
    const GameManager* gm = GameManager::Instance;
    ::BurgerEatObject* hand = BurgerEatObject.Get();
    ::Cashier* counter = DestCashier.Get();
    if (!gm || !hand || !counter) return;
    engine::NavMeshAgent* agent = Nma.Get();
    if (agent) agent->speed = gm->Get_PartTimeJob_BurgerHand_Speed();

    const Customer* ordering = counter->Get_RecentCustomer();
    glm::vec3 destination;
    // One burger is enough to turn back to the counter, even while the order wants more.
    if (hand->Get_HandBurgerCount() >= 1 || !ordering) {
        // Burgers a full stack refuses, or left over from an ended order, go after a while.
        if (elapse > ClearHandTime) hand->ClearHand();
        // Only the fetching branch resets this timer, so burgers just picked up get the full
        // ClearHandTime, and once it is exceeded the hand is cleared on each frame until the next
        // fetch.
        elapse += Time().DeltaTime();
        destination = counter->transform().Position();
    } else {
        const int recipe = ordering->Get_OrderBurgerIndex();
        const HamburgerMaker* maker = Find_Maker(recipe);
        // It picks up only burgers of the order.
        hand->Set_WantBurgerIndex(recipe);
        elapse = 0.0f;
        // No maker makes it: the carrier waits where it is until the order ends.
        destination = maker ? maker->transform().Position() : transform().Position();
    }
    if (agent) agent->SetDestination(destination);

    // Without an agent the remaining distance is 0, so the member shows the standing animation.
    if (RemainingDistance() < ArriveDistance) Set_AnimStop();
    else Set_AnimWalk();
}
