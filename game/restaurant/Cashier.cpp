/*
 * Runs a sales counter with stacks of burgers and a queue of customers. Add_Burger sorts burgers
 * into stacks by recipe, Order_Process gives the front customer one burger per call, and
 * End_Waiting_Customer pays for the order and removes that customer. Update moves the burgers to
 * their places and sends the customers to their slots; recentCustomer remembers who was last told
 * to order. Start has to run first, since it creates the stacks or refuses the counter, after
 * which Update and Add_Burger do nothing.
 */
#include "game/restaurant/Cashier.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/time/FrameTime.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/Customer.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"

ENGINE_REGISTER_COMPONENT(Cashier)

namespace {

float Recipe_Height(const GameManager* gm, const Burger* burger) {
    if (!gm || !burger) return 0.0f;
    const Burger_Information* recipe = gm->Get_Burger_Information(burger->Get_Index());
    return recipe ? recipe->Get_Height() : 0.0f;
}

// Clamped at 0 because callers cast it to size_t, where -1 would become a huge count.
int Stack_Count() {
    return GameManager::Instance ? std::max(GameManager::Instance->Get_Burger_Max_Receipt(), 0) : 0;
}

// Only the first `count` points must be set; entries after them may be null.
bool All_Set(const std::vector<engine::Ref<engine::GameObject>>& points, std::size_t count) {
    if (points.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!points[i]) return false;
    return true;
}

}  // namespace

void Cashier::Declare(engine::FieldList<Cashier>& f) {
    f.Field("BurgerPosses", &Cashier::BurgerPosses).Required()
        .Field("WaitingPosses", &Cashier::WaitingPosses).Required().MinCount(1)
        .Field("MoneyObject", &Cashier::MoneyObject).Required();
}

// With a stack count of 0 no burger point is needed, but the queue still needs a slot.
bool Cashier::Is_Scene_Valid() const {
    return All_Set(BurgerPosses, static_cast<std::size_t>(Stack_Count())) && !WaitingPosses.empty() &&
           All_Set(WaitingPosses, WaitingPosses.size());
}

void Cashier::Start() {
    // Checked where the scene is read: a missing stack point or queue slot would be
    // indexed every frame, so such a counter takes no burgers and no customers.
    if (!Is_Scene_Valid()) {
        refused_ = true;
        engine::Log::Error("[Cashier] " + transform().Path() + ": needs " + std::to_string(Stack_Count()) +
                           " BurgerPosses and at least one WaitingPosses entry, all set (has " +
                           std::to_string(BurgerPosses.size()) + " and " + std::to_string(WaitingPosses.size()) +
                           "); the counter is not used");
        return;
    }
    // One stack per recipe slot, whatever the number of recipes that exist.
    Cashier_Elements.resize(static_cast<std::size_t>(Stack_Count()));
}

// Tests the points as well as the flag, so the answer also holds before Start has run.
int Cashier::Get_WaitingPosses_Count() const {
    if (refused_ || !Is_Scene_Valid()) return 0;
    return static_cast<int>(WaitingPosses.size());
}

Customer* Cashier::Get_RecentCustomer() const {
    return recentCustomer.Get();
}

Customer* Cashier::Get_WaitingCustomer(int index) const {
    if (index < 0 || index >= Get_WaitingCustomer_Count()) return nullptr;
    return WaitingCustomer[static_cast<std::size_t>(index)].Get();
}

const Cashier_Element* Cashier::Get_Cashier_Element(int index) const {
    if (index < 0 || index >= Get_Cashier_Element_Count()) return nullptr;
    return &Cashier_Elements[static_cast<std::size_t>(index)];
}

engine::GameObject* Cashier::Ger_BurgerPos(int index) const {
    if (index < 0 || index >= static_cast<int>(BurgerPosses.size())) return nullptr;
    return BurgerPosses[static_cast<std::size_t>(index)].Get();
}

void Cashier::Update() {
    if (refused_) return;
    Update_Stacks(Time().DeltaTime());
    Update_Waiting_Customer();
}

void Cashier::Update_Stacks(float dt) {
    const GameManager* gm = GameManager::Instance;
    const float step = BurgerMoveSpeed * dt;
    // Start made sure there are at least as many points as stacks, so i is in range for both. A
    // point destroyed since then reads as null, and its stack stays where it is.
    for (std::size_t i = 0; i < Cashier_Elements.size(); ++i) {
        Cashier_Element& stack = Cashier_Elements[i];
        stack.Remove_Destroyed();
        const engine::GameObject* point = BurgerPosses[i].Get();
        if (!point) continue;
        const glm::vec3 base = point->transform().Position();
        // Height of the burgers below the current one. With heights 0.3, 0.4 and 0.3 the three
        // burgers rest at 0, 0.3 and 0.7.
        float h = 0.0f;
        for (int j = 0; j < stack.Get_Burger_Count(); ++j) {
            Burger* burger = stack.Get_Burger(j);
            engine::Transform& t = burger->transform();
            t.SetPosition(engine::math::MoveTowards(t.Position(), base + glm::vec3(0.0f, h, 0.0f), step));
            h += Recipe_Height(gm, burger);
        }
    }
}

