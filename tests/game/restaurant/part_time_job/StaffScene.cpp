/*
 * Builds the small restaurant that staff tests run in, and the helpers that add members and
 * customers to it. The constructor lays out the counter and the maker and runs one frame; tests
 * then add members, whose bare objects are assembled here and completed by the header's template.
 */
#include "tests/game/restaurant/part_time_job/StaffScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"

namespace fixture {

StaffScene::StaffScene() {
    Build();
    // Burgers are touched by their root's volume.
    Obj("BurgerRoot")->AddComponent<engine::SphereCollider>()->radius = 0.2f;

    counter = MakeCounter("Counter", kCounterAt, 2);
    AddCounterVolume(counter, {0.0f, 0.5f, 0.0f}, {2.0f, 2.0f, 2.0f});
    Register({&counter}, nullptr, {});

    // The registry's first maker, its stock columns where a walker at the maker touches
    // them; the other makers are not bought.
    maker = PlaceFirstMaker(kMakerAt, {0.0f, 0.3f, 0.0f}, {0.15f, 0.0f, 0.0f});
    Tick();
}

// Names in `fields` are looked up among the fixture's named objects, so whatever they refer to has
// to be made first.
void StaffScene::Set(engine::Component& component, const nlohmann::json& fields) {
    SetFields(component, fields, tables.named);
}

// Returns the object still inactive: the caller adds the staff component, sets its fields and only
// then activates it. The child names have to match those the caller puts into the fields.
engine::GameObject* StaffScene::MakeMemberObject(const std::string& name, const glm::vec3& position, int skins, bool hand) {
    engine::GameObject* o = Make(name);
    o->SetActive(false);
    o->transform().SetPosition(position);
    o->AddComponent<engine::NavMeshAgent>();
    o->AddComponent<engine::Animator>();
    for (int k = 0; k < skins; ++k) Make(name + ".Skin" + std::to_string(k), o)->SetActive(k == 0);
    if (hand) {
        engine::GameObject* anchor = Make(name + ".Hand", o);
        anchor->transform().SetPosition(position + glm::vec3(0.0f, 1.0f, 0.4f));
        auto* volume = o->AddComponent<engine::SphereCollider>();
        volume->isTrigger = true;
        volume->radius = 0.5f;
        auto* stack = o->AddComponent<BurgerEatObject>();
        Set(*stack, {{"Hand", name + ".Hand"}, {"Anims", nlohmann::json::array({name})}});
    }
    return o;
}

engine::Animator& StaffScene::Anim(const engine::Component& member) const {
    return *member.gameObject().GetComponent<engine::Animator>();
}

engine::NavMeshAgent& StaffScene::Agent(const engine::Component& member) const {
    return *member.gameObject().GetComponent<engine::NavMeshAgent>();
}

// Only for members made with `hand`; others have no stack to return.
BurgerEatObject& StaffScene::Hand(const engine::Component& member) const {
    return *member.gameObject().GetComponent<BurgerEatObject>();
}

Customer* StaffScene::OrderingCustomer(int recipe, int count, bool takeout) {
    Customer* c = MakeCustomer("Guest" + std::to_string(customers_++), counter.slots[0]->transform().Position());
    // The customer needs these frames to reach the head of the queue; the order is forced only
    // once the counter reports it as the current one.
    Tick(kDt, 2);
    EXPECT_EQ(counter.cashier->Get_RecentCustomer(), c);
    EXPECT_TRUE(fixture::ForceOrder(*c, recipe, count, takeout));
    return c;
}

}  // namespace fixture
