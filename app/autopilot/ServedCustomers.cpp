/*
 * Remembers for each counter the key of the customer whose order is running, and counts when that
 * key gives way to another or to 0. Gather runs on the first Step after a load.
 */
#include "app/autopilot/ServedCustomers.h"

#include "engine/core/Scene.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/state/StoreManager.h"

ServedCustomers::ServedCustomers(engine::Scene&) {}

void ServedCustomers::Gather(engine::Scene& scene) {
    // Counters are scene objects loaded once, hidden ones included; none appear later.
    watches_.clear();
    const StoreManager* store = StoreManager::instance;
    // Without a store this stays null, and no counter is marked as drive-through.
    const Cashier* drive = store ? store->Get_Drive_Cashier() : nullptr;
    for (Cashier* c : scene.FindObjectsOfType<Cashier>(true)) watches_.push_back({c, 0, c == drive});
    gathered_ = true;
}

void ServedCustomers::Step(engine::Scene& scene) {
    if (!gathered_) Gather(scene);
    for (Watch& w : watches_) {
        const Cashier* counter = w.counter.Get();
        const Customer* customer = counter ? counter->Get_RecentCustomer() : nullptr;
        const std::uint64_t key = customer ? engine::Ref<Customer>(const_cast<Customer*>(customer)).Key() : 0;
        // Keys 0, 7, 7, 9, 0 count twice: when 7 leaves and when 9 leaves.
        if (w.customerKey != 0 && key != w.customerKey) {
            ++count_;
            driveThrough_ += w.driveThrough;
        }
        w.customerKey = key;
    }
}

// The totals are left alone, so they add up across scenes.
void ServedCustomers::OnSceneUnload(engine::Scene&) {
    watches_.clear();
    gathered_ = false;
}
