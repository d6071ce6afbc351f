/*
 * Runs a customer's visit as a set of flags and counters that Update steps through. Start and
 * Reset_Info pick a look and join a queue; the counter then calls GoodToOrder and Gave_Burger, and
 * once the two counts match Update settles the order through End_Order. After that the customer
 * either eats at a table or heads straight for an exit point, where the pool recycles it. Payment
 * does not wait for arrival, but sitting down, changing floors and being recycled all do.
 */
#include "game/restaurant/Customer.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/VisualEffect.h"
#include "engine/time/FrameTime.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/CustomerManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(Customer)

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

const Customer_Skin* SkinAt(const std::vector<Customer_Skin>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Without a manager, a burger or a known recipe the height is 0, so the next burger is simply
// placed at the same level.
float Recipe_Height(const Burger* burger) {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !burger) return 0.0f;
    const Burger_Information* recipe = gm->Get_Burger_Information(burger->Get_Index());
    return recipe ? recipe->Get_Height() : 0.0f;
}

// The clip is named by a pointer to a GameManager member, so callers need no manager of their own;
// without a manager or an audio source nothing plays.
void PlayOneShot(engine::AudioClip* GameManager::*clip) {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (engine::AudioSource* source = gm->AudioSource.Get()) source->PlayOneShot(gm->*clip);
}

bool IsActive(const engine::Component* c) {
    return c && c->gameObject().ActiveInHierarchy();
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Normalised linear blend along the shorter way round.
glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the target on a negative
    // dot product picks the nearer of the two.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    const glm::quat q = from * (1.0f - t) + target * t;
    const float length = glm::length(q);
    // For unit inputs the blend never gets shorter than about 0.707, because the dot product is no
    // longer negative; the fallback only matters for degenerate input such as a zero quaternion.
    return length > 1e-6f ? q / length : from;
}

}  // namespace

void Customer::Declare(engine::FieldList<Customer>& f) {
    f.Field("Customer_Skins", &Customer::Customer_Skins).MinCount(1)
        // A drive-through look's index also hides the walk-in look of that index, and
        // walk-in customers hide the first object of car look 0.
        .Field("Customer_CarSkins", &Customer::Customer_CarSkins)
        .MinCount(1)
        .Satisfies([](const Customer& c, const std::vector<Customer_Skin>& cars) {
            if (cars.size() > c.Customer_Skins.size())
                return std::to_string(cars.size()) + " entries, more than Customer_Skins (" +
                       std::to_string(c.Customer_Skins.size()) + ")";
            return !cars.empty() && cars[0].Skins.empty() ? std::string("entry 0 needs a skin object") : std::string();
        })
        .Field("Nma", &Customer::Nma).Required()
        .Field("Hand", &Customer::Hand).Required()
        .Field("Animators", &Customer::Animators).Required().SameLengthAs("Customer_Skins", 1)
        .Field("CashierParticles", &Customer::CashierParticles).Required().MinCount(1)
        .Field("OrderObject", &Customer::OrderObject).Required()
        .Field("NoSeatObject", &Customer::NoSeatObject).Required()
        .Field("Bg", &Customer::Bg).Required()
        .Field("BurgerIcon", &Customer::BurgerIcon).Required()
        .Field("BurgerCountText", &Customer::BurgerCountText).Required();
}

::Cashier* Customer::Get_CurCashier() const { return CurCashier.Get(); }
::Table* Customer::Get_Table() const { return Table.Get(); }
engine::NavMeshAgent* Customer::Get_Agent() const { return Nma.Get(); }

// ---------------------------------------------------------------- visit

void Customer::Start() {
    // The engine's agents never avoid one another, so there is no avoidance to switch off.
    Model_Set();
    Join_To_Store();
}

