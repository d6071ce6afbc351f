/*
 * Runs three panels: the upgrade levels, the staff levels and the staff skins. Both level panels
 * share one path: UpgradeStep or StaffStep reads a kind's level and next prices from GameManager,
 * Redraw turns them into bars and buttons, and a click pays through Shop_Pay or an ad, raises the
 * level and redraws. The skin panel keeps the browsed kind and index in Ptj_Skin_Sort and
 * Ptj_Skin_Index, which PTJ_Skin_On must set before the other skin methods can work. Browsing
 * changes only the index and the preview, while buying and equipping change the stored ownership
 * and selection.
 */
#include "game/ui/UIManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/PanelParts.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/state/PTJ_Skin.h"
#include "game/state/PTJ_Skin_Info.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"

namespace {

// Three upgrade kinds and three staff kinds, as GameManager keeps their levels.
constexpr int Kind_Count = 3;
constexpr float Upgrade_FadeTime = 0.1f;
constexpr float PTJ_PopScale = 1.5215f;

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kUpgradeActionsRegistered =
    engine::UiActions::Register<UIManager>("Upgrade_On", &UIManager::Upgrade_On) &&
    engine::UiActions::Register<UIManager>("Upgrade_Off", &UIManager::Upgrade_Off) &&
    engine::UiActions::Register<UIManager>("Upgrade_GoldClick", &UIManager::Upgrade_GoldClick) &&
    engine::UiActions::Register<UIManager>("Upgrade_CashClick", &UIManager::Upgrade_CashClick) &&
    engine::UiActions::Register<UIManager>("Upgrade_AdClick", &UIManager::Upgrade_AdClick) &&
    engine::UiActions::Register<UIManager>("PTJ_On", &UIManager::PTJ_On) &&
    engine::UiActions::Register<UIManager>("PTJ_Off", &UIManager::PTJ_Off) &&
    engine::UiActions::Register<UIManager>("PTJ_GoldClick", &UIManager::PTJ_GoldClick) &&
    engine::UiActions::Register<UIManager>("PTJ_CashClick", &UIManager::PTJ_CashClick) &&
    engine::UiActions::Register<UIManager>("PTJ_AdClick", &UIManager::PTJ_AdClick) &&
    engine::UiActions::Register<UIManager>("PTJ_SkinClick", &UIManager::PTJ_SkinClick) &&
    engine::UiActions::Register<UIManager>("PTJ_Skin_Next", &UIManager::PTJ_Skin_Next) &&
    engine::UiActions::Register<UIManager>("PTJ_Skin_Before", &UIManager::PTJ_Skin_Before) &&
    engine::UiActions::Register<UIManager>("PTJ_Skin_Buy", &UIManager::PTJ_Skin_Buy) &&
    engine::UiActions::Register<UIManager>("PTJ_Skin_Equip", &UIManager::PTJ_Skin_Equip) &&
    engine::UiActions::Register<UIManager>("PTJ_Skin_Off", &UIManager::PTJ_Skin_Off);

using panel_parts::At;
using panel_parts::Show;
using panel_parts::Write;

// A button's argument is scene data: a kind outside 0..2 would level nothing for a price.
bool ValidKind(int index, const char* operation) {
    // Callers return at once on false, before any payment, ad or redraw. For example 2 passes,
    // while 3 and -1 are logged with the operation's name and refused.
    if (index >= 0 && index < Kind_Count) return true;
    engine::Log::Warning(std::string("[UIManager] ") + operation + ": no kind " + std::to_string(index));
    return false;
}

// One panel's lists, and where its levels and prices come from.
struct LevelRows {
    // These are references to the hub's own lists, so the struct must not outlive them. levelTexts
    // sets the number of rows; the other lists are read at the same index, row k being kind k.
    const std::vector<engine::Ref<engine::Text>>& levelTexts;
    const std::vector<engine::Ref<engine::Slider>>& bars;
    const std::vector<engine::Ref<engine::GameObject>>& adObjects;
    const std::vector<engine::Ref<engine::GameObject>>& goldObjects;
    const std::vector<engine::Ref<engine::Text>>& goldTexts;
    const std::vector<engine::Ref<engine::GameObject>>& cashObjects;
    const std::vector<engine::Ref<engine::Text>>& cashTexts;
};

// The step from level L of a kind: its level, the top, the bar's divisor and the prices.
struct Step {
    int level = 0;
    int top = 0;
    int divisor = 0;
    int gold = 0;
    int cash = 0;
    // A level above the top (a save from a longer table) counts as the top: its
    // prices would be read from beyond the tables.
    bool AtTop() const { return level >= top; }
};

// Upgrade steps price from entry L - 1 of both tables, whose gem table's length is the top.
Step UpgradeStep(const GameManager& gm, int k) {
    // Levels count from 1 here: level 1 is priced from entry 0 and level 3 from entry 2. With a
    // gem table of 10 entries the top is 10, the last step sold is the one from level 9, priced
    // from entry 8, and level 3 fills the bar to 3 / 10 = 0.3.
    Step s;
    s.level = gm.Get_Upgrade_Level(k);
    s.top = gm.Get_Upgrade_Cash_Cost_Count();
    s.divisor = gm.Get_Upgrade_Cash_Cost_Count();
    s.gold = gm.Get_Upgrade_Gold_Cost(s.level - 1);
    s.cash = gm.Get_Upgrade_Cash_Cost(s.level - 1);
    return s;
}

// Staff steps price from entry P, the coin table's length being the top.
Step StaffStep(const GameManager& gm, int k) {
    // Unlike upgrades, the level itself is the table index: level 0 is priced from entry 0 and
    // level 3 from entry 3. With 5 coin entries the steps from levels 0 to 4 are for sale and 5 is
    // the top. The bar's divisor is the length of the cash table, so the bar grows evenly to full
    // when both tables are equally long.
    Step s;
    s.level = gm.Get_PartTimeJob_Level(k);
    s.top = gm.Get_PartTimeJob_Gold_Cost_Count();
    s.divisor = gm.Get_PartTimeJob_Cash_Cost_Count();
    s.gold = gm.Get_PartTimeJob_Gold_Cost(s.level);
    s.cash = gm.Get_PartTimeJob_Cash_Cost(s.level);
    return s;
}

// Draws every row from scratch for either panel; besides the lists, stepOf is all that tells
// upgrades from staff. It changes no game state, and without a GameManager the rows keep what they
// showed.
void Redraw(const LevelRows& rows, Step (*stepOf)(const GameManager&, int)) {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const int count = static_cast<int>(rows.levelTexts.size());
    for (int k = 0; k < count; ++k) {
        const Step step = stepOf(*gm, k);
        engine::Slider* bar = At(rows.bars, k);
        Write(At(rows.levelTexts, k), NumberFormat::Level(step.level, step.AtTop()));
        // A row at the top gets a full bar and loses all three buttons; skipping the rest keeps a
        // price from being written for a step that isn't for sale.
        if (step.AtTop()) {
            if (bar) bar->SetValue(1.0f);
            Show(At(rows.adObjects, k), false);
            Show(At(rows.goldObjects, k), false);
            Show(At(rows.cashObjects, k), false);
            continue;
        }
        // Both numbers are cast first, since integer division would give 0 for a level below the
        // divisor.
        if (bar) bar->SetValue(static_cast<float>(step.level) / static_cast<float>(step.divisor));
        // A coin price of 0 offers the step for a rewarded ad instead.
        Show(At(rows.goldObjects, k), step.gold != 0);
        Show(At(rows.adObjects, k), step.gold == 0);
        if (step.gold != 0) Write(At(rows.goldTexts, k), UIManager::Get_NumberSet(step.gold));
        // The gem button keeps its visibility; only the top hides it.
        Write(At(rows.cashTexts, k), UIManager::Get_NumberSet(step.cash));
    }
}

}  // namespace

