/*
 * Runs the screen on which a burger is stacked from ingredients, weighed, named and turned into a
 * recipe. ReceiptM_Click adds to ReceiptM_Cur_Receipt and curKG, ReceiptM_Model_Set rebuilds the
 * visible stack from that list and leaves its height in saveY, and ReceiptM_UISet redraws cells
 * and weight labels. Confirming the name passes list and height to GameManager, closes the screen
 * and opens the recipe list. ReceiptM_On and ReceiptM_Off belong together: the first hides the
 * player and takes the camera away, the second brings both back and resets weight and height.
 */
#include "game/ui/UIManager.h"

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/Pay_Sort.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/Receipt.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/PanelParts.h"
#include "game/ui/UI_ReceiptDetailElement.h"

namespace {

// The camera's flight to the viewpoint, and the pop-ins of the panel and the name popup.
constexpr float CameraFlyTime = 0.2f;
constexpr float ReceiptMPopScale = 1.601f;
constexpr float NamePopScale = 1.8396f;
// The first ingredient sits this far above the bottom bun.
constexpr float FirstLayerY = 0.1f;

// Operations the scene's buttons invoke; the cells' buttons are bound in code.
[[maybe_unused]] const bool kRecipeMakerActionsRegistered =
    engine::UiActions::Register<UIManager>("ReceiptM_Make", &UIManager::ReceiptM_Make) &&
    engine::UiActions::Register<UIManager>("ReceiptM_Name_Exit", &UIManager::ReceiptM_Name_Exit) &&
    engine::UiActions::Register<UIManager>("ReceiptM_Name_Yes", &UIManager::ReceiptM_Name_Yes) &&
    engine::UiActions::Register<UIManager>("ReceiptM_Exit", &UIManager::ReceiptM_Exit);

// Prefers the object of the Player component and falls back to the plain player object; the result
// can be null, which both callers test. Opening and closing use the same lookup, so that the
// character hidden by one is the one shown by the other.
engine::GameObject* PlayerCharacter(GameManager& gm) {
    return gm.Get_Player() ? &gm.Get_Player()->gameObject() : gm.Get_PlayerObject();
}

}  // namespace

using panel_parts::DestroyChildren;
using panel_parts::PopIn;
using panel_parts::Show;
using panel_parts::Write;

void UIManager::Declare_RecipeMaker(engine::FieldList<UIManager>& f) {
    f.Field("ReceiptM_CameraPos", &UIManager::ReceiptM_CameraPos).When("ReceiptM_Object").Required()
        .Field("ReceiptM_PlayerCameraOriginPos", &UIManager::ReceiptM_PlayerCameraOriginPos).When("ReceiptM_Object").Required()
        // The camera leaves its parent while the panel is open and comes back under its home.
        .Field("ReceiptM_PlayerCamera", &UIManager::ReceiptM_PlayerCamera).When("ReceiptM_Object").Required()
        .Satisfies([](const UIManager& ui, const engine::Ref<engine::GameObject>& camera) {
            const engine::GameObject* holder = ui.ReceiptM_Burger_Content.Get();
            // ReceiptM_Model_Set and ReceiptM_Off destroy all children of the holder, and a camera
            // placed below it would go with them.
            return camera && holder && camera->transform().IsChildOf(holder->transform())
                       ? std::string("lies under ReceiptM_Burger_Content, which is emptied")
                       : std::string();
        })
        .Field("ReceiptM_Object", &UIManager::ReceiptM_Object).When("Receipt_Object").Required().StartsHidden()
        .Field("ReceiptM_CurCG", &UIManager::ReceiptM_CurCG).When("ReceiptM_Object").Required()
        .Field("ReceiptM_MaxCG", &UIManager::ReceiptM_MaxCG).When("ReceiptM_Object").Required()
        .Field("ReceiptM_Content", &UIManager::ReceiptM_Content).When("ReceiptM_Object").Required()
        .Field("ReceiptM_PREFAB", &UIManager::ReceiptM_PREFAB).Carries<UI_ReceiptDetailElement>().When("ReceiptM_Object").Required()
        // Everything under the holder is destroyed on each rebuild of the live burger.
        .Field("ReceiptM_Burger_Content", &UIManager::ReceiptM_Burger_Content).When("ReceiptM_Object").Required()
        .Satisfies([](const UIManager&, const engine::Ref<engine::GameObject>& holder) {
            return holder && holder->transform().ChildCount() > 0 ? std::string("must start empty") : std::string();
        })
        .Field("ReceiptM_Name_Object", &UIManager::ReceiptM_Name_Object).When("ReceiptM_Object").Required().StartsHidden()
        .Field("ReceiptM_Name_Input", &UIManager::ReceiptM_Name_Input).When("ReceiptM_Object").Required()
        .Field("URDE", &UIManager::URDE);
}