// Hides the look of the previous visit before drawing a new one; curCustomerSkinIndex is -1 until
// the first draw, when there is nothing to hide.
void Customer::Model_Set() {
    Animator.clear();
    if (curCustomerSkinIndex != -1) {
        if (const Customer_Skin* skin = SkinAt(Customer_Skins, curCustomerSkinIndex)) skin->Show(false);
        if (IsCar)
            if (const Customer_Skin* skin = SkinAt(Customer_CarSkins, curCustomerSkinIndex)) skin->Show(false);
    }
    if (IsCar) {
        curCustomerSkinIndex = Random().Range(0, static_cast<int>(Customer_CarSkins.size()));
        if (const Customer_Skin* skin = SkinAt(Customer_CarSkins, curCustomerSkinIndex)) skin->Show(true);
        // Animator stays empty for a car, so the speed, hand and seat setters loop over nothing.
        return;
    }
    if (const Customer_Skin* car = SkinAt(Customer_CarSkins, 0))
        if (!car->Skins.empty()) Show(car->Skins.front(), false);
    curCustomerSkinIndex = Random().Range(0, static_cast<int>(Customer_Skins.size()));
    if (const Customer_Skin* skin = SkinAt(Customer_Skins, curCustomerSkinIndex)) skin->Show(true);
    // Entry 0 is used with every walk-in look and entry i + 1 with look i: look 2 is driven by
    // Animators 0 and 3.
    for (engine::Animator* a : {At(Animators, 0), At(Animators, curCustomerSkinIndex + 1)})
        if (a) Animator.emplace_back(a);
}

// When no counter can be had, CurCashier stays null and Update calls this again every frame until
// one turns up. The drive-through counter is joined without looking at the length of its queue.
void Customer::Join_To_Store() {
    const StoreManager* store = StoreManager::instance;
    ::Cashier* cashier = IsCar ? (store ? store->Get_Drive_Cashier() : nullptr) : Get_DestCashier();
    CurCashier = cashier;
    if (cashier) cashier->Request_Waiting_Customer(this);
}

::Cashier* Customer::Get_DestCashier() const {
    const StoreManager* store = StoreManager::instance;
    if (!store) return nullptr;
    ::Cashier* choice = store->Get_Cashier(0);
    // Looks for the shortest queue with room. With 2, 1 and 1 customers waiting at three active
    // counters, the choice moves from counter 0 to counter 1 and stays there.
    for (int i = 0; i < store->Get_Cashier_Count(); ++i) {
        ::Cashier* c = store->Get_Cashier(i);
        if (!c || !IsActive(c)) continue;
        const int waiting = c->Get_WaitingCustomer_Count();
        if (waiting >= c->Get_WaitingPosses_Count()) continue;
        // Ties keep the earlier counter.
        if (!choice || waiting < choice->Get_WaitingCustomer_Count()) choice = c;
    }
    // The starting choice was not tested for room, so a full counter 0 that no other counter
    // undercut is caught here.
    if (!choice || choice->Get_WaitingCustomer_Count() >= choice->Get_WaitingPosses_Count()) return nullptr;
    return choice;
}

void Customer::GoodToOrder() {
    end = false;
    Show(OrderObject, true);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;

    const int k = Random().Range(0, Live_Recipe_Count(*gm));
    // The draw gives 0 to 4, so one walk-in order in five is takeout.
    isTakeOut = Random().Range(0, 5) == 0;
    // The draw is made all the same, so the sequence does not depend on the kind.
    if (IsCar) isTakeOut = true;
    if (Bg) Bg->color = isTakeOut ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    Show_Order_Recipe(*gm, k);

    // 1 to capacity - 2 burgers.
    orderCount = Random().Range(1, gm->Get_PlayerMaxHand() - 1);
    // Leaving -1 is what opens the order: from now on Update watches its recipe and compares the
    // two counts.
    curOrderCount = 0;
    if (BurgerCountText) BurgerCountText->text = std::to_string(orderCount);
}

