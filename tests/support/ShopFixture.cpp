#include "tests/support/ShopFixture.h"

#include <gtest/gtest.h>

#include "engine/core/AssetDb.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/ui/ScrollToTarget.h"
#include "game/ui/UI_RewardElement.h"

using nlohmann::json;

namespace fixture {

namespace {

engine::RectTransform* TemplateRect(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = scene.CreateTemplate(name, parent ? &parent->transform() : nullptr);
    if (!parent) scene.RegisterTemplate(name, o);
    return o->AddComponent<engine::RectTransform>();
}

}  // namespace

ShopScene::ShopScene(HandWiredOptions options) : game(std::move(options)) {
    game.Launch();
    engine::Scene& scene = game.scene();
    hud = std::make_unique<HandWiredHud>(scene, UIManager::Instance, WhiteEffectManager::Instance);
    HandWiredHud& h = *hud;

    goldIcon = scene.Assets().Create<engine::Sprite>("icon_gold");
    gemIcon = scene.Assets().Create<engine::Sprite>("icon_gem");
    GameManager& gm = game.gm();
    gm.ICON_GOLD = goldIcon;
    gm.ICON_GEM = gemIcon;
    for (int slot = 0; slot < 4; ++slot)
        for (int i = 0; i < gm.Get_Inv_Count(static_cast<::Inv_Sort>(slot)); ++i)
            gm.Get_Inv_Element(static_cast<::Inv_Sort>(slot), i)
                ->Set_Icon(scene.Assets().Create<engine::Sprite>("piece_" + std::to_string(slot) + "_" + std::to_string(i)));

    // --- the shop ---
    shop = &h.Rect("Shop", nullptr, {}, true)->gameObject();
    shopGroup = shop->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* viewRect = h.Rect("ShopView", shop, {600.0f, kViewportHeight});
    view = viewRect->gameObject().AddComponent<engine::ScrollRect>();
    view->horizontal = false;
    view->movementType = engine::ScrollMovementType::Clamped;
    view->inertia = false;
    content = h.Rect("ShopContent", &viewRect->gameObject());
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, kSectionHeight * static_cast<float>(SectionCount)});
    content->SetAnchoredPosition({0.0f, 0.0f});
    view->content = content;
    const char* names[] = {"CashSection", "GoldSection", "RewardSection", "AdSection", "ChestSection", "ReceiptSection"};
    for (int k = 0; k < SectionCount; ++k) {
        engine::RectTransform* section = h.Rect(names[k], &content->gameObject(), {600.0f, kSectionHeight});
        section->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        section->SetPivot({0.5f, 1.0f});
        section->SetAnchoredPosition({0.0f, -kSectionHeight * static_cast<float>(k)});
        sections.push_back(section);
    }
    scroller = viewRect->gameObject().AddComponent<ScrollToTarget>();
    SetFields(*scroller,
              {{"scrollRect", "ShopView"}, {"CashRT", "CashSection"}, {"GoldRT", "GoldSection"},
               {"RewardRT", "RewardSection"}, {"AdRT", "AdSection"}, {"ChestRT", "ChestSection"},
               {"ReceiptRT", "ReceiptSection"}},
              h.named);

    auto label = [&](const std::string& name, int section) {
        return h.Rect(name, &sections[static_cast<std::size_t>(section)]->gameObject(), {200.0f, 50.0f})
            ->gameObject()
            .AddComponent<engine::Text>();
    };
    json rewardNames = json::array(), costNames = json::array();
    for (int i = 0; i < 2; ++i) {
        packRewardTexts.push_back(label("PackReward" + std::to_string(i), Gold));
        packCostTexts.push_back(label("PackCost" + std::to_string(i), Gold));
        rewardNames.push_back("PackReward" + std::to_string(i));
        costNames.push_back("PackCost" + std::to_string(i));
    }
    chestCostText = label("ChestCost", Chest);
    adGoldText = label("AdGold", Ad);
    adCashText = label("AdCash", Ad);
    faceChangeText = label("FaceChangeCost", Cash);
    shop->SetActive(false);

    // --- the reward popup and its entry ---
    popup = &h.Rect("RewardPopup", nullptr, {500.0f, 400.0f})->gameObject();
    popupContent = &h.Rect("RewardContent", popup, {}, true)->gameObject();
    popup->SetActive(false);

    engine::RectTransform* entry = TemplateRect(scene, "RewardEntry", nullptr);
    entryTemplate = &entry->gameObject();
    auto* element = entryTemplate->AddComponent<UI_RewardElement>();
    element->OnlyIcon = TemplateRect(scene, "OnlyIcon", entryTemplate)->gameObject().AddComponent<engine::Image>();
    engine::GameObject* withText = &TemplateRect(scene, "WithText", entryTemplate)->gameObject();
    element->WithTextObject = withText;
    element->WT_Icon = TemplateRect(scene, "WTIcon", withText)->gameObject().AddComponent<engine::Image>();
    element->WT_Text = TemplateRect(scene, "WTText", withText)->gameObject().AddComponent<engine::Text>();
    h.Name(entryTemplate);

    h.SetUi({{"Shop_Object", "Shop"},
             {"Shop_CG", "Shop"},
             {"Shop_STT", "ShopView"},
             {"Shop_Gold_Buy_Reward_Texts", rewardNames},
             {"Shop_Gold_Buy_Cost_Texts", costNames},
             {"Shop_Chest_Cost_Text", "ChestCost"},
             {"Shop_Ad_Gold_Text", "AdGold"},
             {"Shop_Ad_Cash_Text", "AdCash"},
             {"Shop_Face_Change_Text", "FaceChangeCost"},
             {"Reward_Object", "RewardPopup"},
             {"Reward_Content", "RewardContent"},
             {"Reward_Prefab", "RewardEntry"}});

    game.Obj("FacePanel")->SetActive(false);
    engine::Canvas::ForceUpdateCanvases(scene);
    Tick();
}

float ShopScene::ScrollY() const {
    return content->AnchoredPosition().y;
}

std::vector<UI_RewardElement*> ShopScene::Entries() const {
    std::vector<UI_RewardElement*> out;
    engine::Transform& parent = popupContent->transform();
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (auto* e = parent.GetChild(i)->gameObject().GetComponent<UI_RewardElement>()) out.push_back(e);
    return out;
}

engine::Sprite* ShopScene::PieceIcon(int slot, int index) {
    return game.scene().Assets().Find<engine::Sprite>("piece_" + std::to_string(slot) + "_" + std::to_string(index));
}

}  // namespace fixture
