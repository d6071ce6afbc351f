#include "game/ui/UIManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/PanelParts.h"
#include "game/ui/UI_ReceiptElement.h"

namespace {

// Pop-ins of the burger-maker popup and of the recipe list.
constexpr float HamburgerChangePopScale = 2.4761f;
constexpr float ReceiptPopScale = 1.7425f;

// Operations the scene's buttons invoke; the rows' buttons are bound in code.
[[maybe_unused]] const bool kRecipeActionsRegistered =
    engine::UiActions::Register<UIManager>("HamburgerChange_Click", &UIManager::HamburgerChange_Click) &&
    engine::UiActions::Register<UIManager>("Receipt_Off", &UIManager::Receipt_Off) &&
    engine::UiActions::Register<UIManager>("Receipt_Add", &UIManager::Receipt_Add);

int LiveRecipeCount(const GameManager& gm) {
    int live = 0;
    for (int i = 0; i < gm.Get_Burger_Information_Count(); ++i)
        if (!gm.Get_Burger_Information(i)->Destroyed()) ++live;
    return live;
}

}  // namespace

using panel_parts::PopIn;
using panel_parts::Show;
using panel_parts::Write;

void UIManager::Declare_Recipe(engine::FieldList<UIManager>& f) {
    f.Field("HamburgerChangeObject", &UIManager::HamburgerChangeObject).Required().When("Receipt_Object").StartsHidden()
        .Field("Receipt_Object", &UIManager::Receipt_Object).StartsHidden()
        .Field("Receipt_Elements", &UIManager::Receipt_Elements).When("Receipt_Object").Required()
        // Slot content k holds the model of the live recipe at position k.
        .Field("Receipt_Contents", &UIManager::Receipt_Contents).When("Receipt_Object").Required()
        .Satisfies([](const UIManager&, const std::vector<engine::Ref<engine::GameObject>>& contents) {
            for (std::size_t i = 0; i < contents.size(); ++i)
                for (std::size_t k = 0; k < i; ++k)
                    if (contents[i] && contents[i] == contents[k])
                        return "entry " + std::to_string(i) + " is also entry " + std::to_string(k);
            return std::string();
        })
        .Field("Receipt_Add_Object", &UIManager::Receipt_Add_Object).When("Receipt_Object").Required();
}

// ---------------------------------------------------------------- burger-maker popup

void UIManager::HamburgerChange_On(HamburgerMaker* maker) {
    if (RCODR) RCODR->RenderAllOnce();
    HBM = maker;
    Show(HamburgerChangeObject, true);
    PopIn(HamburgerChangeObject.Get(), HamburgerChangePopScale);
}

void UIManager::HamburgerChange_Off() {
    Show(HamburgerChangeObject, false);
}

void UIManager::HamburgerChange_Click() {
    Receipt_On(true);
}

HamburgerMaker* UIManager::Get_HBM() const {
    return HBM.Get();
}

// ---------------------------------------------------------------- recipe list

void UIManager::Receipt_On(bool IsMachine) {
    if (RCODR) RCODR->RenderAllOnce();
    Show(Receipt_Object, true);
    PopIn(Receipt_Object.Get(), ReceiptPopScale);
    if (GameManager* gm = GameManager::Instance)
        Show(Receipt_Add_Object, LiveRecipeCount(*gm) != gm->Get_Burger_Max_Receipt());
    Receipt_IsMachine = IsMachine;
    Receipt_Refresh(IsMachine);
}

void UIManager::Receipt_Off() {
    Show(Receipt_Object, false);
}

void UIManager::Receipt_UISet(bool IsMachine) {
    // The panel counts as shown while its own flag is set: the fly-over hides the whole UI
    // and must not switch an open maker-mode list to list mode.
    const engine::GameObject* panel = Receipt_Object.Get();
    const bool shown = panel && panel->ActiveSelf();
    Receipt_Refresh(IsMachine || (shown && Receipt_IsMachine));
}