// The level texts set the row count in Redraw, so the other lists of a level panel must be at
// least as long. The minimum of 3 matches Kind_Count, whose kinds index these lists directly;
// change the two together.
void UIManager::Declare_Upgrade(engine::FieldList<UIManager>& f) {
    f.Field("Upgrade_Object", &UIManager::Upgrade_Object).StartsHidden()
        .Field("Upgrade_CG", &UIManager::Upgrade_CG).When("Upgrade_Object").Required()
        .Field("Upgrade_Sliders", &UIManager::Upgrade_Sliders).Required().When("Upgrade_Object").AtLeastAsLongAs("Upgrade_LevelTexts")
        .Field("Upgrade_LevelTexts", &UIManager::Upgrade_LevelTexts).Required().When("Upgrade_Object").MinCount(3)
        .Field("Upgrade_AdObjects", &UIManager::Upgrade_AdObjects).Required().When("Upgrade_Object").AtLeastAsLongAs("Upgrade_LevelTexts")
        .Field("Upgrade_GoldObjects", &UIManager::Upgrade_GoldObjects).Required().When("Upgrade_Object").AtLeastAsLongAs("Upgrade_LevelTexts")
        .Field("Upgrade_GoldTexts", &UIManager::Upgrade_GoldTexts).Required().When("Upgrade_Object").AtLeastAsLongAs("Upgrade_LevelTexts")
        .Field("Upgrade_CashObjects", &UIManager::Upgrade_CashObjects).Required().When("Upgrade_Object").AtLeastAsLongAs("Upgrade_LevelTexts")
        .Field("Upgrade_CashTexts", &UIManager::Upgrade_CashTexts).Required().When("Upgrade_Object").AtLeastAsLongAs("Upgrade_LevelTexts")
        .Field("PTJ_Skin_Object", &UIManager::PTJ_Skin_Object).StartsHidden()
        .Field("PTJ_RtObjects", &UIManager::PTJ_RtObjects).Required().When("PTJ_Skin_Object").MinCount(3)
        .Field("PTJ_PTJs", &UIManager::PTJ_PTJs).Required().When("PTJ_Skin_Object").MinCount(3)
        .Field("PTJ_EquipObject", &UIManager::PTJ_EquipObject).When("PTJ_Skin_Object").Required()
        .Field("PTJ_EquippedObject", &UIManager::PTJ_EquippedObject).When("PTJ_Skin_Object").Required()
        .Field("PTJ_BuyObject", &UIManager::PTJ_BuyObject).When("PTJ_Skin_Object").Required()
        .Field("PTJ_BuyGoldObject", &UIManager::PTJ_BuyGoldObject).When("PTJ_Skin_Object").Required()
        .Field("PTJ_BuyGoldText", &UIManager::PTJ_BuyGoldText).When("PTJ_Skin_Object").Required()
        .Field("PTJ_BuyCashObject", &UIManager::PTJ_BuyCashObject).When("PTJ_Skin_Object").Required()
        .Field("PTJ_BuyCashText", &UIManager::PTJ_BuyCashText).When("PTJ_Skin_Object").Required()
        .Field("PTJ_Skin_Name_Text", &UIManager::PTJ_Skin_Name_Text).When("PTJ_Skin_Object").Required()
        .Field("PartTimeJob_Object", &UIManager::PartTimeJob_Object).StartsHidden()
        .Field("PTJ_LevelText", &UIManager::PTJ_LevelText).Required().When("PartTimeJob_Object").MinCount(3)
        .Field("PTJ_Bars", &UIManager::PTJ_Bars).Required().When("PartTimeJob_Object").AtLeastAsLongAs("PTJ_LevelText")
        .Field("PTJ_AdObjects", &UIManager::PTJ_AdObjects).Required().When("PartTimeJob_Object").AtLeastAsLongAs("PTJ_LevelText")
        .Field("PTJ_GoldObjects", &UIManager::PTJ_GoldObjects).Required().When("PartTimeJob_Object").AtLeastAsLongAs("PTJ_LevelText")
        .Field("PTJ_GoldTexts", &UIManager::PTJ_GoldTexts).Required().When("PartTimeJob_Object").AtLeastAsLongAs("PTJ_LevelText")
        .Field("PTJ_CashObjects", &UIManager::PTJ_CashObjects).Required().When("PartTimeJob_Object").AtLeastAsLongAs("PTJ_LevelText")
        .Field("PTJ_CashTexts", &UIManager::PTJ_CashTexts).Required().When("PartTimeJob_Object").AtLeastAsLongAs("PTJ_LevelText");
}

