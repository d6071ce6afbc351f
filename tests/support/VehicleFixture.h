#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Hud.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class Text;
}
class GameManager;
class UIManager;
class UI_JukeBoxElement;

namespace fixture {

// The test restaurant with its HUD's vehicle browser, the two ad pickup popups and the
// jukebox panel wired to its UIManager, the vehicle models shown in its vehicle studio and
// the jukebox rows made from the shipped row template. Launch() builds it and runs the first frame, in which the rows are built;
// `beforeStart` runs just before that frame, to change the catalogue the way scene data
// would. The device (and so the save) outlives relaunches.
class PanelScene {
public:
    explicit PanelScene(Options options = {}, bool withAds = false);
    ~PanelScene();

    void Launch();
    // The previous run quits, then a new one launches on the same device.
    void Relaunch();
    void Tick(int frames = 1);
    // A player's tap on the button, routed through hit-testing in the frame it takes.
    void Tap(const engine::GameObject& button);
    void Seconds(float seconds);

    std::function<void()> beforeStart;

    GameFixture game;
    std::unique_ptr<Hud> hud;
    engine::Scene& scene() { return game.scene(); }
    GameManager& gm() { return game.gm(); }
    UIManager& ui() { return game.ui(); }

    // Scene data of vehicle `i` (its Mover fields) and of the song list.
    void SetMover(int i, const nlohmann::json& fields);
    void SetSongs(const nlohmann::json& songs);
    // Vehicle i's template.
    engine::GameObject* MoverTemplate(int i) const;

    // --- vehicle browser ---
    engine::GameObject* browser = nullptr;
    engine::CanvasGroup* browserGroup = nullptr;
    engine::GameObject* modelHolder = nullptr;
    engine::Camera* browserCamera = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* equipButton = nullptr;
    engine::GameObject* goldPrice = nullptr;
    engine::GameObject* cashPrice = nullptr;
    engine::Text* goldPriceText = nullptr;
    engine::Text* cashPriceText = nullptr;
    engine::GameObject* equipped = nullptr;
    // The models under the holder that are still in the scene.
    std::vector<engine::GameObject*> Models() const;

    // --- vehicle trial popup ---
    engine::GameObject* trial = nullptr;
    engine::GameObject* trialWindow = nullptr;
    engine::Text* effectText = nullptr;

    // --- free gift popup ---
    engine::GameObject* gift = nullptr;
    engine::GameObject* giftWindow = nullptr;
    engine::Text* giftTitle = nullptr;
    engine::GameObject* giftCoins = nullptr;
    engine::GameObject* giftGems = nullptr;
    engine::Text* giftCoinText = nullptr;
    engine::Text* giftGemText = nullptr;

    // --- jukebox panel ---
    engine::GameObject* jukebox = nullptr;
    engine::GameObject* jukeboxWindow = nullptr;
    engine::GameObject* rowHolder = nullptr;
    // The rows under the holder, in order.
    std::vector<UI_JukeBoxElement*> Rows() const;

    // Shown as the player sees it: the object and all its parents active.
    static bool Shown(const engine::GameObject* object);

private:
    void Build();

    bool withAds_ = false;
};

}  // namespace fixture
