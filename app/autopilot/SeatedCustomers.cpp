/*
 * Turns seat occupancy into running totals per table: Step compares a seat with its state of the
 * previous frame and counts a change from free to taken. The three vectors share one index per
 * table, so Gather fills them together on the first Step and OnSceneUnload empties them together.
 */
#include "app/autopilot/SeatedCustomers.h"

#include "engine/core/GameObject.h"
#include "game/restaurant/Table.h"
#include "game/state/StoreManager.h"

void SeatedCustomers::Gather() {
    const StoreManager* store = StoreManager::instance;
    if (!store) return;
    for (int i = 0; i < store->Get_Table_Count(); ++i) {
        tables_.emplace_back(store->Get_Table(i));
        taken_.emplace_back();
        uses_.push_back({});
    }
    gathered_ = true;
}

void SeatedCustomers::Step(engine::Scene&) {
    if (!gathered_) Gather();
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        const Table* table = tables_[t].Get();
        // A table that is gone keeps its slot and last totals, so the other indices stay put.
        if (!table) continue;
        TableUse& use = uses_[t];
        use.floor = table->Get_Floor();
        use.bought = table->gameObject().ActiveInHierarchy();
        std::vector<bool>& taken = taken_[t];
        // Seats are counted at the table's first frame.
        taken.resize(static_cast<std::size_t>(table->Get_IsThereCustomer_Count()), false);
        for (std::size_t s = 0; s < taken.size(); ++s) {
            const bool now = table->Get_IsThereCustomer(static_cast<int>(s));
            // A seat read as free, taken, taken, free, taken adds 2.
            if (now && !taken[s]) ++use.seated;
            taken[s] = now;
        }
    }
}

void SeatedCustomers::OnSceneUnload(engine::Scene&) {
    tables_.clear();
    taken_.clear();
    uses_.clear();
    gathered_ = false;
}