// ---------------------------------------------------------------- cells

void UIManager::ReceiptM_Set() {
    // Old cells are destroyed before the list is cleared, so the method can run again without
    // leaving duplicates under the content.
    for (const auto& cell : URDE)
        if (cell) scene().Destroy(&cell->gameObject());
    URDE.clear();

    GameManager* gm = GameManager::Instance;
    engine::GameObject* prefab = ReceiptM_PREFAB.Get();
    if (gm && prefab) {
        engine::Transform* content = ReceiptM_Content ? &ReceiptM_Content->transform() : nullptr;
        const engine::Ref<UIManager> self(this);
        const int count = gm->Get_ReceiptCount();
        URDE.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            engine::GameObject* clone = scene().Instantiate(*prefab, content);
            UI_ReceiptDetailElement* cell = clone ? clone->GetComponent<UI_ReceiptDetailElement>() : nullptr;
            // Cell i must stay the cell of ingredient i.
            URDE.emplace_back(cell);
            const Receipt* ingredient = gm->Get_Receipt(i);
            if (!cell) continue;
            if (engine::Image* icon = cell->Icon.Get()) icon->sprite = ingredient->Icon();
            Write(cell->KGText, NumberFormat::Weight(ingredient->KG()));
            // The scene data's ownership: the save is not loaded yet.
            Show(cell->LockObject, !ingredient->IsGetted());
            if (engine::Button* button = cell->Button.Get())
                button->onClick.AddListener([self, i] {
                    if (UIManager* ui = self.Get()) ui->ReceiptM_Click(i);
                });
        }
    }
    // Costs, payment marks and weight colours are not set in the loop above; this call fills them
    // in for the new cells.
    ReceiptM_UISet();
}

// Has to follow each change of curKG or of an ingredient's ownership, because the cells and labels
// do not update themselves.
void UIManager::ReceiptM_UISet() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // Used for the label alone; whether an ingredient still fits is decided by
    // Is_Burger_KG_Within_Max.
    const float limit = gm->Get_Burger_Cur_Max_KG();
    for (std::size_t i = 0; i < URDE.size(); ++i) {
        UI_ReceiptDetailElement* cell = URDE[i].Get();
        const Receipt* ingredient = gm->Get_Receipt(static_cast<int>(i));
        if (!cell || !ingredient) continue;
        Show(cell->LockObject, !ingredient->IsGetted());
        // The colour tells whether this ingredient could still be added, not what it weighs: with
        // 1.0 stacked and an ingredient of 0.5, the value tested is 1.5. Each addition can
        // therefore turn other cells red, so all of them are tested again.
        if (engine::Text* kg = cell->KGText.Get())
            kg->color = gm->Is_Burger_KG_Within_Max(curKG + ingredient->KG()) ? engine::Color::White()
                                                                                : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
        panel_parts::WriteAmount(cell->CostText, ingredient->Cost());
        const ::Pay_Sort kind = ingredient->Pay_Sort();
        // Each mark is set on or off by comparison, so a cell never keeps the mark of another
        // payment kind.
        Show(cell->GoldMark, kind == ::Pay_Sort::GOLD);
        Show(cell->CashMark, kind == ::Pay_Sort::CASH);
        Show(cell->AdMark, kind == ::Pay_Sort::AD);
    }
    Write(ReceiptM_CurCG, NumberFormat::Weight(curKG));
    Write(ReceiptM_MaxCG, NumberFormat::WeightLimit(limit));
}

// ---------------------------------------------------------------- opening and closing

