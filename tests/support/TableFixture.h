#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/GameFloor.h"
#include "tests/support/HandWiredRestaurant.h"

class BurgerEatObject;
class GameManager;
class MoneyObject;
class Player;
class PlayerAnimator;
class Table;
class TrashBox;

namespace engine {
class Image;
class Sprite;
class UIParticleEmitter;
}

namespace fixture {

// The game-state fixture with what tables, piles and proximity actions need: the HUD's
// work-progress indicator and coin burst, a player with an animator and a hand, the trash
// template, and builders for piles, tables, the trash box and spots. The player stands at
// the origin, far from the registry's own objects.
class TableFixture {
public:
    explicit TableFixture(HandWiredOptions options = {});

    // The restaurant and the pieces above, not yet ticked.
    void Build();
    void Launch(float dt = 1.0f / 64);
    void Tick(float dt = 1.0f / 64, int frames = 1);

    engine::Scene& scene() { return game.scene(); }
    GameManager& gm() { return game.gm(); }

    // The player's position, and whether it counts as moving (the joystick deflected).
    void PlacePlayer(const glm::vec3& position);
    void SetMoving(bool moving);

    bool IndicatorShown() const;
    float IndicatorFill() const;

    // A bill (or gem) template and a pile of it.
    engine::GameObject* ItemTemplate(bool isCash);
    MoneyObject* MakePile(const std::string& name, const glm::vec3& position, bool isCash = false);
    // Per-seat objects are children of the table: "<name>.Seat<i>", ".Used<i>", ...
    TableSet MakeTable(const std::string& name, const glm::vec3& position, int seats, int floor = 1);
    // With its "TrashBox" trigger volume; the trash point sits at the box, the arrow hidden.
    TrashBox* MakeTrashBox(const glm::vec3& position);
    // A proximity action at `position` (world), its icon set, plus `fields`.
    template <class T>
    T* MakeSpot(const std::string& name, const glm::vec3& position, const nlohmann::json& fields = nlohmann::json::object(),
                engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Make(name, parent);
        o->transform().SetPosition(position);
        auto* spot = o->AddComponent<T>();
        nlohmann::json all = fields;
        if (!all.contains("EventImage")) all["EventImage"] = "SpotIcon";
        SetFields(*spot, all, named);
        return spot;
    }

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr);
    engine::GameObject* Obj(const std::string& name) const;

    HandWiredRestaurant game;
    std::map<std::string, engine::GameObject*> named;

    engine::GameObject* player = nullptr;
    Player* facade = nullptr;
    PlayerAnimator* animator = nullptr;
    BurgerEatObject* hand = nullptr;

    engine::GameObject* indicator = nullptr;
    engine::GameObject* iconHolder = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* bar = nullptr;
    engine::UIParticleEmitter* coinBurst = nullptr;
    engine::Sprite* spotSprite = nullptr;
    engine::GameObject* trashTemplate = nullptr;

private:
    engine::GameObject* billTemplate_ = nullptr;
    engine::GameObject* gemTemplate_ = nullptr;
};

}  // namespace fixture
