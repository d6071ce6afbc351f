#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/TableFixture.h"

class Burger;
class Cashier;
class Customer;
class CustomerManager;
class HamburgerMaker;
class MoneyObject;
class StoreManager;

namespace fixture {

// The restaurant the customers walk in: the table fixture's game state, player and piles,
// plus walkable floors (the ground floor at y 0, floor 2 at y 4 and floor 3 at y 8, joined
// only by the floor transfer points), start and exit points, and a customer template with
// two walk-in looks, two car looks, an order bubble and a no-seat sign on world-space
// canvases. The player stands off the floors, far from every pile.
class RestaurantFixture {
public:
    static constexpr float kDt = 1.0f / 64;

    // Where the floors' points stand.
    static constexpr glm::vec3 kDeparture{-18.0f, 0.0f, 12.0f};
    static constexpr glm::vec3 kArrival2{-16.0f, 4.0f, 12.0f};
    static constexpr glm::vec3 kArrival3{-18.0f, 8.0f, 12.0f};
    // Where a table on floor 3 stands.
    static constexpr glm::vec3 kFloor3Table{-12.0f, 8.0f, 8.0f};
    static constexpr glm::vec3 kCarStart{18.0f, 0.0f, -12.0f};
    const std::vector<glm::vec3> kStarts{{-16.0f, 0.0f, -12.0f}, {-10.0f, 0.0f, -12.0f}};
    const std::vector<glm::vec3> kExits{{16.0f, 0.0f, 12.0f}, {18.0f, 0.0f, 4.0f}};

    RestaurantFixture();

    // The scene, not yet ticked and with an empty registry of counters and tables.
    void Build();

    // `stackPoints` below six (or no slots) gives a counter the scene data leaves short.
    CounterSet MakeCounter(const std::string& name, const glm::vec3& position, int slots, bool active = true,
                           int stackPoints = 6);
    // The counter's "Cashier" trigger volume, `offset` from the counter, of `size`.
    void AddCounterVolume(CounterSet& counter, const glm::vec3& offset, const glm::vec3& size);
    TableSet MakeTable(const std::string& name, const glm::vec3& position, int seats, int floor = 1);
    // Moves the registry's first maker to `position`, its four stock columns from
    // `firstColumn` (from the maker) a `step` apart; the other makers are not bought.
    HamburgerMaker* PlaceFirstMaker(const glm::vec3& position, const glm::vec3& firstColumn, const glm::vec3& step);
    // The registry's counters, drive-through counter and tables, in this order.
    void Register(const std::vector<CounterSet*>& counters, CounterSet* drive, const std::vector<TableSet*>& tables);
    // Pool sizes of the customer manager, before it starts.
    void SetPool(int walkIns, int cars);
    // Switches the customer manager's object on, as the game does after the restore.
    void StartPool();

    // A customer outside the pool, standing at `position`; it starts at the next frame.
    Customer* MakeCustomer(const std::string& name, const glm::vec3& position, bool isCar = false, bool active = true);
    // A burger of that recipe, free-standing at `position`.
    Burger* MakeBurger(int recipe, const glm::vec3& position = glm::vec3(0.0f, 1.0f, 0.0f));

    void Tick(float dt = kDt, int frames = 1);
    // Ticks until `done` holds (tested after each frame); the frames ticked, or -1.
    int TickUntil(const std::function<bool()>& done, int maxFrames = 4096, float dt = kDt);

    engine::Scene& scene() { return tables.scene(); }
    GameManager& gm() { return tables.gm(); }
    StoreManager& store();
    CustomerManager& pool();
    engine::GameObject* Obj(const std::string& name) const { return tables.Obj(name); }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) { return tables.Make(name, parent); }

    static engine::GameObject* Part(const Customer& customer, const std::string& path);

    TableFixture tables;
    engine::GameObject* customerTemplate = nullptr;
    engine::GameObject* departure = nullptr;

private:
    engine::GameObject* TemplatePart(const std::string& name, engine::GameObject* parent, bool active = true);
};

}  // namespace fixture