// ---------------------------------------------------------------- upgrade panel

void UIManager::Upgrade_On() {
    RT_Camera_Render();
    Show(Upgrade_Object.Get(), true);
    if (engine::CanvasGroup* group = Upgrade_CG.Get()) engine::Tween::Fade(*group, 0.0f, 1.0f, Upgrade_FadeTime);
    Upgrade_UISet();
}

void UIManager::Upgrade_Off() {
    Show(Upgrade_Object.Get(), false);
}

void UIManager::Upgrade_UISet() {
    // The order inside the braces must follow the members of LevelRows: several lists have the
    // same type, so a swapped pair would compile and drive the wrong objects.
    Redraw({Upgrade_LevelTexts, Upgrade_Sliders, Upgrade_AdObjects, Upgrade_GoldObjects, Upgrade_GoldTexts,
            Upgrade_CashObjects, Upgrade_CashTexts},
           &UpgradeStep);
}

// The step is computed before paying, so the price charged is that of the level held now. When the
// balance is short, Shop_Pay opens the shop at the coin section and the level stays; the redraw
// follows in either case.
void UIManager::Upgrade_GoldClick(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !ValidKind(index, "Upgrade_GoldClick")) return;
    const Step step = UpgradeStep(*gm, index);
    // At the top there is no step to sell: its price would read past the tables.
    if (!step.AtTop() && Shop_Pay(Pay_Sort::GOLD, step.gold)) gm->Add_Upgrade_Level(index);
    Upgrade_UISet();
}

