#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Customer;
class MoneyObject;

// A table with its seats and its pile of bills.
class Table : public engine::Component {
    ENGINE_COMPONENT(Table, engine::Component)
public:
    static void Declare(engine::FieldList<Table>& f);

    void Start() override;
    void Update() override;

    int Get_Floor() const { return Floor; }
    // The number of seats; 0 until the table's first frame.
    int Get_IsThereCustomer_Count() const { return static_cast<int>(IsThereCustomers.size()); }
    // Seat getters answer false or null for an index that is not a seat.
    bool Get_IsThereCustomer(int index) const;
    // Active in the hierarchy exactly while the seat is dirty.
    engine::GameObject* Get_Trash(int index) const;
    engine::GameObject* Get_FoodTable(int index) const;
    void Add_Customer(::Customer* Customer, int index);
    ::Customer* Get_Customer(int index) const;
    // The customer leaves its seat: table money on the piles, the seat left dirty.
    void Minus_Customer(::Customer* Customer);
    // Nothing is tested: cleaning a clean seat changes nothing.
    void Clean(int index);

private:
    void Set_Customer(::Customer* Customer, int index);
    bool IsSeat(int index) const { return index >= 0 && index < Get_IsThereCustomer_Count(); }
    static void Show(const engine::Ref<engine::GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    }

    std::vector<engine::Ref<engine::GameObject>> Seats;
    std::vector<engine::Ref<engine::GameObject>> SeatsUsed;
    std::vector<engine::Ref<engine::GameObject>> SeatSitForwards;
    std::vector<engine::Ref<engine::GameObject>> FoodTables;
    std::vector<engine::Ref<engine::GameObject>> Trashes;
    engine::Ref<::MoneyObject> MoneyObject;
    engine::Ref<::MoneyObject> CashObject;
    // 1 is the ground floor.
    int Floor = 1;

    std::vector<bool> IsThereCustomers;
    std::vector<engine::Ref<::Customer>> Customers;
};
