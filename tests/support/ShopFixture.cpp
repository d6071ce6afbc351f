/*
 * Launches the test game with its shop wired up and collects pointers to the parts that shop tests
 * look at. The constructor does the whole setup: it edits the scene data, launches the game, looks
 * the objects up, hides the face editor and runs one frame. The remaining methods read the state
 * that results.
 */
#include "tests/support/ShopFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/AssetDb.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/ui/ScrollToTarget.h"
#include "game/ui/UI_RewardElement.h"

using nlohmann::json;

namespace fixture {

namespace {

// Absolute paths for lookups in the launched scene. The wiring below writes the same objects
// relative to /Hud, as "./UI/Shop".
constexpr const char* kShop = "/Hud/UI/Shop";
constexpr const char* kContent = "/Hud/UI/Shop/View/Content";

}  // namespace

// This edits scene data, so it must come before the launch that builds from it.
void WireShop(TestScene& scene) {
    // The HUD carries the shop unwired; here the UI hub takes it.
    scene.Edit("/Hud", "UIManager",
              {{"Shop_Object", "./UI/Shop"},
               {"Shop_CG", "./UI/Shop"},
               {"Shop_STT", "./UI/Shop/View"},
               {"Shop_Gold_Buy_Reward_Texts",
                {"./UI/Shop/View/Content/GoldSection/PackReward0", "./UI/Shop/View/Content/GoldSection/PackReward1"}},
               {"Shop_Gold_Buy_Cost_Texts",
                {"./UI/Shop/View/Content/GoldSection/PackCost0", "./UI/Shop/View/Content/GoldSection/PackCost1"}},
               {"Shop_Chest_Cost_Text", "./UI/Shop/View/Content/ChestSection/ChestCost"},
               {"Shop_Ad_Gold_Text", "./UI/Shop/View/Content/AdSection/AdCoinsAmount"},
               {"Shop_Ad_Cash_Text", "./UI/Shop/View/Content/AdSection/AdGemsAmount"},
               {"Shop_Face_Change_Text", "./UI/Shop/View/Content/CashSection/FaceChangeCost"},
               {"Reward_Object", "./UI/RewardPopup"},
               {"Reward_Content", "./UI/RewardPopup/Content"},
               {"Reward_Prefab", "template:UI_RewardEntry"}});
}

// Wiring and piece icons go in before Launch, while the Hud and all lookups come after it, when
// the objects exist.
ShopScene::ShopScene(Options options) : game(std::move(options)) {
    WireShop(game);
    game.GivePieceIcons();
    game.Launch();
    hud = std::make_unique<Hud>(game);

    goldIcon = game.gm().ICON_GOLD;
    gemIcon = game.gm().ICON_GEM;
    shop = game.Obj(kShop);
    shopGroup = game.Get<engine::CanvasGroup>(kShop);
    view = game.Get<engine::ScrollRect>(std::string(kShop) + "/View");
    scroller = game.Get<ScrollToTarget>(std::string(kShop) + "/View");
    content = game.Get<engine::RectTransform>(kContent);
    // The order matches the Section enum, so sections[Chest] is index 4, "ChestSection". Change
    // both together.
    for (const char* name : {"CashSection", "GoldSection", "RewardSection", "AdSection", "ChestSection", "ReceiptSection"})
        sections.push_back(game.Get<engine::RectTransform>(std::string(kContent) + "/" + name));
    // Paths are relative to the shop's scroll content.
    auto label = [this](const std::string& path) { return game.Get<engine::Text>(std::string(kContent) + "/" + path); };
    for (int i = 0; i < 2; ++i) {
        packRewardTexts.push_back(label("GoldSection/PackReward" + std::to_string(i)));
        packCostTexts.push_back(label("GoldSection/PackCost" + std::to_string(i)));
    }
    chestCostText = label("ChestSection/ChestCost");
    adGoldText = label("AdSection/AdCoinsAmount");
    adCashText = label("AdSection/AdGemsAmount");
    faceChangeText = label("CashSection/FaceChangeCost");
    popup = game.Obj("/Hud/UI/RewardPopup");
    popupContent = game.Obj("/Hud/UI/RewardPopup/Content");
    entryTemplate = game.Obj("template:UI_RewardEntry");

    faceEditor = game.Obj("/Hud/UI/FaceEditor");
    // The new game opens the editor, so it is hidden before the first frame ticked here.
    faceEditor->SetActive(false);
    // Brings the canvas layout up to date at once, without waiting for a frame.
    engine::Canvas::ForceUpdateCanvases(game.scene());
    Tick();
}

float ShopScene::ScrollY() const {
    // Read live from the content, so a call during a scroll gives an in-between value.
    return content->AnchoredPosition().y;
}

// Follows child order and skips children without the component. Active state is not checked, so
// hidden entries are included.
std::vector<UI_RewardElement*> ShopScene::Entries() const {
    std::vector<UI_RewardElement*> out;
    engine::Transform& parent = popupContent->transform();
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (auto* e = parent.GetChild(i)->gameObject().GetComponent<UI_RewardElement>()) out.push_back(e);
    return out;
}

engine::Sprite* ShopScene::PieceIcon(int slot, int index) {
    // Finds the sprite by its asset name, which relies on the icons the constructor added before
    // launch.
    return game.scene().Assets().Find<engine::Sprite>(PieceIconName(slot, index));
}

}  // namespace fixture