// Deleted recipes keep their place in the list, so this count bounds a draw by live position, not
// by list index.
int Customer::Live_Recipe_Count(const GameManager& gm) {
    int live = 0;
    for (int i = 0; i < gm.Get_Burger_Information_Count(); ++i)
        if (!gm.Get_Burger_Information(i)->Destroyed()) ++live;
    return live;
}

// Turns a position among the live recipes into a list index. With recipes 0, 1 and 2 and recipe 1
// deleted, live position 1 gives orderBurgerIndex 2. The pictures are looked up by the live
// position instead, so the two numbers must not be swapped. If no recipe is live, orderBurgerIndex
// keeps its old value.
void Customer::Show_Order_Recipe(GameManager& gm, int livePosition) {
    for (int i = 0, position = 0; i < gm.Get_Burger_Information_Count(); ++i) {
        if (gm.Get_Burger_Information(i)->Destroyed()) continue;
        if (position++ == livePosition) {
            orderBurgerIndex = i;
            break;
        }
    }
    if (UIManager* ui = UIManager::Instance) ui->Receipt_UISet(false);
    if (BurgerIcon && livePosition < static_cast<int>(gm.BURGER_RT_LIST.size()))
        BurgerIcon->SetTexture(gm.BURGER_RT_LIST[static_cast<std::size_t>(livePosition)]);
}

bool Customer::Recipe_Left(int index) const {
    if (const StoreManager* store = StoreManager::instance) {
        for (int i = 0; i < store->Get_Cashier_Count(); ++i)
            if (const Cashier* counter = store->Get_Cashier(i); counter && counter->Has_Burger_Of(index)) return true;
        if (const Cashier* drive = store->Get_Drive_Cashier(); drive && drive->Has_Burger_Of(index)) return true;
    }
    // The search through the whole scene comes last, so it is only paid for when no counter holds
    // such a burger.
    for (const BurgerEatObject* hand : scene().FindObjectsOfType<BurgerEatObject>())
        if (hand->Holds_Burger_Of(index)) return true;
    return false;
}

void Customer::Keep_Order_Servable() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const Burger_Information* recipe = gm->Get_Burger_Information(orderBurgerIndex);
    // Recipe_Left is the last test on purpose: its scan of counters and hands then runs only for a
    // deleted recipe, not every frame for every order.
    if (!recipe || !recipe->Destroyed() || Recipe_Left(orderBurgerIndex)) return;
    // Makers no longer make a deleted recipe: with no burger of it left on a counter or in
    // a hand, the order could never be finished and would block its queue for good. It
    // takes a live recipe instead; the burgers already received stay, the count too.
    Show_Order_Recipe(*gm, Random().Range(0, Live_Recipe_Count(*gm)));
}

// Takes over the burger, which Remove_Burger or Remove_All_Burger later destroys. The bubble shows
// what is still to come: with an order of 3, the first burger makes curOrderCount 1 and the text
// 2. Payment is not started here; Update notices the equal counts.
bool Customer::Gave_Burger(Burger* burger) {
    if (curOrderCount == orderCount || !burger) return false;
    PlayOneShot(&GameManager::GetOnHand);
    HandBurgers.emplace_back(burger);
    ++curOrderCount;
    if (BurgerCountText) BurgerCountText->text = std::to_string(orderCount - curOrderCount);
    Set_OnHand(true);
    return true;
}

void Customer::Set_DestPos(const glm::vec3& pos) {
    destPos_ = pos;
    hasDest_ = true;
    if (engine::NavMeshAgent* agent = Nma.Get()) agent->SetDestination(pos);
}

void Customer::Set_DestForwardRot(const glm::vec3& forward) {
    DestForwardRot = forward;
}

bool Customer::Is_Arrived() const {
    // With no destination the customer stands where it is.
    if (!hasDest_) return true;
    const engine::NavMeshAgent* agent = Nma.Get();
    // A path searched for an earlier destination (or none since a move between floors)
    // says nothing about this one.
    return agent && agent->HasPathFor(destPos_) && agent->RemainingDistance() < ArriveDistance;
}

