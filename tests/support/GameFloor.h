#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/GameFixture.h"

class Burger;
class BurgerEatObject;
class Cashier;
class Customer;
class CustomerManager;
class MoneyObject;
class Table;
class TrashBox;

namespace engine {
class Image;
class UIParticleEmitter;
}

namespace fixture {

// One shipped table as the scene places it: per seat its chair, the chair shown
// while used, the seat it faces from, its food spot and its trash (hidden), and the piles.
struct TableSet {
    Table* table = nullptr;
    std::vector<engine::GameObject*> seats, used, forwards, foods, trashes;
    MoneyObject* bills = nullptr;
    MoneyObject* gems = nullptr;
};

// One shipped counter: its six stack points, the queue slots it uses (slot 0 nearest, each
// facing the counter) and its pile.
struct CounterSet {
    Cashier* cashier = nullptr;
    engine::GameObject* object = nullptr;
    std::vector<engine::GameObject*> stackPoints, slots;
    MoneyObject* pile = nullptr;
};

// A customer's parts as the shipped customer shows them; `path` is below its root ("Hand").
engine::GameObject* CustomerPart(const Customer& customer, const std::string& path);
bool BubbleShown(const Customer& customer);
bool NoSeatShown(const Customer& customer);
std::string BubbleCount(const Customer& customer);
// The controller every walk-in look follows (the root's).
bool OnSeat(const Customer& customer);
float Speed(const Customer& customer);
// Starts the customer's order again until it draws this recipe, count and kind; a count
// of 0 takes any. False when no draw in many gave it.
bool ForceOrder(Customer& customer, int recipe, int count, bool takeout);

// The restaurant of tests/data/scenes/game.json as the floor's tests play it, a new game
// whose customers have not started: the player is set down where a test puts it (the
// joystick left alone), and the tables, the trash box and the HUD's work indicator and coin
// burst are found after each build.
class GameFloor : public GameFixture {
public:
    static constexpr float kDt = 1.0f / 64;
    // Where nothing of the restaurant stands.
    static constexpr glm::vec3 kAway{0.0f, 0.0f, -8.0f};
    // The pool's walk-in start point and the drive-through's.
    static constexpr glm::vec3 kStart{-36.0f, 0.0f, -10.0f};
    static constexpr glm::vec3 kCarStart{36.0f, 0.0f, -36.0f};
    static constexpr glm::vec3 kExit{-36.0f, 0.0f, 10.0f};
    static constexpr glm::vec3 kBesideCounter{-16.0f, 1.0f, 10.0f};

    explicit GameFloor(Options options = {});

    // Scene edits for the builds that follow.
    // The counter ("Cashier0", "DriveCashier") queues on its first `slots` slots.
    void UseSlots(const std::string& counter, int slots);
    // The registry's walk-in counters and tables, in this order.
    void RegisterCounters(const std::vector<std::string>& counters);
    void RegisterTables(const std::vector<std::string>& tables);
    // Pool sizes of the customer manager.
    void SetPool(int walkIns, int cars);

    // Switches the customer manager's object on, as the game does after the restore.
    void StartPool();
    CustomerManager& pool() const;
    CounterSet CounterAt(const std::string& name) const;
    // A customer from the shipped template standing at `position`; it starts at the next frame.
    Customer* MakeCustomer(const std::string& name, const glm::vec3& position, bool isCar = false, bool active = true);
    // A burger of that recipe, free-standing at `position` (by default a few steps from
    // the first counter and away from the player's usual spots).
    Burger* MakeBurger(int recipe, const glm::vec3& position = kBesideCounter);
    // One as a hand gives it to a counter: claimed, its volume off, so no hand picks it up
    // again on its way to the stack.
    Burger* HandedBurger(int recipe, const glm::vec3& position = kBesideCounter);
    // Ticks until `done` holds (tested after each frame); the frames ticked, or -1.
    int TickUntil(const std::function<bool()>& done, int maxFrames = 4096, float dt = kDt);

    void PlacePlayer(const glm::vec3& position);
    bool IndicatorShown() const;
    float IndicatorFill() const;

    // "Table0" .. "Table5" on the ground floor, "Table6" on floor 2 and "Table7" on floor
    // 3 (hidden, and not in the registry).
    TableSet TableAt(const std::string& name) const;
    // A copy of the table `original` made now, shown, so that it steps after everything
    // made before it; the registry holds the tables `registry` names.
    TableSet CopyTable(const std::string& original, const std::string& name, const std::vector<std::string>& registry);
    // A walk-in from the shipped template standing at `position`, its own step off: only
    // what the test does to it moves it.
    Customer* StillCustomer(const glm::vec3& position);
    // A flying-in point for money: an empty object at `position`.
    engine::GameObject* Marker(const std::string& name, const glm::vec3& position);

    engine::GameObject* player = nullptr;
    BurgerEatObject* hand = nullptr;
    TrashBox* trashBox = nullptr;
    engine::GameObject* indicator = nullptr;
    engine::GameObject* iconHolder = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* bar = nullptr;
    engine::UIParticleEmitter* coinBurst = nullptr;

protected:
    void Built() override;

private:
    std::map<std::string, int> slots_;
};

}  // namespace fixture
