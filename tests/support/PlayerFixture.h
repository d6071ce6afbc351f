#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include <nlohmann/json.hpp>

#include "tests/support/GameFixture.h"

namespace engine {
class Animator;
class Canvas;
class ParticleSystem;
class RectTransform;
class Text;
}
class BurgerEatObject;
class Burger;
class HamburgerMaker;
class Player;
class PlayerAnimator;
class PlayerJoystick;
class PlayerMove;

namespace fixture {

// The player of the test restaurant (tests/data/scenes/templates/player.json) as the
// player's tests look at it: the player object at a yaw of 270 with its hand volume,
// character (animated with its cape), vehicle holder, outfit models and speed lines, and
// the floating joystick on the HUD's 720 x 1280 overlay canvas.
struct PlayerRig {
    engine::GameObject* object = nullptr;
    ::Player* player = nullptr;
    PlayerMove* move = nullptr;
    ::PlayerAnimator* animator = nullptr;
    std::vector<engine::Animator*> anims;  // body and a model that animates with it
    engine::GameObject* character = nullptr;
    engine::ParticleSystem* speedLines = nullptr;
    engine::GameObject* moverContent = nullptr;
    BurgerEatObject* hand = nullptr;
    engine::GameObject* handAnchor = nullptr;
    // Slot lists: HATS[0] is empty (the bare head).
    std::vector<engine::GameObject*> hats, clothes, pants, shoes;

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* touchArea = nullptr;
    engine::RectTransform* ring = nullptr;
    engine::RectTransform* knob = nullptr;
    PlayerJoystick* joystick = nullptr;

    // HUD pieces the hand and the pickups drive.
    engine::GameObject* maxMarker = nullptr;
    engine::Text* hint = nullptr;
    engine::GameObject* makerPopup = nullptr;
    engine::GameObject* freeGift = nullptr;
    engine::GameObject* freeMover = nullptr;

    // Screen pixels from the lower-left corner, through the scene's UI input.
    void Down(const glm::vec2& screen) const;
    void MoveTo(const glm::vec2& screen) const;
    void Up(const glm::vec2& screen) const;
};

class PlayerWorld {
public:
    // Where the player stands: clear of the restaurant's spots, counters and makers.
    static constexpr glm::vec3 kPlayerAt{0.0f, 0.0f, -8.0f};

    // Builds the restaurant, hides the new game's face editor (it covers the joystick),
    // stands the player away from the restaurant's objects and runs the first frame.
    explicit PlayerWorld(Options options = {});

    GameFixture f;
    PlayerRig rig;

    engine::Scene& scene() { return f.scene(); }
    void Tick(float dt = 1.0f / 64, int frames = 1) { f.Tick(dt, frames); }

    // A staff hand on its own object with its own volume, at `position`.
    BurgerEatObject* AddStaffHand(const std::string& name, const glm::vec3& position, const nlohmann::json& fields = {});
    // A burger of `recipe` standing free at `position` with its touch volume.
    Burger* AddBurger(int recipe, const glm::vec3& position);
    // Empty scene objects usable as references in Set().
    engine::GameObject* AddPoint(const std::string& name, const glm::vec3& position, engine::GameObject* parent = nullptr);
    // Declared fields, references naming objects as f.Obj() does.
    void Set(engine::Component& component, const nlohmann::json& fields) { f.Set(component, fields); }
    // An object added here, or one of the player's: "HandAnchor", "PlayerCam".
    engine::GameObject* Named(const std::string& name) const;
    // Moves the player object (its hand volume moves with it).
    void PlaceHand(const glm::vec3& position);

private:
    std::map<std::string, engine::GameObject*> named_;
};

}  // namespace fixture