void Customer::Update() {
    const float dt = Time().DeltaTime();
    // CurCashier is kept after paying until Reset_Info clears it, which stops an eating or leaving
    // customer from queueing again.
    if (!CurCashier) Join_To_Store();

    Update_HandBurgers(dt);
    if (!end && curOrderCount >= 0 && curOrderCount < orderCount) Keep_Order_Servable();

    bool paidNow = false;
    if (!end && curOrderCount == orderCount) paidNow = End_Order();

    // Leaving, the customer is its own guide.
    if (exitStore) Set_DestPos(exitDest_);

    engine::NavMeshAgent* agent = Nma.Get();
    if (!Is_Arrived()) {
        BurgerToHand = true;
        if (agent) agent->updateRotation = true;
        if (!Animator.empty()) {
            // The front animator speaks for the whole list, since the setters write to all of them
            // together; testing it first avoids writing the same value every frame.
            if (Animator.front() && Animator.front()->GetFloat("Speed") == 0.0f) Set_Speed(1.0f);
            if (Table && Animator.front() && Animator.front()->GetBool("OnSeat")) Set_OnSeat(false);
        }
        return;
    }
    // Still at the front slot, where the counter left it: the table (or the way out)
    // has only just taken over, so this is no arrival at a seat or a floor's departure point.
    if (paidNow) return;

    if (!Animator.empty() && Animator.front() && Animator.front()->GetFloat("Speed") > 0.0f) Set_Speed(0.0f);
    Update_Facing(dt);

    if (exitStore) {
        if (exitStoreFloor) {
            // End_Customer comes back into this object through Reset_Info, and the rest of Update
            // then runs on the new visit's state. That holds because Exit_Store zeroes exitElapse
            // before its next use and Table has been cleared, so the table steps below are
            // skipped.
            if (exitElapse > ExitWaitTime)
                if (CustomerManager* pool = CustomerManager::Instance) pool->End_Customer(this);
            exitElapse += dt;
        } else {
            // At its floor's arrival point on the way out: on to an exit point.
            exitStoreFloor = true;
            engine::GameObject* exit = CustomerManager::Instance ? CustomerManager::Instance->Get_Rand_AI_ExitObject() : nullptr;
            if (exit) {
                exitDest_ = exit->transform().Position();
                Teleport(exitDest_);
            }
            Set_DestPos(exitDest_);
        }
    }

    ::Table* table = Table.Get();
    if (!table) return;
    // For a table on floor 1 End_Order has already set this flag. For a higher floor the first
    // arrival is at the departure point, so it falls through to the move below, and only the next
    // arrival means the seat.
    if (isFloorArrive) {
        if (!Animator.empty() && Animator.front() && !Animator.front()->GetBool("OnSeat")) Set_OnSeat(true);
        Update_Table();
        return;
    }
    // At the ground-floor departure point: up to the table's floor.
    isFloorArrive = true;
    const StoreManager* store = StoreManager::instance;
    // Transfer points are counted from 0 and floors from 1, so a table on floor 3 uses point 2.
    // The flag is set before this lookup, so a missing point is logged once and not in every
    // frame.
    engine::GameObject* arrival = store ? store->Get_Floor(table->Get_Floor() - 1) : nullptr;
    if (!arrival) {
        engine::Log::Error("[Customer] no floor transfer point " + std::to_string(table->Get_Floor() - 1) +
                           " for a table on floor " + std::to_string(table->Get_Floor()));
        return;
    }
    Teleport(arrival->transform().Position());
}

