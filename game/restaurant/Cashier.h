#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/restaurant/Cashier_Element.h"

class Burger;
class Customer;
class MoneyObject;

// A counter: a walk-in counter of the registry's Cashiers, or the drive-through counter.
class Cashier : public engine::Component {
    ENGINE_COMPONENT(Cashier, engine::Component)
public:
    // Stack burgers follow their place at this speed (units per second).
    static constexpr float BurgerMoveSpeed = 12.0f;

    static void Declare(engine::FieldList<Cashier>& f);

    void Start() override;
    void Update() override;

    // Onto the stack of its recipe; false when there is no room (the hand keeps it).
    bool Add_Burger(Burger* burger);
    // Hands one burger of the running order to the front customer.
    void Order_Process();
    // A front customer's order runs and a burger of its recipe lies on a stack.
    bool Find_Order_Burger_Exist() const;
    // A burger of the recipe lies on one of the stacks.
    bool Has_Burger_Of(int recipe) const;
    // Appends at the back, with no capacity test.
    void Request_Waiting_Customer(Customer* customer);
    // Takes the payment of the running order and removes the front customer.
    void End_Waiting_Customer();
    int Get_WaitingCustomer_Count() const { return static_cast<int>(WaitingCustomer.size()); }
    // A counter the scene leaves without its stack points or queue slots offers no slot.
    int Get_WaitingPosses_Count() const;
    Customer* Get_RecentCustomer() const;
    engine::GameObject* Ger_BurgerPos(int index) const;
    void Set_IsActive(bool value) { IsActive = value; }
    bool Get_IsActive() const { return IsActive; }

    // Queue member `index`, front first; null outside the queue.
    Customer* Get_WaitingCustomer(int index) const;
    // Stack `index`; null outside the stacks (there are none before the first frame).
    const Cashier_Element* Get_Cashier_Element(int index) const;
    int Get_Cashier_Element_Count() const { return static_cast<int>(Cashier_Elements.size()); }
    // Whether the scene gave this counter what it needs: a stack point per recipe slot
    // and at least one queue slot.
    bool Is_Scene_Valid() const;

private:
    void Update_Stacks(float dt);
    void Update_Waiting_Customer();
    void Order_To_Customer();

    std::vector<engine::Ref<engine::GameObject>> BurgerPosses;
    std::vector<engine::Ref<engine::GameObject>> WaitingPosses;
    // Nothing in the game reads it: a counter is in use exactly while its object is active.
    bool IsActive = false;
    engine::Ref<::MoneyObject> MoneyObject;
    std::vector<Cashier_Element> Cashier_Elements;
    std::vector<engine::Ref<Customer>> WaitingCustomer;
    engine::Ref<Customer> recentCustomer;

    // Refused at start: the scene left out stack points or queue slots.
    bool refused_ = false;
};
