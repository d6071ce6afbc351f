#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Hud.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}
class ScrollToTarget;
class UI_RewardElement;

namespace fixture {

// Wires the test HUD's shop and reward popup into its UI hub, for the builds that follow.
void WireShop(TestScene& scene);

// The test restaurant (tests/data/scenes/game.json) launched with its HUD's shop wired to
// the UI hub: a hidden full-screen shop whose 600 x 800 scroll view holds six 400-pixel
// sections stacked from the top (gems, coins, rewards, ads, chest, recipes), its price
// labels, and the hidden reward popup with the shipped reward entry. Coin icon, gem icon
// and every outfit piece have sprites of their own; the face editor opened by the new
// game is hidden.
struct ShopScene {
    explicit ShopScene(Options options = {});

    GameFixture game;
    std::unique_ptr<Hud> hud;

    static constexpr float kSectionHeight = 400.0f;
    static constexpr float kViewportHeight = 800.0f;
    enum Section { Cash, Gold, Reward, Ad, Chest, Receipt, SectionCount };

    engine::GameObject* shop = nullptr;
    engine::CanvasGroup* shopGroup = nullptr;
    engine::ScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;
    ScrollToTarget* scroller = nullptr;
    std::vector<engine::RectTransform*> sections;
    std::vector<engine::Text*> packRewardTexts;
    std::vector<engine::Text*> packCostTexts;
    engine::Text* chestCostText = nullptr;
    engine::Text* adGoldText = nullptr;
    engine::Text* adCashText = nullptr;
    engine::Text* faceChangeText = nullptr;

    engine::GameObject* popup = nullptr;
    engine::GameObject* popupContent = nullptr;
    engine::GameObject* entryTemplate = nullptr;
    engine::GameObject* faceEditor = nullptr;

    engine::Sprite* goldIcon = nullptr;
    engine::Sprite* gemIcon = nullptr;

    // Where the content stands: 0 at the top, kSectionHeight * k with section k at the view's centre.
    float ScrollY() const;
    // The popup's entries, in order.
    std::vector<UI_RewardElement*> Entries() const;
    // The sprite the scene gives outfit piece `index` of `slot`.
    engine::Sprite* PieceIcon(int slot, int index);

    void Tick(int frames = 1) { game.Tick(1.0f / 64, frames); }
};

}  // namespace fixture