// Carried burgers pile up above the hand. While eating, the first stays in the hand and the others
// pile up on the table, so the first must not add to the height. With three burgers 0.2 high, the
// offsets are 0, 0.2 and 0.4 when carried, but 0 in the hand and 0 and 0.2 on the table when
// eating. Destroyed burgers go first, because the loop uses each one without a null test.
void Customer::Update_HandBurgers(float dt) {
    std::erase_if(HandBurgers, [](const engine::Ref<Burger>& b) { return b.IsNull(); });
    const engine::GameObject* hand = Hand.Get();
    const ::Table* table = Table.Get();
    const engine::GameObject* food = table ? table->Get_FoodTable(TableIndex) : nullptr;
    const float step = BurgerMoveSpeed * dt;
    float h = 0.0f;
    for (std::size_t i = 0; i < HandBurgers.size(); ++i) {
        Burger* burger = HandBurgers[i].Get();
        engine::Transform& t = burger->transform();
        const engine::GameObject* target = (BurgerToHand || i == 0) ? hand : food;
        if (!BurgerToHand && i == 0) {
            // A share of the remaining difference: at 0.05 s per frame k is 0.6, so a scale of 1
            // becomes 0.79. The clamp keeps a long frame from shrinking past the target.
            const float k = engine::math::Clamp01(BurgerMoveSpeed * dt);
            const glm::vec3 scale = t.LocalScale();
            t.SetLocalScale(scale + (glm::vec3(EatScale) - scale) * k);
        }
        if (target) t.SetPosition(engine::math::MoveTowards(t.Position(), target->transform().Position() + glm::vec3(0.0f, h, 0.0f), step));
        if (BurgerToHand || i != 0) h += Recipe_Height(burger);
    }
}

void Customer::Update_Facing(float dt) {
    engine::NavMeshAgent* agent = Nma.Get();
    // A zero vector means that no facing is asked for; it gives no direction to look along, so
    // turning is left to the agent.
    if (glm::dot(DestForwardRot, DestForwardRot) < 1e-10f) {
        if (agent) agent->updateRotation = true;
        return;
    }
    if (agent) agent->updateRotation = false;
    const glm::quat target = engine::math::LookRotation(DestForwardRot, engine::math::kUp);
    transform().SetRotation(Nlerp(transform().Rotation(), target, engine::math::Clamp01(TurnSpeed * dt)));
}

// Can run in many frames for one order: until a seat is found it returns before end is set, and
// nothing has been paid or played. A takeout order skips the search and gets through at once.
bool Customer::End_Order() {
    Show(OrderObject, false);
    if (!isTakeOut) {
        Show(NoSeatObject, true);
        const StoreManager* store = StoreManager::instance;
        ::Table* seatTable = nullptr;
        int seat = 0;
        for (int t = 0; store && t < store->Get_Table_Count() && !seatTable; ++t) {
            ::Table* table = store->Get_Table(t);
            if (!IsActive(table)) continue;
            for (int i = 0; i < table->Get_IsThereCustomer_Count(); ++i) {
                const engine::GameObject* trash = table->Get_Trash(i);
                // A seat counts as free only when nobody has it and its trash is gone. The first
                // such seat wins, in table order and then seat order.
                if (table->Get_IsThereCustomer(i) || (trash && trash->ActiveInHierarchy())) continue;
                seatTable = table;
                seat = i;
                break;
            }
        }
        // The sign stays and the queue behind waits; the search runs again next frame.
        if (!seatTable) return false;
        Table = seatTable;
        TableIndex = seat;
        seatTable->Add_Customer(this, seat);
        if (seatTable->Get_Floor() == 1) isFloorArrive = true;
    }
    Show(NoSeatObject, false);
    if (!CashierParticles.empty())
        if (engine::VisualEffect* effect = At(CashierParticles, Random().Range(0, static_cast<int>(CashierParticles.size()))))
            effect->Play();
    PlayOneShot(&GameManager::CashingSound);
    end = true;
    // The counter lets go of the customer before Exit_Store sets a destination of its own.
    if (::Cashier* cashier = CurCashier.Get()) cashier->End_Waiting_Customer();
    if (isTakeOut) Exit_Store();
    return true;
}