void Cashier::Update_Waiting_Customer() {
    // Destroyed customers must go first: the loop below uses each member without a null test, and
    // the others move up a slot.
    std::erase_if(WaitingCustomer, [](const engine::Ref<Customer>& c) { return c.IsNull(); });
    // Start refuses a counter without slots, so this does not wrap below 0. With three slots last
    // is 2, and queue members 2, 3 and 4 are all sent to slot 2.
    const std::size_t last = WaitingPosses.size() - 1;
    for (std::size_t i = 0; i < WaitingCustomer.size(); ++i) {
        Customer* member = WaitingCustomer[i].Get();
        // True once for each new front customer, whether the one before was served or destroyed,
        // so GoodToOrder is not repeated every frame.
        if (i == 0 && recentCustomer.Get() != member) {
            recentCustomer = member;
            Order_To_Customer();
        }
        // The drive-through counter takes every drive-through customer; those beyond
        // its last slot wait there.
        const engine::GameObject* slot = WaitingPosses[std::min(i, last)].Get();
        if (!slot) continue;
        member->Set_DestPos(slot->transform().Position());
        member->Set_DestForwardRot(slot->transform().Forward());
    }
}

void Cashier::Order_To_Customer() {
    if (Customer* front = Get_WaitingCustomer(0)) front->GoodToOrder();
}

bool Cashier::Add_Burger(Burger* burger) {
    if (refused_ || !burger) return false;
    // Without a GameManager the limit is 0, yet an empty stack still takes one burger, as the
    // limit is tested only for a stack in use.
    const int maxBurgers = GameManager::Instance ? GameManager::Instance->Get_MaxCashierBurger() : 0;
    for (Cashier_Element& stack : Cashier_Elements) {
        stack.Remove_Destroyed();
        // An empty stack takes any recipe, even when a later stack already holds that recipe. If
        // stack 0 is empty and stack 1 holds recipe 4, the next burger of recipe 4 goes to stack
        // 0, and the recipe then has two stacks.
        if (stack.Get_Burger_Count() == 0) {
            stack.Add_Burger(burger);
            return true;
        }
        if (stack.Get_Burger(0)->Get_Index() != burger->Get_Index()) continue;
        // The first stack of the recipe decides, even when a later one has room.
        if (stack.Get_Burger_Count() >= maxBurgers) return false;
        stack.Add_Burger(burger);
        return true;
    }
    // Each stack holds some other recipe; the caller keeps the burger.
    return false;
}

void Cashier::Order_Process() {
    // This is the customer already told to order, so one who has just reached the front gets
    // nothing before the next Update.
    Customer* customer = recentCustomer.Get();
    if (!customer) return;
    const int recipe = customer->Get_OrderBurgerIndex();
    for (Cashier_Element& stack : Cashier_Elements) {
        for (int j = 0; j < stack.Get_Burger_Count(); ++j) {
            Burger* burger = stack.Get_Burger(j);
            if (!burger || burger->Get_Index() != recipe) continue;
            // A refusal means the order is complete: no later burger would be taken either.
            if (!customer->Gave_Burger(burger)) return;
            // Removed only after the customer has accepted it. The return below ends both loops,
            // so j is not used again on the shortened stack.
            stack.RemoveAt_Burger(j);
            if (GameManager* gm = GameManager::Instance)
                if (gm->Get_TutorialInt() == 3) gm->Set_TutorialInt(4);
            return;
        }
    }
}

bool Cashier::Find_Order_Burger_Exist() const {
    const Customer* customer = recentCustomer.Get();
    return customer && Has_Burger_Of(customer->Get_OrderBurgerIndex());
}

bool Cashier::Has_Burger_Of(int recipe) const {
    for (const Cashier_Element& stack : Cashier_Elements)
        for (int j = 0; j < stack.Get_Burger_Count(); ++j)
            if (const Burger* burger = stack.Get_Burger(j))
                if (burger->Get_Index() == recipe) return true;
    return false;
}

// Only joins the queue; the next Update assigns the slot and, for the customer at the front,
// starts the order.
void Cashier::Request_Waiting_Customer(Customer* customer) {
    if (customer) WaitingCustomer.emplace_back(customer);
}

void Cashier::End_Waiting_Customer() {
    // Repeated here because a customer may have been destroyed since the last Update, and the
    // front one is dereferenced below.
    std::erase_if(WaitingCustomer, [](const engine::Ref<Customer>& c) { return c.IsNull(); });
    if (WaitingCustomer.empty()) return;
    Customer* front = WaitingCustomer.front().Get();
    front->Set_DestForwardRot(glm::vec3(0.0f));
    const int count = front->Get_OrderBurgerCount();
    const int cost = GameManager::Instance ? GameManager::Instance->Get_BurgerCost() : 0;
    // The whole order is paid at once, at one price for all recipes: 3 burgers at 50 pass a count
    // of 3 and an amount of 150. It comes before the erase because the customer's object is handed
    // over too.
    if (MoneyObject) MoneyObject->Add_Money(&front->gameObject(), count, count * cost);
    // Cleared so that the next Update sees a change at the front and tells the following customer
    // to order.
    recentCustomer = nullptr;
    WaitingCustomer.erase(WaitingCustomer.begin());
}
