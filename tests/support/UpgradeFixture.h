#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Hud.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
}
class PartTimeJob;
class UIManager;

namespace fixture {

// The test restaurant launched with its HUD's upgrade panel, staff level panel, staff skin
// panel (one display model per staff kind, under /SkinModels) and shop wired into the UI
// hub. Panels start hidden.
class UpgradePanels {
public:
    static constexpr int kStaffPerKind = 3;

    // Every staff member and display model shows `skinsPerKind` skin objects (1 to 4);
    // with `withAds`, an ad service sits in the scene too.
    explicit UpgradePanels(int skinsPerKind = 3, bool withAds = false);

    // A level row as the player sees it.
    struct Row {
        engine::Slider* bar = nullptr;
        engine::Text* level = nullptr;
        engine::GameObject* ad = nullptr;
        engine::GameObject* gold = nullptr;
        engine::Text* goldText = nullptr;
        engine::GameObject* cash = nullptr;
        engine::Text* cashText = nullptr;
    };

    GameFixture game;
    std::unique_ptr<Hud> hud;
    const int skinsPerKind;

    engine::GameObject* upgradePanel = nullptr;
    engine::CanvasGroup* upgradeGroup = nullptr;
    std::vector<Row> upgradeRows;

    engine::GameObject* staffPanel = nullptr;
    std::vector<Row> staffRows;

    engine::GameObject* skinPanel = nullptr;
    std::vector<engine::GameObject*> rtViews;
    // The display model of each staff kind, and its skin objects.
    std::vector<PartTimeJob*> models;
    std::vector<std::vector<engine::GameObject*>> modelSkins;
    engine::GameObject* equip = nullptr;
    engine::GameObject* equipped = nullptr;
    engine::GameObject* buy = nullptr;
    engine::GameObject* buyGold = nullptr;
    engine::Text* buyGoldText = nullptr;
    engine::GameObject* buyCash = nullptr;
    engine::Text* buyCashText = nullptr;
    engine::Text* skinName = nullptr;
    // The shop, which a purchase short of its price opens.
    engine::GameObject* shop = nullptr;

    UIManager& ui() { return game.ui(); }
    GameManager& gm() { return game.gm(); }
    // Replaces GameManager scene fields (cost tables, skin catalogue) as the scene data would.
    void SetGame(const nlohmann::json& fields);
    // A skin catalogue of `kinds` equal kinds from (price kind, cost, owned) entries.
    static nlohmann::json Skins(const std::vector<std::tuple<int, int, bool>>& skins);
    // Coins and gems exactly, without sounds or flashes.
    void SetWallet(int money, int cash);
    void Tick(int frames = 1) { game.Tick(1.0f / 64, frames); }
    // The skin object each working staff member of `kind` shows; -1 when none or several.
    int WornSkin(int kind, int member = 0);

private:
    Row RowAt(const std::string& path);
};

// Visible in the hierarchy, for terse assertions.
bool Shown(const engine::GameObject* o);

}  // namespace fixture