// Eats one burger each time a little over three seconds have passed, so two burgers take just over
// six. The empty test does not depend on a burger having been removed, so a customer whose burgers
// were destroyed elsewhere still gets up.
void Customer::Update_Table() {
    BurgerToHand = false;
    if (EatTime_Elapse > EatTime) {
        EatTime_Elapse = 0.0f;
        Remove_Burger();
        if (HandBurgers.empty()) Exit_Table();
    }
    EatTime_Elapse += Time().DeltaTime();
}

void Customer::Exit_Table() {
    if (::Table* table = Table.Get()) table->Minus_Customer(this);
    // Exit_Store reads the floor from Table, so Table may only be cleared afterwards.
    Exit_Store();
    Table = nullptr;
    Set_OnSeat(false);
}

// Leaves in two legs from a higher floor and in one from floor 1. exitStoreFloor tells them apart:
// false means that the floor's arrival point comes first, true that the next arrival starts the
// wait for recycling. Takeout customers have no table and so take the single leg.
void Customer::Exit_Store() {
    exitStore = true;
    exitStoreFloor = false;
    exitElapse = 0.0f;
    const ::Table* table = Table.Get();
    const StoreManager* store = StoreManager::instance;
    if (table && table->Get_Floor() != 1 && store)
        if (engine::GameObject* arrival = store->Get_Floor(table->Get_Floor() - 1)) {
            // Back to the floor's arrival point; the move to an exit point follows there.
            exitDest_ = arrival->transform().Position();
            Set_DestPos(exitDest_);
            return;
        }
    engine::GameObject* exit = CustomerManager::Instance ? CustomerManager::Instance->Get_Rand_AI_ExitObject() : nullptr;
    // With no exit point the customer waits where it stands and is recycled from there.
    exitDest_ = exit ? exit->transform().Position() : transform().Position();
    exitStoreFloor = true;
    Set_DestPos(exitDest_);
}

void Customer::Remove_Burger() {
    if (HandBurgers.empty()) return;
    if (Burger* burger = HandBurgers.front().Get()) scene().Destroy(&burger->gameObject());
    HandBurgers.erase(HandBurgers.begin());
    if (HandBurgers.empty()) Set_OnHand(false);
}

void Customer::Remove_All_Burger() {
    for (auto& burger : HandBurgers)
        if (burger) scene().Destroy(&burger->gameObject());
    HandBurgers.clear();
    Set_OnHand(false);
}

// Model_Set comes first so that the hand flag cleared by Remove_All_Burger reaches the animators
// of the new look. Join_To_Store comes last, because it sets CurCashier and hands the customer to
// a counter, which the resets above would otherwise undo.
void Customer::Reset_Info() {
    Model_Set();
    isFloorArrive = false;
    BurgerToHand = true;
    CurCashier = nullptr;
    Remove_All_Burger();
    exitStore = false;
    end = false;
    EatTime_Elapse = 0.0f;
    // orderCount still holds the last visit's number, so a 0 here would look like a running order
    // to Update.
    curOrderCount = -1;
    Table = nullptr;
    // The pool has just placed the customer: it stands there until a counter steers it.
    hasDest_ = false;
    Join_To_Store();
}

// ---------------------------------------------------------------- helpers

void Customer::Teleport(const glm::vec3& position) {
    engine::NavMeshAgent* agent = Nma.Get();
    if (agent) agent->SetEnabled(false);
    transform().SetPosition(position);
    if (agent) agent->SetEnabled(true);
}

void Customer::Set_Speed(float value) {
    for (auto& a : Animator)
        if (a) a->SetFloat("Speed", value);
}

void Customer::Set_OnHand(bool value) {
    for (auto& a : Animator)
        if (a) a->SetBool("OnHand", value);
}

void Customer::Set_OnSeat(bool value) {
    for (auto& a : Animator)
        if (a) a->SetBool("OnSeat", value);
}
