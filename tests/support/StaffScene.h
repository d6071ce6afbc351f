#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/GameFloor.h"

namespace engine {
class Animator;
class NavMeshAgent;
}
class BurgerEatObject;
class HamburgerMaker;

namespace fixture {

// The test restaurant with its first counter ("Cashier0", two queue slots, the only one in
// the registry) and its first maker moved next to it; the staff stay hidden until a test
// sets one to work, and the player stands away from both.
struct StaffScene : GameFloor {
    // Where the scene stands the first counter.
    static constexpr glm::vec3 kCounterAt{-20.0f, 0.0f, 16.0f};
    // Near enough for a carrier at level 1 to bring burgers over within 8 s.
    static constexpr glm::vec3 kMakerAt{-15.0f, 0.0f, 13.0f};

    // `edit` changes the scene data before the build, as another scene file would.
    explicit StaffScene(const std::function<void(StaffScene&)>& edit = {});

    // Shows the scene's staff member `name` ("BurgerHand0", "CounterStaff0", "Cleaner0")
    // at `position`, `fields` set on its job first; with `skins` below its three skin
    // objects, its job lists only the first ones.
    template <class T>
    T* Member(const std::string& name, const glm::vec3& position, const nlohmann::json& fields = nlohmann::json::object(),
              int skins = 3) {
        T* member = Get<T>("/" + name);
        PrepareMember(*member, position, fields, skins);
        return member;
    }

    engine::Animator& Anim(const engine::Component& member) const;
    engine::NavMeshAgent& Agent(const engine::Component& member) const;
    BurgerEatObject& Hand(const engine::Component& member) const;
    // A customer at the counter's front slot whose running order is this one.
    Customer* OrderingCustomer(int recipe, int count, bool takeout);

    CounterSet counter;
    HamburgerMaker* maker = nullptr;

private:
    void PrepareMember(engine::Component& member, const glm::vec3& position, const nlohmann::json& fields, int skins);
    int customers_ = 0;
};

}  // namespace fixture
