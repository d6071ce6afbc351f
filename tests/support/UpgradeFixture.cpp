/*
 * Sets up a running game for tests of the upgrade, staff and skin panels. The constructor first
 * edits the scene data, then builds the game, adjusts the skin lists on the live objects, runs one
 * frame and finally looks up the objects the tests read. The wiring and the lookups spell the same
 * paths separately, so a renamed panel child has to change in both. The other methods change the
 * game's state or read it back between frames.
 */
#include "tests/support/UpgradeFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"
#include "game/services/AdManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShopFixture.h"

using nlohmann::json;

namespace fixture {

namespace {

// The index is the staff kind: entry k names the members of kind k, whose display model is
// /SkinModels/Model<k>. Reordering the names would pair staff with the wrong model.
const char* const kStaffNames[] = {"BurgerHand", "CounterStaff", "Cleaner"};
// The scene's staff and display models carry this many skin objects; a fourth is added
// where a test asks for it.
constexpr int kSceneSkins = 3;

// The UI hub's fields of one panel's three rows, from the rows below `panel` ("./UI/...").
void RowFields(json& fields, const std::string& panel, const std::vector<std::string>& names) {
    // Entry p here belongs to names[p], so callers must pass seven field names in this order.
    // Pushing onto a field that does not exist yet turns it into an array, filled in row order:
    // for the upgrade panel, p = 3 and k = 1 append "./UI/UpgradePanel/Row1/Gold" as the second
    // entry of Upgrade_GoldObjects.
    const char* parts[] = {"Level", "Bar", "Ad", "Gold", "Gold/Text", "Cash", "Cash/Text"};
    for (int p = 0; p < 7; ++p)
        for (int k = 0; k < 3; ++k) fields[names[static_cast<std::size_t>(p)]].push_back(panel + "/Row" + std::to_string(k) + "/" + parts[p]);
}

// Paths run from Skin0 up to Skin<count - 1>. Starting from json::array() makes a count of 0 give
// an empty list rather than null.
json SkinList(const std::string& owner, int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i) list.push_back(owner + "/Skin" + std::to_string(i));
    return list;
}

}  // namespace

// A null object counts as not shown.
bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

UpgradePanels::UpgradePanels(int skins, bool withAds) : skinsPerKind(skins) {
    // Paths starting with "./" are relative to /Hud, the object being edited, so
    // "./UI/SkinPanel/Buy" is the object looked up further down as /Hud/UI/SkinPanel/Buy.
    json fields = {{"Upgrade_Object", "./UI/UpgradePanel"},
                   {"Upgrade_CG", "./UI/UpgradePanel"},
                   {"PTJ_Skin_Object", "./UI/SkinPanel"},
                   {"PTJ_RtObjects", {"./UI/SkinPanel/View0", "./UI/SkinPanel/View1", "./UI/SkinPanel/View2"}},
                   {"PTJ_PTJs", {"/SkinModels/Model0", "/SkinModels/Model1", "/SkinModels/Model2"}},
                   {"PTJ_EquipObject", "./UI/SkinPanel/Equip"},
                   {"PTJ_EquippedObject", "./UI/SkinPanel/Equipped"},
                   {"PTJ_BuyObject", "./UI/SkinPanel/Buy"},
                   {"PTJ_BuyGoldObject", "./UI/SkinPanel/Buy/Gold"},
                   {"PTJ_BuyGoldText", "./UI/SkinPanel/Buy/Gold/Text"},
                   {"PTJ_BuyCashObject", "./UI/SkinPanel/Buy/Cash"},
                   {"PTJ_BuyCashText", "./UI/SkinPanel/Buy/Cash/Text"},
                   {"PTJ_Skin_Name_Text", "./UI/SkinPanel/Name"},
                   {"PartTimeJob_Object", "./UI/StaffPanel"}};
    RowFields(fields, "./UI/UpgradePanel",
              {"Upgrade_LevelTexts", "Upgrade_Sliders", "Upgrade_AdObjects", "Upgrade_GoldObjects", "Upgrade_GoldTexts",
               "Upgrade_CashObjects", "Upgrade_CashTexts"});
    RowFields(fields, "./UI/StaffPanel",
              {"PTJ_LevelText", "PTJ_Bars", "PTJ_AdObjects", "PTJ_GoldObjects", "PTJ_GoldTexts", "PTJ_CashObjects", "PTJ_CashTexts"});
    game.Edit("/Hud", "UIManager", fields);
    WireShop(game);
    // The fourth skin object goes into the scene data before Build, because the lists set
    // afterwards refer to it by path. It starts inactive, so WornSkin does not count it until
    // something turns it on.
    if (skinsPerKind > kSceneSkins)
        for (const char* kind : kStaffNames)
            for (int m = 0; m < kStaffPerKind; ++m)
                game.EditObject("/" + std::string(kind) + std::to_string(m), {{"children", {{{"name", "Skin3"}, {"active", false}}}}});
    game.Build();

    // The skin lists follow the objects; the loader would refuse lists shorter than the
    // scene's catalogue, which the tests set once loaded.
    if (skinsPerKind != kSceneSkins) {
        // With one skin, the list of /BurgerHand0 becomes just "/BurgerHand0/Skin0"; its other
        // skin objects stay in the scene but are no longer listed. Models and staff get lists of
        // the same length.
        for (int k = 0; k < 3; ++k) {
            const std::string model = "/SkinModels/Model" + std::to_string(k);
            game.Set(*game.Get<PartTimeJob>(model), {{"Skins", SkinList(model, skinsPerKind)}});
            for (int m = 0; m < kStaffPerKind; ++m) {
                const std::string member = "/" + std::string(kStaffNames[k]) + std::to_string(m);
                game.Set(*game.Obj(member)->GetComponent<PartTimeJob>(), {{"Skins", SkinList(member, skinsPerKind)}});
            }
        }
    }
    // Added between Build and the first Tick, so the service is already in the scene when that
    // frame runs.
    if (withAds) game.scene().CreateObject("Ads")->AddComponent<AdManager>();
    game.Tick();
    hud = std::make_unique<Hud>(game);

    upgradePanel = game.Obj("/Hud/UI/UpgradePanel");
    upgradeGroup = game.Get<engine::CanvasGroup>("/Hud/UI/UpgradePanel");
    staffPanel = game.Obj("/Hud/UI/StaffPanel");
    for (int k = 0; k < 3; ++k) {
        upgradeRows.push_back(RowAt("/Hud/UI/UpgradePanel/Row" + std::to_string(k)));
        staffRows.push_back(RowAt("/Hud/UI/StaffPanel/Row" + std::to_string(k)));
    }
    skinPanel = game.Obj("/Hud/UI/SkinPanel");
    for (int k = 0; k < 3; ++k) {
        rtViews.push_back(game.Obj("/Hud/UI/SkinPanel/View" + std::to_string(k)));
        const std::string model = "/SkinModels/Model" + std::to_string(k);
        models.push_back(game.Get<PartTimeJob>(model));
        // Opens the list for model k, so that modelSkins[k][i] is skin i of models[k].
        modelSkins.emplace_back();
        for (int i = 0; i < skinsPerKind; ++i) modelSkins.back().push_back(game.Obj(model + "/Skin" + std::to_string(i)));
    }
    equip = game.Obj("/Hud/UI/SkinPanel/Equip");
    equipped = game.Obj("/Hud/UI/SkinPanel/Equipped");
    buy = game.Obj("/Hud/UI/SkinPanel/Buy");
    buyGold = game.Obj("/Hud/UI/SkinPanel/Buy/Gold");
    buyGoldText = game.Get<engine::Text>("/Hud/UI/SkinPanel/Buy/Gold/Text");
    buyCash = game.Obj("/Hud/UI/SkinPanel/Buy/Cash");
    buyCashText = game.Get<engine::Text>("/Hud/UI/SkinPanel/Buy/Cash/Text");
    skinName = game.Get<engine::Text>("/Hud/UI/SkinPanel/Name");
    shop = game.Obj("/Hud/UI/Shop");
    // Drops what was recorded during launch, so a test starts with a clear audio record.
    game.audio->Clear();
}

