#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Customer;

// The pool of customers. Its object is switched on only once the saved game is restored
// (or at tutorial step 1), so the pool sees the restored counters when it starts.
class CustomerManager : public engine::Component {
    ENGINE_COMPONENT(CustomerManager, engine::Component)
public:
    static inline CustomerManager* Instance = nullptr;

    // A start point snaps onto the navigation mesh within this radius.
    static constexpr float StartSnapRadius = 5.0f;

    static void Declare(engine::FieldList<CustomerManager>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Recycles a customer that has left: a new start point, then a new visit.
    void End_Customer(Customer* customer);
    // Null when the scene gives no exit point.
    engine::GameObject* Get_Rand_AI_ExitObject();
    // Deals the walk-in customers out over the queue slots of the counters active now.
    void Recheck_Customer();
    void Active_Customer(int index);

    int Get_Customer_Count() const { return static_cast<int>(Customers.size()); }
    int Get_CustomerCar_Count() const { return static_cast<int>(CustomerCars.size()); }
    // Null outside the pool.
    Customer* Get_Customer(int index) const;
    Customer* Get_CustomerCar(int index) const;

private:
    void Set_RandPos(Customer* customer);
    // The drive-through customers are shown exactly while the drive-through counter is active.
    void Show_CustomerCars();
    // The template's Customer on a new member, or null (logged) when the template has none.
    Customer* Make_Customer();

    engine::Ref<engine::GameObject> CUSTOMER_PREFAB;
    int Customer_Count = 10;
    int Customer_Car_Count = 5;
    std::vector<engine::Ref<Customer>> Customers;
    std::vector<engine::Ref<Customer>> CustomerCars;
    std::vector<engine::Ref<engine::GameObject>> AI_ExitObjects;
    std::vector<engine::Ref<engine::GameObject>> AI_StartObjects;
    engine::Ref<engine::GameObject> Car_AI_Start_Pos;
    // Not read: drive-through customers leave by the exit points like everyone else.
    engine::Ref<engine::GameObject> Car_AI_End_Pos;
};
