#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/GameFixture.h"

class BurgerEatObject;
class Customer;
class MoneyObject;
class Table;
class TrashBox;

namespace engine {
class Image;
class UIParticleEmitter;
}

namespace fixture {

// One shipped two-seat table as the scene places it: per seat its chair, the chair shown
// while used, the seat it faces from, its food spot and its trash (hidden), and the piles.
struct TableSet {
    Table* table = nullptr;
    std::vector<engine::GameObject*> seats, used, forwards, foods, trashes;
    MoneyObject* bills = nullptr;
    MoneyObject* gems = nullptr;
};

// The restaurant of tests/data/scenes/game.json as the floor's tests play it, a new game
// whose customers have not started: the player is set down where a test puts it (the
// joystick left alone), and the tables, the trash box and the HUD's work indicator and coin
// burst are found after each build.
class GameFloor : public GameFixture {
public:
    // Where nothing of the restaurant stands.
    static constexpr glm::vec3 kAway{0.0f, 0.0f, -8.0f};

    explicit GameFloor(Options options = {});

    void PlacePlayer(const glm::vec3& position);
    bool IndicatorShown() const;
    float IndicatorFill() const;

    // "Table0" .. "Table5".
    TableSet TableAt(const std::string& name) const;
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
};

}  // namespace fixture
