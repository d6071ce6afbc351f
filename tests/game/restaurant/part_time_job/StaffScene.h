#pragma once
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/RestaurantFixture.h"

namespace engine {
class Animator;
class NavMeshAgent;
}
class BurgerEatObject;
class Burger;
class HamburgerMaker;

namespace fixture {

// The customers' restaurant with one walk-in counter (two queue slots, its "Cashier"
// volume around the counter's own position) and the registry's first maker on the
// ground floor; staff members are added by each test.
struct StaffScene : RestaurantFixture {
    static constexpr glm::vec3 kCounterAt{-4.0f, 0.0f, 6.0f};
    // Near enough for a carrier at level 1 to bring burgers over within 8 s.
    static constexpr glm::vec3 kMakerAt{1.0f, 0.0f, 3.0f};

    StaffScene();

    // A member at `position` with an agent, an animator, `skins` skin objects (skin 0
    // shown) and, with `hand`, a hand stack and its touch volume; `fields` go to the
    // member's component before its creation, as the loader does it.
    template <class T>
    T* AddMember(const std::string& name, const glm::vec3& position, const nlohmann::json& fields, int skins = 3,
                 bool hand = true) {
        engine::GameObject* o = MakeMemberObject(name, position, skins, hand);
        T* member = o->AddComponent<T>();
        nlohmann::json all = fields;
        all["Nma"] = name;
        all["Anim"] = nlohmann::json::array({name});
        nlohmann::json skinNames = nlohmann::json::array();
        for (int k = 0; k < skins; ++k) skinNames.push_back(name + ".Skin" + std::to_string(k));
        all["Skins"] = skinNames;
        if (hand) all["BurgerEatObject"] = name;
        Set(*member, all);
        o->SetActive(true);
        return member;
    }

    void Set(engine::Component& component, const nlohmann::json& fields);
    engine::Animator& Anim(const engine::Component& member) const;
    engine::NavMeshAgent& Agent(const engine::Component& member) const;
    BurgerEatObject& Hand(const engine::Component& member) const;
    // A customer at the counter's front slot whose running order is this one.
    Customer* OrderingCustomer(int recipe, int count, bool takeout);

    CounterSet counter;
    HamburgerMaker* maker = nullptr;

private:
    engine::GameObject* MakeMemberObject(const std::string& name, const glm::vec3& position, int skins, bool hand);
    int customers_ = 0;
};

}  // namespace fixture