void UIManager::Receipt_Refresh(bool IsMachine) {
    // Served after this frame's updates, so the cameras film the models placed below.
    if (RCODR) RCODR->RenderAllOnce();

    for (auto& row : Receipt_Elements)
        if (UI_ReceiptElement* r = row.Get()) r->gameObject().SetActive(false);
    // Destroy takes each model out at once, so no later step or render of this frame sees
    // it, also when several refreshes run in one frame.
    for (auto& slot : Receipt_Contents) panel_parts::DestroyChildren(scene(), slot.Get());

    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const engine::Ref<UIManager> self(this);
    std::size_t k = 0;
    for (int i = 0; i < gm->Get_Burger_Information_Count(); ++i) {
        const Burger_Information* recipe = gm->Get_Burger_Information(i);
        if (recipe->Destroyed()) continue;
        // The scene holds a row and a slot per recipe slot; the validator checks it at load.
        if (k >= Receipt_Elements.size() || k >= Receipt_Contents.size()) break;
        if (UI_ReceiptElement* row = Receipt_Elements[k].Get()) {
            row->gameObject().SetActive(true);
            if (engine::Button* destroy = row->DestroyButton.Get()) {
                destroy->onClick.RemoveAllListeners();
                destroy->onClick.AddListener([self, i] {
                    if (UIManager* ui = self.Get()) ui->Receipt_Destroy(i);
                });
            }
            if (engine::Button* equip = row->EquipButton.Get()) {
                equip->onClick.RemoveAllListeners();
                equip->onClick.AddListener([self, i] {
                    if (UIManager* ui = self.Get()) ui->Receipt_Equip(i);
                });
            }
            Write(row->NameText, recipe->Name());
            Write(row->KGText, NumberFormat::Weight(recipe->Get_KG()));
        }
        if (engine::GameObject* content = Receipt_Contents[k].Get())
            if (engine::GameObject* model = gm->Make_Burger_Object(i)) {
                engine::Transform& root = model->transform();
                // Make_Burger_Object leaves the root at the height of the top bun.
                const float h = root.LocalPosition().y;
                root.SetParent(&content->transform(), true);
                root.SetLocalPosition({0.0f, (h / -3.0f - h) * 0.5f, 0.0f});
                // The root keeps its layer; only what is drawn moves to the preview layer.
                for (engine::Transform* child : root.Children()) SetLayerRecursively(child->gameObject(), Receipt_PreviewLayer);
            }
        ++k;
    }

    // The first live recipe can never be deleted, so a live recipe always remains.
    for (std::size_t row = 0; row < Receipt_Elements.size(); ++row) {
        UI_ReceiptElement* r = Receipt_Elements[row].Get();
        if (!r) continue;
        Show(r->EquipButton, IsMachine);
        Show(r->DestroyButton, !IsMachine && row != 0);
    }
}

void UIManager::Receipt_Equip(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->Get_Burger_Information(index)) return;
    if (HamburgerMaker* maker = HBM.Get()) maker->Set_Index(index);
    Receipt_Off();
}

void UIManager::Receipt_Destroy(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // Its button is never offered; a stray call must not leave the game without a recipe.
    for (int i = 0; i < gm->Get_Burger_Information_Count(); ++i)
        if (!gm->Get_Burger_Information(i)->Destroyed()) {
            if (i == index) return;
            break;
        }
    gm->Destroy_Burger(index);
    Receipt_Refresh(false);
}

void UIManager::Receipt_Add() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const int n = LiveRecipeCount(*gm);
    if (n >= gm->Get_Burger_Cur_Max_Receipt()) return;

    int a = 0;
    if (const StoreManager* store = StoreManager::instance)
        for (int i = 0; i < store->Get_HamburgerMaker_Count(); ++i)
            if (const HamburgerMaker* maker = store->Get_HamburgerMaker(i))
                if (maker->gameObject().ActiveInHierarchy()) ++a;
    // One maker per recipe: each new recipe needs a maker of its own to be made at all.
    if (n >= a) {
        AlarmStart(gm->Get_isKorean() ? "햄버거 생산기가 부족합니다" : "Not Enough Burger Makers");
        return;
    }
    ReceiptM_On();
    Receipt_Off();
}

void UIManager::SetLayerRecursively(engine::GameObject& obj, int layer) {
    obj.layer = layer;
    for (engine::Transform* child : obj.transform().Children()) SetLayerRecursively(child->gameObject(), layer);
}