void UIManager::Upgrade_CashClick(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !ValidKind(index, "Upgrade_CashClick")) return;
    const Step step = UpgradeStep(*gm, index);
    // The top is tested first because Shop_Pay takes the money as a side effect; the other way
    // round, a row at the top would be charged for no level.
    if (!step.AtTop() && Shop_Pay(Pay_Sort::CASH, step.cash)) gm->Add_Upgrade_Level(index);
    Upgrade_UISet();
}

void UIManager::Upgrade_AdClick(int index) {
    if (!ValidKind(index, "Upgrade_AdClick")) return;
    // index is captured by value because the callback may run after this call has returned. The
    // level and the rows are reached through the hub passed in, not through this.
    Shop_Show_Rewarded([index](UIManager& ui) {
        ui.Upgrade_AdSuccess(index);
        ui.Upgrade_UISet();
    });
}

void UIManager::Upgrade_AdSuccess(int index) {
    GameManager* gm = GameManager::Instance;
    // A second reward for a row the first one took to the top grants nothing.
    if (gm && !UpgradeStep(*gm, index).AtTop()) gm->Add_Upgrade_Level(index);
}

// ---------------------------------------------------------------- staff level panel

void UIManager::PTJ_On() {
    RT_Camera_Render();
    engine::GameObject* panel = PartTimeJob_Object.Get();
    if (!panel) return;
    panel->SetActive(true);
    panel_parts::PopIn(panel, PTJ_PopScale);
    PTJ_UISet();
}

void UIManager::PTJ_Off() {
    Show(PartTimeJob_Object.Get(), false);
}

void UIManager::PTJ_UISet() {
    Redraw({PTJ_LevelText, PTJ_Bars, PTJ_AdObjects, PTJ_GoldObjects, PTJ_GoldTexts, PTJ_CashObjects, PTJ_CashTexts},
           &StaffStep);
}

void UIManager::PTJ_GoldClick(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !ValidKind(index, "PTJ_GoldClick")) return;
    const Step step = StaffStep(*gm, index);
    // Same order as for upgrades, but the price follows the staff rule: a kind at level 2 pays
    // coin entry 2, where an upgrade at level 2 pays entry 1.
    if (!step.AtTop() && Shop_Pay(Pay_Sort::GOLD, step.gold)) gm->Add_PartTimeJob_Level(index);
    PTJ_UISet();
}

