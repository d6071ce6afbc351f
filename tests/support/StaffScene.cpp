/*
 * Builds the test restaurant around one counter and one maker, then lets a test bring in staff and
 * customers. The constructor edits the scene data first, builds, places the player, fetches the
 * counter and maker from the new scene and runs one frame; the other methods work on that finished
 * scene.
 */
#include "tests/support/StaffScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"

namespace fixture {

StaffScene::StaffScene(const std::function<void(StaffScene&)>& edit) {
    UseSlots("Cashier0", 2);
    RegisterCounters({"Cashier0"});
    EditObject("/Maker0", {{"position", {kMakerAt.x, kMakerAt.y, kMakerAt.z}}});
    // Runs after the defaults above, so a test can overwrite them, the maker's position included.
    if (edit) edit(*this);
    Build();
    PlacePlayer(kAway);
    counter = CounterAt("Cashier0");
    maker = Get<HamburgerMaker>("/Maker0");
    Tick();
}

void StaffScene::PrepareMember(engine::Component& member, const glm::vec3& position, const nlohmann::json& fields,
                               int skins) {
    engine::GameObject& o = member.gameObject();
    o.transform().SetPosition(position);
    nlohmann::json all = fields;
    // With 2 the list becomes Skin0 and Skin1, with 0 it is empty; 3 leaves the list alone.
    if (skins < 3) {
        all["Skins"] = nlohmann::json::array();
        for (int k = 0; k < skins; ++k) all["Skins"].push_back(o.name + "/Skin" + std::to_string(k));
    }
    if (!all.empty()) Set(member, all);
    // Shown last, so that position and fields are in place before the object becomes active.
    o.SetActive(true);
}

engine::Animator& StaffScene::Anim(const engine::Component& member) const {
    return *member.gameObject().GetComponent<engine::Animator>();
}

engine::NavMeshAgent& StaffScene::Agent(const engine::Component& member) const {
    return *member.gameObject().GetComponent<engine::NavMeshAgent>();
}

BurgerEatObject& StaffScene::Hand(const engine::Component& member) const {
    return *member.gameObject().GetComponent<BurgerEatObject>();
}

Customer* StaffScene::OrderingCustomer(int recipe, int count, bool takeout) {
    // The running number keeps guest names distinct: Guest0, then Guest1.
    Customer* c = MakeCustomer("Guest" + std::to_string(customers_++), counter.slots[0]->transform().Position());
    Tick(kDt, 2);
    EXPECT_EQ(counter.cashier->Get_RecentCustomer(), c);
    EXPECT_TRUE(fixture::ForceOrder(*c, recipe, count, takeout));
    return c;
}

}  // namespace fixture