void UIManager::ReceiptM_On() {
    if (RCODR) RCODR->RenderAllOnce();
    if (engine::GameObject* camera = ReceiptM_PlayerCamera.Get()) {
        engine::Transform& t = camera->transform();
        // Out from under the player, who is hidden below, at the same world pose.
        t.SetParent(nullptr, true);
        // A return or flight still running from before would pull against the two tweens started
        // below.
        engine::Tween::Kill(t);
        // Without a viewpoint the camera stays where it was detached.
        if (const engine::GameObject* view = ReceiptM_CameraPos.Get()) {
            engine::Tween::Move(t, view->transform().Position(), CameraFlyTime);
            engine::Tween::Rotate(t, view->transform().Rotation(), CameraFlyTime);
        }
    }
    Off_ButtonSet();
    GameManager* gm = GameManager::Instance;
    if (gm)
        if (engine::GameObject* player = PlayerCharacter(*gm)) player->SetActive(false);
    Show(ReceiptM_Object, true);
    PopIn(ReceiptM_Object.Get(), ReceiptMPopScale);
    // Depends on curKG and not on the ingredient list, so it may come before the list is emptied;
    // ReceiptM_Off has already set the weight back to zero.
    ReceiptM_UISet();
    // ReceiptM_Off leaves the list as it is, so it is emptied here. This must precede the model
    // rebuild, which would otherwise stack the previous burger again.
    ReceiptM_Cur_Receipt.clear();
    ReceiptM_Model_Set();
}

