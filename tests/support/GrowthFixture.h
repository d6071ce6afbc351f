#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/GameFloor.h"
#include "tests/support/Hud.h"

class BuyObject;
class BuyObjectElement;
class PlayerAnimator;
class PlayerJoystick;

namespace engine {
class Text;
}

namespace fixture {

// The purchase chain of the test restaurant (tests/data/scenes/game.json), laid out on
// the floor along -X from the player, who walks by the joystick on the HUD's canvas,
// which the fly-over hides.
//
// Chain (spot i stands at SpotAt(i); each shows the next spot as its ActiveObject):
//   Buy0  200 coins, the tutorial's spot; shows Table1, hides DisActive0
//   Buy1 2000 coins; shows Cashier1
//   Buy2   55 coins; shows FloorObject0 and Floor1
//   Buy3 1000 coins; shows Maker1
//   Buy4   40 gems, the last; shows Table2
// Every spot flies the camera to its ActiveObject2 (the first object it shows).
class GrowthFixture {
public:
    static constexpr float kDt = 1.0f / 64;
    static constexpr int kSpots = 5;
    static constexpr glm::vec2 kPress{200.0f, 300.0f};
    static constexpr float kRadius = 90.0f;

    // Builds the scene anew on the same device and runs its first frame; a new game's
    // face editor is then closed as a player closes it, the fly-over after it played and
    // the sounds recorded so far forgotten.
    // `edit` runs before the build and changes the scene data as another scene file would.
    void Launch(const std::function<void(GrowthFixture&)>& edit = {});
    // The app ends (quit raised, scene torn down) and starts again.
    void Relaunch(const std::function<void(GrowthFixture&)>& edit = {});
    void Tick(float dt = kDt, int frames = 1);
    // Ticks until `done` holds, tested after each frame; the frames ticked, or -1.
    int TickUntil(const std::function<bool()>& done, int maxFrames = 4096);

    static glm::vec3 SpotAt(int i) { return {-4.0f - 5.0f * static_cast<float>(i), 0.0f, 0.0f}; }
    BuyObject& Spot(int i) const;
    engine::Text& Label(int i) const;
    bool SpotShown(int i) const;
    // The coins and gems in flight.
    std::vector<BuyObjectElement*> Flying();

    // Scene data of spot `i` (its BuyObject fields) and of any object, for the next
    // launches: see Launch's `edit`.
    void SetSpot(int i, const nlohmann::json& fields);
    void SetObject(const std::string& path, const nlohmann::json& properties);

    // The player, placed by hand or walked by the joystick.
    glm::vec3 PlayerAt() const;
    void PlacePlayer(const glm::vec3& position);
    // Presses the joystick, runs that frame, and drags it `offset` pixels.
    void Press(const glm::vec2& offset);
    // Drags the pressed joystick to `offset` pixels from where it was pressed.
    void Drag(const glm::vec2& offset);
    void Release();
    // Walks the player to `target` by the joystick; false when it never got there.
    bool WalkTo(const glm::vec3& target);

    // The UI root is back: the fly-over has ended.
    bool UiShown() const;
    bool FlyingCamera() const;

    GameFloor game;
    std::unique_ptr<Hud> hud;
    engine::GameObject* player = nullptr;
    ::PlayerAnimator* animator = nullptr;
    PlayerJoystick* joystick = nullptr;

    engine::Scene& scene() { return game.scene(); }
    GameManager& gm() { return game.gm(); }
    engine::GameObject* Obj(const std::string& name) const { return game.Obj(name); }
};

}  // namespace fixture