void UIManager::PTJ_CashClick(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !ValidKind(index, "PTJ_CashClick")) return;
    const Step step = StaffStep(*gm, index);
    if (!step.AtTop() && Shop_Pay(Pay_Sort::CASH, step.cash)) gm->Add_PartTimeJob_Level(index);
    PTJ_UISet();
}

void UIManager::PTJ_AdClick(int index) {
    if (!ValidKind(index, "PTJ_AdClick")) return;
    Shop_Show_Rewarded([index](UIManager& ui) {
        ui.PTJ_AdSuccess(index);
        ui.PTJ_UISet();
    });
}

void UIManager::PTJ_AdSuccess(int index) {
    GameManager* gm = GameManager::Instance;
    // The level is read anew when the reward arrives, since it may have risen while the ad was
    // pending.
    if (gm && !StaffStep(*gm, index).AtTop()) gm->Add_PartTimeJob_Level(index);
}

// ---------------------------------------------------------------- staff skin panel

void UIManager::PTJ_SkinClick(int index) {
    if (!ValidKind(index, "PTJ_SkinClick")) return;
    PTJ_Skin_On(index);
}

void UIManager::PTJ_Skin_On(int index) {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    RT_Camera_Render();
    // Set before PTJ_Skin_UISet, which finds the skin through Ptj_Skin_Sort and Ptj_Skin_Index
    // rather than through its argument.
    Ptj_Skin_Sort = index;
    Show(PTJ_Skin_Object.Get(), true);
    // Each opening starts at the kind's selected skin, whatever was browsed before.
    Ptj_Skin_Index = gm->Get_PartTimeJob_SkinIndex(index);
    PTJ_Skin_UISet(index);
}

// The one place that turns the browsed kind and index into a skin record. It gives null without a
// GameManager or a skin list for the kind, so callers must test the result before using it.
PTJ_Skin_Info* UIManager::PTJ_Browsed_Skin() const {
    GameManager* gm = GameManager::Instance;
    PTJ_Skin* skins = gm ? gm->Get_PartTimeJob_Skins(Ptj_Skin_Sort) : nullptr;
    return skins ? skins->Get_PTJ_Skin_Infos(Ptj_Skin_Index) : nullptr;
}

// index must equal Ptj_Skin_Sort: the record comes from the browsed state, while index picks the
// model, the view and the selected skin to compare with. A missing record is logged and leaves the
// name and buttons as they were.
void UIManager::PTJ_Skin_UISet(int index) {
    // Served after this frame's updates, so it films the skin put on below.
    RT_Camera_Render();
    const GameManager* gm = GameManager::Instance;
    const PTJ_Skin_Info* info = PTJ_Browsed_Skin();
    if (!gm || !info) {
        engine::Log::Warning("[UIManager] PTJ_Skin_UISet: staff kind " + std::to_string(index) + " has no skin " +
                             std::to_string(Ptj_Skin_Index));
        return;
    }
    Write(PTJ_Skin_Name_Text.Get(), info->Get_Name());
    // Puts the browsed skin on the preview model only; the kind's selected index stays untouched
    // until PTJ_Skin_Equip.
    if (PartTimeJob* model = At(PTJ_PTJs, index)) model->Set_SkinIndex(Ptj_Skin_Index);
    for (const auto& view : PTJ_RtObjects) Show(view.Get(), false);
    Show(At(PTJ_RtObjects, index), true);

    // The order of the tests matters: the selected skin shows the equipped mark whether or not it
    // is marked as owned, an owned one shows the equip button, and the rest show the buy button.
    // With skin 1 selected and 0 and 1 owned, browsing 0 offers equip, 1 shows the mark and 2
    // offers buying.
    if (Ptj_Skin_Index == gm->Get_PartTimeJob_SkinIndex(index)) {
        Show(PTJ_BuyObject.Get(), false);
        Show(PTJ_EquipObject.Get(), false);
        Show(PTJ_EquippedObject.Get(), true);
        return;
    }
    Show(PTJ_EquippedObject.Get(), false);
    if (info->Get_Own()) {
        Show(PTJ_BuyObject.Get(), false);
        Show(PTJ_EquipObject.Get(), true);
        return;
    }
    Show(PTJ_BuyObject.Get(), true);
    Show(PTJ_EquipObject.Get(), false);
    // Both price blocks are hidden first, since the skin browsed before may have used the other
    // currency.
    Show(PTJ_BuyGoldObject.Get(), false);
    Show(PTJ_BuyCashObject.Get(), false);
    switch (info->Pay_Sort()) {
        case Pay_Sort::CASH:
            Show(PTJ_BuyCashObject.Get(), true);
            panel_parts::WriteAmount(PTJ_BuyCashText, info->Cost());
            break;
        case Pay_Sort::GOLD:
            Show(PTJ_BuyGoldObject.Get(), true);
            panel_parts::WriteAmount(PTJ_BuyGoldText, info->Cost());
            break;
        case Pay_Sort::AD: break;
    }
}