void UIManager::ReceiptM_Off() {
    // Anyone who needs the height must read it before this call, as ReceiptM_Add_To_Burger does.
    saveY = 0.0f;
    DestroyChildren(scene(), ReceiptM_Burger_Content.Get());
    curKG = 0.0f;
    Show(ReceiptM_Object, false);
    GameManager* gm = GameManager::Instance;
    // The bar belongs to the tutorial's end: a recipe made before it must not bring it early.
    if (gm && gm->Get_TutorialEnd()) On_ButtonSet();
    // Runs whatever the state of the tutorial, unlike the button bar, since ReceiptM_On hides the
    // character in both cases.
    if (gm)
        if (engine::GameObject* player = PlayerCharacter(*gm)) player->SetActive(true);
    if (engine::GameObject* camera = ReceiptM_PlayerCamera.Get()) {
        engine::Transform& t = camera->transform();
        // A flight still running would drag the camera off its home for good.
        engine::Tween::Kill(t);
        // Reparenting keeps the world pose, so the camera would stay at the viewpoint; zeroing the
        // local position and rotation afterwards is what sets it exactly on its home.
        if (engine::GameObject* home = ReceiptM_PlayerCameraOriginPos.Get()) t.SetParent(&home->transform(), true);
        t.SetLocalPosition({0.0f, 0.0f, 0.0f});
        t.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

// Leaves without creating anything: the stack is thrown away and the recipe list opens in list
// mode, not for choosing a maker's recipe.
void UIManager::ReceiptM_Exit() {
    ReceiptM_Off();
    Receipt_On(false);
}

// ---------------------------------------------------------------- the live burger

void UIManager::ReceiptM_Model_Set() {
    // The stack is rebuilt from nothing each time instead of growing by one layer, so models and
    // list cannot drift apart and the top bun lands at the new height.
    DestroyChildren(scene(), ReceiptM_Burger_Content.Get());
    GameManager* gm = GameManager::Instance;
    engine::GameObject* holder = ReceiptM_Burger_Content.Get();
    if (!gm || !holder) return;
    engine::Scene& s = scene();
    engine::Transform* parent = &holder->transform();
    engine::GameObject* bottom = gm->BURGER_BOTTOM_PREFAB ? s.Instantiate(*gm->BURGER_BOTTOM_PREFAB, parent) : nullptr;
    engine::GameObject* top = gm->BURGER_TOP_PREFAB ? s.Instantiate(*gm->BURGER_TOP_PREFAB, parent) : nullptr;
    if (bottom) bottom->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Example with two ingredients of height 0.2 and 0.3: they sit at 0.1 and 0.3, and the top bun
    // and saveY end at 0.6. With an empty list the top bun rests at 0.1.
    float y = FirstLayerY;
    for (int index : ReceiptM_Cur_Receipt) {
        const Receipt* ingredient = gm->Get_Receipt(index);
        if (!ingredient) continue;
        if (engine::GameObject* model = ingredient->Prefab())
            if (engine::GameObject* layer = s.Instantiate(*model, parent)) layer->transform().SetLocalPosition({0.0f, y, 0.0f});
        // Added even when the ingredient has no model, so the height follows the ingredient data
        // and not what could be drawn.
        y += ingredient->GetModelHeightY();
    }
    if (top) top->transform().SetLocalPosition({0.0f, y, 0.0f});
    // Kept for ReceiptM_Add_To_Burger, which stores it with the new recipe.
    saveY = y;
}

// One click does one of two things: it stacks an owned ingredient or tries to buy a locked one.
// The same ingredient may be stacked repeatedly, since the list takes duplicates and only the
// weight limits it.
void UIManager::ReceiptM_Click(int index) {
    GameManager* gm = GameManager::Instance;
    Receipt* ingredient = gm ? gm->Get_Receipt(index) : nullptr;
    if (!ingredient) return;
    if (ingredient->IsGetted()) {
        // Over the limit: ignored without a word; the red weight label says why.
        if (!gm->Is_Burger_KG_Within_Max(curKG + ingredient->KG())) return;
        // List, weight and model change together; the model is rebuilt last because it reads the
        // list.
        ReceiptM_Cur_Receipt.push_back(index);
        curKG += ingredient->KG();
        ReceiptM_Model_Set();
    } else {
        // A bought ingredient is not stacked: the next click adds it.
        if (Shop_Pay(ingredient->Pay_Sort(), ingredient->Cost())) ingredient->IsGetted(true);
    }
    // Reached after a stacked ingredient and after a payment, successful or not. It removes the
    // lock of a bought ingredient and applies the new total to the weight colours.
    ReceiptM_UISet();
}

// Only records ownership; the cell keeps its lock until the next ReceiptM_UISet.
void UIManager::ReceiptM_Buy_Success(int index) {
    GameManager* gm = GameManager::Instance;
    if (Receipt* ingredient = gm ? gm->Get_Receipt(index) : nullptr) ingredient->IsGetted(true);
}

// ---------------------------------------------------------------- naming and creating

void UIManager::ReceiptM_Make() {
    Show(ReceiptM_Name_Object, true);
    PopIn(ReceiptM_Name_Object.Get(), NamePopScale);
    if (engine::InputField* input = ReceiptM_Name_Input.Get()) input->SetText("");
}

// Hides the popup and nothing else, so the stack survives and the player can go on adding
// ingredients before naming it again.
void UIManager::ReceiptM_Name_Exit() {
    Show(ReceiptM_Name_Object, false);
}

void UIManager::ReceiptM_Name_Yes() {
    if (GameManager* gm = GameManager::Instance)
        if (engine::AudioSource* source = gm->AudioSource.Get()) source->PlayOneShot(gm->MakeBurger);
    ReceiptM_Name_Exit();
    // Read after the popup has been hidden, which does not remove the field. If there is no input
    // field, the burger is still created, with a default string as its name.
    const engine::InputField* input = ReceiptM_Name_Input.Get();
    ReceiptM_Add_To_Burger(input ? input->GetText() : std::string());
}

void UIManager::ReceiptM_Add_To_Burger(const std::string& name) {
    // Copied: the composition is cleared when the panel closes.
    const std::vector<int> copy = ReceiptM_Cur_Receipt;
    // Must come before ReceiptM_Off, which sets saveY to zero: a stack of height 0.6 would
    // otherwise be stored with 0. The recipe list opens last, so that its refresh already includes
    // the new recipe.
    if (GameManager* gm = GameManager::Instance) gm->Add_Burger(name, copy, saveY, true);
    ReceiptM_Off();
    Receipt_On(false);
}

// Reports the limit set on the input field itself, or 0 when there is no field.
int UIManager::Get_ReceiptM_Name_Limit() const {
    const engine::InputField* input = ReceiptM_Name_Input.Get();
    return input ? input->characterLimit : 0;
}
