/*
 * Tracks who occupies each seat, steers those customers and turns a vacated seat into money and
 * trash. The per-seat lists share one index, and Start sizes the two occupancy lists from Seats;
 * until then IsSeat rejects every index. A seat becomes taken in Set_Customer, dirty in
 * Minus_Customer and clean again in Clean.
 */
#include "game/restaurant/Table.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/restaurant/Customer.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/MoneyObject.h"

ENGINE_REGISTER_COMPONENT(Table)

void Table::Declare(engine::FieldList<Table>& f) {
    f.Field("Seats", &Table::Seats).Required().MinCount(1).StartsShown()
        .Field("SeatsUsed", &Table::SeatsUsed).Required().SameLengthAs("Seats").StartsHidden()
        .Field("SeatSitForwards", &Table::SeatSitForwards).Required().SameLengthAs("Seats")
        .Field("FoodTables", &Table::FoodTables).Required().SameLengthAs("Seats")
        .Field("Trashes", &Table::Trashes).Required().SameLengthAs("Seats").StartsHidden()
        .Field("MoneyObject", &Table::MoneyObject).Required()
        .Field("CashObject", &Table::CashObject).Required()
        .Field("Floor", &Table::Floor).AtLeast(1);
}

void Table::Start() {
    // The loader holds the five per-seat lists to one length.
    IsThereCustomers.assign(Seats.size(), false);
    Customers.assign(Seats.size(), nullptr);
}

bool Table::Get_IsThereCustomer(int index) const {
    return IsSeat(index) && IsThereCustomers[static_cast<std::size_t>(index)];
}

engine::GameObject* Table::Get_Trash(int index) const {
    return IsSeat(index) ? Trashes[static_cast<std::size_t>(index)].Get() : nullptr;
}

engine::GameObject* Table::Get_FoodTable(int index) const {
    return IsSeat(index) ? FoodTables[static_cast<std::size_t>(index)].Get() : nullptr;
}

::Customer* Table::Get_Customer(int index) const {
    return IsSeat(index) ? Customers[static_cast<std::size_t>(index)].Get() : nullptr;
}

void Table::Add_Customer(::Customer* Customer, int index) {
    Set_Customer(Customer, index);
}

void Table::Set_Customer(::Customer* Customer, int index) {
    if (!IsSeat(index)) return;
    Customers[static_cast<std::size_t>(index)] = Customer;
    IsThereCustomers[static_cast<std::size_t>(index)] = true;
}

void Table::Update() {
    StoreManager* store = StoreManager::instance;
    engine::GameObject* departure = store ? store->Get_Floor(0) : nullptr;
    // Targets are rewritten each frame, so a customer whose Get_IsFloorArrive turns true is sent
    // to its seat by the table's next Update. Without a departure point its last destination
    // stands.
    for (std::size_t i = 0; i < Customers.size(); ++i) {
        ::Customer* customer = Customers[i].Get();
        if (!customer) continue;
        if (customer->Get_IsFloorArrive()) {
            if (Seats[i]) customer->Set_DestPos(Seats[i]->transform().Position());
        } else if (departure) {
            // Upper floors are reached through the ground-floor departure point.
            customer->Set_DestPos(departure->transform().Position());
        }
        if (SeatSitForwards[i]) customer->Set_DestForwardRot(SeatSitForwards[i]->transform().Forward());
    }
}

void Table::Minus_Customer(::Customer* Customer) {
    if (!Customer) return;
    // The loop runs on after a match, so a customer entered at two seats frees, dirties and pays
    // for both. One that is not seated here changes nothing.
    for (std::size_t i = 0; i < Customers.size(); ++i) {
        if (Customers[i].Get() != Customer) continue;
        engine::GameObject* giver = &Customer->gameObject();
        // Without a GameManager the reward is 0, but Add_Money is still called.
        const int reward = GameManager::Instance ? GameManager::Instance->Get_TableUsedReward() : 0;
        if (MoneyObject) MoneyObject->Add_Money(giver, 2, reward);
        // Drawn whether or not a gem pile is set, so the draws stay in step.
        const bool gem = Random().Range(0, 8) == 0;
        if (gem && CashObject) CashObject->Add_Money(giver, 1, 1);
        Customers[i] = nullptr;
        // Get_IsThereCustomer answers false from here on although the seat is still dirty; the
        // object from Get_Trash tells the two states apart.
        IsThereCustomers[i] = false;
        Show(Seats[i], false);
        Show(SeatsUsed[i], true);
        Show(Trashes[i], true);
    }
}

// Undoes the three switches of Minus_Customer and leaves the occupancy lists alone, so calling it
// on a taken seat does not remove the customer.
void Table::Clean(int index) {
    if (!IsSeat(index)) return;
    const std::size_t i = static_cast<std::size_t>(index);
    Show(Seats[i], true);
    Show(SeatsUsed[i], false);
    Show(Trashes[i], false);
}