void UIManager::PTJ_Skin_Next() {
    GameManager* gm = GameManager::Instance;
    const PTJ_Skin* skins = gm ? gm->Get_PartTimeJob_Skins(Ptj_Skin_Sort) : nullptr;
    if (!skins || skins->Get_PTJ_Skin_Infos_Count() < 1) return;
    ++Ptj_Skin_Index;
    // Wraps past the end: with 4 skins, 2 goes to 3 and 3 goes to 0.
    if (Ptj_Skin_Index >= skins->Get_PTJ_Skin_Infos_Count()) Ptj_Skin_Index = 0;
    PTJ_Skin_UISet(Ptj_Skin_Sort);
}

void UIManager::PTJ_Skin_Before() {
    GameManager* gm = GameManager::Instance;
    const PTJ_Skin* skins = gm ? gm->Get_PartTimeJob_Skins(Ptj_Skin_Sort) : nullptr;
    if (!skins || skins->Get_PTJ_Skin_Infos_Count() < 1) return;
    // Wraps before the start: with 4 skins, 0 goes to 3. The count is tested above because an
    // empty list would give -1 here.
    if (Ptj_Skin_Index <= 0) Ptj_Skin_Index = skins->Get_PTJ_Skin_Infos_Count() - 1;
    else --Ptj_Skin_Index;
    PTJ_Skin_UISet(Ptj_Skin_Sort);
}

void UIManager::PTJ_Skin_Buy() {
    GameManager* gm = GameManager::Instance;
    PTJ_Skin_Info* info = PTJ_Browsed_Skin();
    if (!gm || !info) return;
    // An owned skin is never paid for again.
    if (!info->Get_Own() && Shop_Pay(info->Pay_Sort(), info->Cost())) PTJ_Skin_Success();
    PTJ_Skin_UISet(Ptj_Skin_Sort);
}

void UIManager::PTJ_Skin_Success() {
    // Ownership comes first: PTJ_Skin_Equip does not select a skin that isn't owned, so in the
    // reverse order a paid skin would not be put on.
    if (PTJ_Skin_Info* info = PTJ_Browsed_Skin()) info->Set_Own(true);
    PTJ_Skin_Equip();
    if (WhiteEffectManager* flash = WhiteEffectManager::Instance) flash->On();
}

void UIManager::PTJ_Skin_Equip() {
    GameManager* gm = GameManager::Instance;
    const PTJ_Skin_Info* info = PTJ_Browsed_Skin();
    if (!gm || !info) return;
    // Only an owned skin can be worn; the button shows for no other.
    if (info->Get_Own()) gm->Set_PartTimeJob_SkinIndex(Ptj_Skin_Sort, Ptj_Skin_Index);
    PTJ_Skin_UISet(Ptj_Skin_Sort);
    // The store's check comes after GameManager has the new index, and is skipped when the skin
    // isn't owned or there is no store.
    if (info->Get_Own() && StoreManager::instance) StoreManager::instance->Check_PartTimeJob_Skin();
}

void UIManager::PTJ_Skin_Off() {
    Show(PTJ_Skin_Object.Get(), false);
}
