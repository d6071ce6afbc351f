#include "tests/support/UpgradeFixture.h"

#include <gtest/gtest.h>

#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/AdManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"

using nlohmann::json;

namespace fixture {

namespace {

const char* const kStaffNames[] = {"BurgerHand", "CounterStaff", "Cleaner"};

json Names(const std::vector<std::string>& names) {
    json list = json::array();
    for (const auto& n : names) list.push_back(n);
    return list;
}

}  // namespace

bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

UpgradePanels::UpgradePanels(HandWiredOptions options, bool withAds) : game(std::move(options)) {
    game.Build();
    if (withAds) game.scene().CreateObject("Ads")->AddComponent<AdManager>();
    game.Tick();
    hud = std::make_unique<HandWiredHud>(game.scene(), UIManager::Instance, WhiteEffectManager::Instance);
    Wire();
    game.audio->Clear();
}

UIManager& UpgradePanels::ui() {
    EXPECT_NE(UIManager::Instance, nullptr);
    return *UIManager::Instance;
}

UpgradePanels::Row UpgradePanels::MakeRow(const std::string& prefix, engine::GameObject* parent, int k) {
    const std::string n = prefix + std::to_string(k);
    Row row;
    engine::GameObject* rowObject = &hud->Rect(n, parent, {600.0f, 120.0f}, false, {0.0f, 200.0f - 150.0f * k})->gameObject();
    engine::GameObject* barObject = &hud->Rect(n + "Bar", rowObject, {300.0f, 20.0f})->gameObject();
    engine::RectTransform* fill = hud->Rect(n + "BarFill", barObject, {}, true);
    fill->gameObject().AddComponent<engine::Image>();
    row.bar = barObject->AddComponent<engine::Slider>();
    row.bar->fillRect = fill;
    row.bar->interactable = false;
    row.level = hud->Rect(n + "Level", rowObject)->gameObject().AddComponent<engine::Text>();
    row.ad = &hud->Rect(n + "Ad", rowObject)->gameObject();
    row.gold = &hud->Rect(n + "Gold", rowObject)->gameObject();
    row.goldText = hud->Rect(n + "GoldText", row.gold)->gameObject().AddComponent<engine::Text>();
    row.cash = &hud->Rect(n + "Cash", rowObject)->gameObject();
    row.cashText = hud->Rect(n + "CashText", row.cash)->gameObject().AddComponent<engine::Text>();
    return row;
}

void UpgradePanels::Wire() {
    engine::Scene& s = game.scene();
    auto rows = [&](const std::string& prefix, engine::GameObject* panel, std::vector<Row>& out) {
        std::vector<std::string> names[7];
        for (int k = 0; k < 3; ++k) {
            out.push_back(MakeRow(prefix, panel, k));
            const std::string n = prefix + std::to_string(k);
            const char* parts[] = {"Level", "Bar", "Ad", "Gold", "GoldText", "Cash", "CashText"};
            for (int p = 0; p < 7; ++p) names[p].push_back(n + parts[p]);
        }
        return std::vector<json>{Names(names[0]), Names(names[1]), Names(names[2]), Names(names[3]),
                                 Names(names[4]), Names(names[5]), Names(names[6])};
    };

    upgradePanel = &hud->Rect("UpgradePanel", nullptr, {}, true)->gameObject();
    upgradeGroup = upgradePanel->AddComponent<engine::CanvasGroup>();
    const std::vector<json> up = rows("UpgradeRow", upgradePanel, upgradeRows);
    upgradePanel->SetActive(false);

    staffPanel = &hud->Rect("StaffPanel", nullptr, {}, true)->gameObject();
    const std::vector<json> staff = rows("StaffRow", staffPanel, staffRows);
    staffPanel->SetActive(false);

    skinPanel = &hud->Rect("SkinPanel", nullptr, {}, true)->gameObject();
    std::vector<std::string> views, modelNames;
    for (int k = 0; k < 3; ++k) {
        views.push_back("SkinView" + std::to_string(k));
        rtViews.push_back(&hud->Rect(views.back(), skinPanel)->gameObject());
        // A mannequin: it never works, so its component stays disabled and never starts.
        modelNames.push_back("Model" + std::to_string(k));
        engine::GameObject* model = hud->Name(s.CreateObject(modelNames.back()));
        model->transform().SetPosition({300.0f + 10.0f * k, -100.0f, 0.0f});
        modelSkins.emplace_back();
        json skinNames = json::array();
        for (int i = 0; i < game.options.skinsPerKind; ++i) {
            engine::GameObject* skin = hud->Name(s.CreateObject(modelNames.back() + "Skin" + std::to_string(i), &model->transform()));
            skin->SetActive(i == 0);
            modelSkins.back().push_back(skin);
            skinNames.push_back(skin->name);
        }
        auto* member = model->AddComponent<PartTimeJob>();
        member->SetEnabled(false);
        SetFields(*member, {{"Skins", skinNames}}, hud->named);
        models.push_back(member);
    }
    equip = &hud->Rect("SkinEquip", skinPanel)->gameObject();
    equipped = &hud->Rect("SkinEquipped", skinPanel)->gameObject();
    buy = &hud->Rect("SkinBuy", skinPanel)->gameObject();
    buyGold = &hud->Rect("SkinBuyGold", buy)->gameObject();
    buyGoldText = hud->Rect("SkinBuyGoldText", buyGold)->gameObject().AddComponent<engine::Text>();
    buyCash = &hud->Rect("SkinBuyCash", buy)->gameObject();
    buyCashText = hud->Rect("SkinBuyCashText", buyCash)->gameObject().AddComponent<engine::Text>();
    skinName = hud->Rect("SkinName", skinPanel)->gameObject().AddComponent<engine::Text>();
    skinPanel->SetActive(false);
    shop = &hud->Rect("Shop", nullptr, {}, true)->gameObject();
    shop->SetActive(false);

    hud->SetUi({{"Shop_Object", "Shop"},
                {"Upgrade_Object", "UpgradePanel"},
                {"Upgrade_CG", "UpgradePanel"},
                {"Upgrade_LevelTexts", up[0]},
                {"Upgrade_Sliders", up[1]},
                {"Upgrade_AdObjects", up[2]},
                {"Upgrade_GoldObjects", up[3]},
                {"Upgrade_GoldTexts", up[4]},
                {"Upgrade_CashObjects", up[5]},
                {"Upgrade_CashTexts", up[6]},
                {"PTJ_Skin_Object", "SkinPanel"},
                {"PTJ_RtObjects", Names(views)},
                {"PTJ_PTJs", Names(modelNames)},
                {"PTJ_EquipObject", "SkinEquip"},
                {"PTJ_EquippedObject", "SkinEquipped"},
                {"PTJ_BuyObject", "SkinBuy"},
                {"PTJ_BuyGoldObject", "SkinBuyGold"},
                {"PTJ_BuyGoldText", "SkinBuyGoldText"},
                {"PTJ_BuyCashObject", "SkinBuyCash"},
                {"PTJ_BuyCashText", "SkinBuyCashText"},
                {"PTJ_Skin_Name_Text", "SkinName"},
                {"PartTimeJob_Object", "StaffPanel"},
                {"PTJ_LevelText", staff[0]},
                {"PTJ_Bars", staff[1]},
                {"PTJ_AdObjects", staff[2]},
                {"PTJ_GoldObjects", staff[3]},
                {"PTJ_GoldTexts", staff[4]},
                {"PTJ_CashObjects", staff[5]},
                {"PTJ_CashTexts", staff[6]}});
}

void UpgradePanels::SetGame(const json& fields) {
    SetFields(gm(), fields, hud->named);
}

json UpgradePanels::Skins(const std::vector<std::tuple<int, int, bool>>& skins) {
    json infos = json::array();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const auto& [paySort, cost, own] = skins[i];
        infos.push_back({{"Name", "Skin" + std::to_string(i)}, {"pay_Sort", paySort}, {"cost", cost}, {"own", own}});
    }
    json kinds = json::array();
    for (int kind = 0; kind < 3; ++kind) kinds.push_back({{"PTJ_Skin_Infos", infos}});
    return kinds;
}

void UpgradePanels::SetWallet(int money, int cash) {
    GameManager& g = gm();
    if (money != g.Get_CurMoney()) g.Add_Money(money - g.Get_CurMoney());
    if (cash != g.Get_CurCash()) g.Add_Cash(cash - g.Get_CurCash());
    game.audio->Clear();
}

int UpgradePanels::WornSkin(int kind, int member) {
    const std::string base = std::string(kStaffNames[kind]) + std::to_string(member);
    int worn = -1;
    for (int i = 0; i < game.options.skinsPerKind; ++i)
        if (game.Obj(base + ".Skin" + std::to_string(i))->ActiveSelf()) {
            if (worn != -1) return -1;
            worn = i;
        }
    return worn;
}

}  // namespace fixture