// Reads the same seven children that RowFields wires into the hub, so a Row points at the objects
// UIManager was given for that row.
UpgradePanels::Row UpgradePanels::RowAt(const std::string& path) {
    Row row;
    row.bar = game.Get<engine::Slider>(path + "/Bar");
    row.level = game.Get<engine::Text>(path + "/Level");
    row.ad = game.Obj(path + "/Ad");
    row.gold = game.Obj(path + "/Gold");
    row.goldText = game.Get<engine::Text>(path + "/Gold/Text");
    row.cash = game.Obj(path + "/Cash");
    row.cashText = game.Get<engine::Text>(path + "/Cash/Text");
    return row;
}

void UpgradePanels::SetGame(const json& fields) {
    game.Set(gm(), fields);
}

// Skin names come from the position in the list, and the same entries are copied to all three
// kinds. Skins({{0, 100, true}, {1, 5, false}}) gives each kind a Skin0 costing 100 and owned, and
// a Skin1 costing 5 and not owned.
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

// Reaches the target by adding the difference: going from 500 coins to 200 adds -300, and a
// balance already right is left alone. The audio is cleared last, after both additions.
void UpgradePanels::SetWallet(int money, int cash) {
    GameManager& g = gm();
    if (money != g.Get_CurMoney()) g.Add_Money(money - g.Get_CurMoney());
    if (cash != g.Get_CurCash()) g.Add_Cash(cash - g.Get_CurCash());
    game.audio->Clear();
}

// Tests ActiveSelf, not ActiveInHierarchy, so a member whose parent is hidden still reports its
// skin. `kind` must be 0 to 2, as it indexes kStaffNames unchecked.
int UpgradePanels::WornSkin(int kind, int member) {
    const std::string base = "/" + std::string(kStaffNames[kind]) + std::to_string(member);
    int worn = -1;
    for (int i = 0; i < skinsPerKind; ++i)
        if (game.Obj(base + "/Skin" + std::to_string(i))->ActiveSelf()) {
            // A second active skin makes the answer ambiguous: Skin0 and Skin2 both on give -1,
            // not 0.
            if (worn != -1) return -1;
            worn = i;
        }
    return worn;
}

}  // namespace fixture
