#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/restaurant/Customer_Skin.h"

class Burger;
class Cashier;
class GameManager;
class Table;

namespace engine {
class Animator;
class Image;
class NavMeshAgent;
class RawImage;
class Text;
class VisualEffect;
}

// One pooled customer: queues at a counter, orders, is served, pays, eats at a table or
// takes out, and leaves; the pool then recycles it for a new visit.
class Customer : public engine::Component {
    ENGINE_COMPONENT(Customer, engine::Component)
public:
    // A walker is there once its path to the current destination is shorter than this.
    static constexpr float ArriveDistance = 0.1f;
    // Carried burgers follow their place at this speed (units per second).
    static constexpr float BurgerMoveSpeed = 12.0f;
    // The burger being eaten shrinks toward this uniform scale.
    static constexpr float EatScale = 0.65f;
    // Standing, it turns toward its facing target by this share per second.
    static constexpr float TurnSpeed = 12.0f;
    // After more than this at an exit point the customer is recycled.
    static constexpr float ExitWaitTime = 1.0f;

    static void Declare(engine::FieldList<Customer>& f);

    void Start() override;
    void Update() override;

    // The counter starts this customer's order: recipe, takeout, count, in that order.
    void GoodToOrder();
    // Accepts one burger of the order; false once the order is complete.
    bool Gave_Burger(Burger* burger);
    // The owner of the walker at this moment (counter, table, or the customer leaving)
    // sets these every frame.
    void Set_DestPos(const glm::vec3& pos);
    void Set_DestForwardRot(const glm::vec3& forward);
    int Get_OrderBurgerIndex() const { return orderBurgerIndex; }
    int Get_OrderBurgerCount() const { return orderCount; }
    bool Get_IsCar() const { return IsCar; }
    void Set_IsCar() { IsCar = true; }
    bool Get_IsFloorArrive() const { return isFloorArrive; }
    // A new visit, right after the pool has moved the customer to a start point.
    void Reset_Info();

    // Read-only views for staff, the pool and tests.
    ::Cashier* Get_CurCashier() const;
    ::Table* Get_Table() const;
    int Get_TableIndex() const { return TableIndex; }
    bool Get_IsTakeOut() const { return isTakeOut; }
    bool Get_IsEnd() const { return end; }
    bool Get_IsExitStore() const { return exitStore; }
    int Get_HandBurgerCount() const { return static_cast<int>(HandBurgers.size()); }
    engine::NavMeshAgent* Get_Agent() const;
    // Whether the walker stands at its current destination.
    bool Is_Arrived() const;

private:
    static constexpr float EatTime = 3.0f;

    void Model_Set();
    void Join_To_Store();
    ::Cashier* Get_DestCashier() const;
    // True in the frame it gets through: the seat is found (eat-in) and the order paid.
    bool End_Order();
    void Update_Table();
    void Exit_Table();
    void Exit_Store();
    void Remove_Burger();
    void Remove_All_Burger();

    void Update_HandBurgers(float dt);
    static int Live_Recipe_Count(const GameManager& gm);
    // The order's recipe: the live recipe at `livePosition`, and its picture in the bubble.
    void Show_Order_Recipe(GameManager& gm, int livePosition);
    // A burger of the recipe lies on a counter or in a hand, where it can still reach an order.
    bool Recipe_Left(int index) const;
    // A running order of a deleted recipe with nothing left to finish it draws a live one.
    void Keep_Order_Servable();
    void Update_Facing(float dt);
    // Switches the agent off, moves the customer there and switches the agent on again.
    void Teleport(const glm::vec3& position);
    void Set_Speed(float value);
    void Set_OnHand(bool value);
    void Set_OnSeat(bool value);

    std::vector<Customer_Skin> Customer_Skins;
    std::vector<Customer_Skin> Customer_CarSkins;
    engine::Ref<engine::NavMeshAgent> Nma;
    engine::Ref<engine::GameObject> Hand;
    std::vector<engine::Ref<engine::Animator>> Animators;
    std::vector<engine::Ref<engine::VisualEffect>> CashierParticles;
    bool IsCar = false;
    engine::Ref<engine::GameObject> OrderObject;
    engine::Ref<engine::GameObject> NoSeatObject;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::RawImage> BurgerIcon;
    engine::Ref<engine::Text> BurgerCountText;
    std::vector<engine::Ref<engine::Animator>> Animator;
    bool BurgerToHand = true;
    glm::vec3 DestForwardRot{0.0f};
    engine::Ref<::Table> Table;
    int TableIndex = 0;
    float EatTime_Elapse = 0.0f;
    int orderCount = 0;
    int curOrderCount = -1;
    [[maybe_unused]] int orderReceipt = 0;
    int orderBurgerIndex = 0;
    bool isTakeOut = false;
    std::vector<engine::Ref<Burger>> HandBurgers;
    bool end = false;
    float exitElapse = 0.0f;
    bool exitStore = false;
    bool exitStoreFloor = false;
    engine::Ref<::Cashier> CurCashier;
    bool isFloorArrive = false;
    int curCustomerSkinIndex = -1;

    // The destination last set, which the arrival test holds the agent's path to.
    glm::vec3 destPos_{0.0f};
    bool hasDest_ = false;
    // While leaving the customer steers itself: its floor's arrival point, then the exit.
    glm::vec3 exitDest_{0.0f};
};
