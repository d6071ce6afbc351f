/*
 * Runs the outfit panel: four tabs, one per slot, each with a grid in which cell i stands for
 * piece i. Inv_Set builds the grids at start-up, Inv_On opens the panel on the first tab, and
 * Inv_UISet redraws lock and equip marks from GameManager. A click on a cell ends in
 * Inv_Element_Click, which dresses the player's model and then either selects an owned piece or
 * leads to the chest for one not yet won. The slot number 0 to 3 ties everything together: it
 * indexes the scene's lists, picks the cell list in Inv_Cells and is cast to the slot type
 * GameManager expects.
 */
#include "game/ui/UIManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiActions.h"
#include "game/state/Inventory_Element.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"
#include "game/ui/PanelParts.h"
#include "game/ui/UI_InventoryElement.h"

namespace {

// Must agree with the MinCount(4) checks on the scene's lists and with the four cases of
// Inv_Cells; the loops below dereference the result of Inv_Cells for each slot under this count.
constexpr int Inv_SlotCount = 4;
constexpr float Inv_FadeTime = 0.1f;
// Sky blue, 135/206/235 of 255: the selected tab.
constexpr engine::Color Inv_SortOnColor{0.5294118f, 0.8078432f, 0.9215687f, 1.0f};
constexpr engine::Color Inv_SortOffColor{0.0f, 0.0f, 0.0f, 1.0f};

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kOutfitActionsRegistered =
    engine::UiActions::Register<UIManager>("Inv_On", &UIManager::Inv_On) &&
    engine::UiActions::Register<UIManager>("Inv_Off", &UIManager::Inv_Off) &&
    engine::UiActions::Register<UIManager>("Inv_Sort_Click", &UIManager::Inv_Sort_Click);

// Cell i is the cell of piece i only when start-up builds every list from empty.
std::string BuiltAtStartUp(const UIManager&, const std::vector<engine::Ref<UI_InventoryElement>>& cells) {
    return cells.empty() ? std::string() : engine::CountText(cells.size()) + ", must be empty: the cells are built at start-up";
}
}  // namespace

using panel_parts::At;
using panel_parts::Show;

void UIManager::Declare_Outfit(engine::FieldList<UIManager>& f) {
    f.Field("Inv_Object", &UIManager::Inv_Object).StartsHidden()
        .Field("Inv_CG", &UIManager::Inv_CG).When("Inv_Object").Required()
        .Field("Inv_Sorts", &UIManager::Inv_Sorts).When("Inv_Object").Required().MinCount(4)
        .Field("Inv_Selecteds", &UIManager::Inv_Selecteds).When("Inv_Object").Required().MinCount(4)
        .Field("Inv_ScrollViews", &UIManager::Inv_ScrollViews).When("Inv_Object").Required().MinCount(4)
        .Field("Inv_Contents", &UIManager::Inv_Contents).When("Inv_Object").Required().MinCount(4)
        .Field("Inv_Element_Prefab", &UIManager::Inv_Element_Prefab).Carries<UI_InventoryElement>().When("Inv_Object").Required()
        .Field("Inv_Player_Model_Content", &UIManager::Inv_Player_Model_Content)
        .Field("Inv_Player_Hips", &UIManager::Inv_Player_Hips)
        .Field("Inv_Player_Camera", &UIManager::Inv_Player_Camera).When("Inv_Object").Required().StartsHidden()
        .Field("HAT_UIEs", &UIManager::HAT_UIEs).Satisfies(BuiltAtStartUp)
        .Field("CLOTH_UIEs", &UIManager::CLOTH_UIEs).Satisfies(BuiltAtStartUp)
        .Field("PANT_UIEs", &UIManager::PANT_UIEs).Satisfies(BuiltAtStartUp)
        .Field("SHOE_UIEs", &UIManager::SHOE_UIEs).Satisfies(BuiltAtStartUp);
}

// Maps a slot number to its own cell list: 2 gives PANT_UIEs, for instance. Numbers outside 0 to 3
// give null, so a caller with an unchecked number has to test the result.
std::vector<engine::Ref<UI_InventoryElement>>* UIManager::Inv_Cells(int slot) {
    switch (slot) {
        case 0: return &HAT_UIEs;
        case 1: return &CLOTH_UIEs;
        case 2: return &PANT_UIEs;
        case 3: return &SHOE_UIEs;
        default: return nullptr;
    }
}

// Appends without clearing, so it must run once, on empty lists. With five pieces in a slot, a
// second run would put another cell for piece 0 at position 5 and the index would no longer name
// the piece.
void UIManager::Inv_Set() {
    GameManager* gm = GameManager::Instance;
    engine::GameObject* prefab = Inv_Element_Prefab.Get();
    // The manager and the prefab are tested in the loop condition, so if either is missing no cell
    // is built but the code after the loop still runs.
    for (int s = 0; gm && prefab && s < Inv_SlotCount; ++s) {
        engine::GameObject* content = At(Inv_Contents, s);
        if (!content) continue;
        auto& cells = *Inv_Cells(s);
        const ::Inv_Sort slot = static_cast<::Inv_Sort>(s);
        for (int i = 0; i < gm->Get_Inv_Count(slot); ++i) {
            engine::GameObject* clone = scene().Instantiate(*prefab, &content->transform());
            UI_InventoryElement* cell = clone->GetComponent<UI_InventoryElement>();
            // Appended even when empty, so cell i stays the cell of piece i.
            cells.emplace_back(cell);
            if (!cell) continue;
            if (cell->Icon)
                if (const Inventory_Element* piece = gm->Get_Inv_Element(slot, i)) cell->Icon->sprite = piece->Get_Icon();
            if (cell->Button) {
                // The listener keeps a Ref and tests it at each click instead of capturing the
                // bare pointer. Slot and index are captured by value, since both loop variables
                // are gone by then.
                const engine::Ref<UIManager> self(this);
                cell->Button->onClick.AddListener([self, slot, i] {
                    if (UIManager* ui = self.Get()) ui->Inv_Element_Click(slot, i, true);
                });
            }
        }
    }
    // One entry per slot, holding the piece last tried on; -1 stands for none yet.
    // Inv_Element_Click writes only to entries that exist, so without this step it would record
    // nothing.
    for (int s = 0; s < Inv_SlotCount; ++s) Inv_Exam_Indexes.push_back(-1);
}

void UIManager::Inv_UISet() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    for (int s = 0; s < Inv_SlotCount; ++s) {
        const ::Inv_Sort slot = static_cast<::Inv_Sort>(s);
        const auto& cells = *Inv_Cells(s);
        // The selection is compared with each i, so at most one cell per slot carries the equip
        // mark, and a negative selection marks none.
        const int selected = gm->Get_Inv_Selected(slot);
        for (int i = 0; i < gm->Get_Inv_Count(slot); ++i) {
            UI_InventoryElement* cell = At(cells, i);
            if (!cell) continue;
            const Inventory_Element* piece = gm->Get_Inv_Element(slot, i);
            // A piece that cannot be found counts as locked.
            Show(cell->LockObject, !(piece && piece->IsGetted()));
            Show(cell->EquipObject, i == selected);
        }
    }
}

// Clears all tabs before lighting one, so the previous tab need not be remembered. Index 2 leaves
// only the third marker and grid showing; index 4 is logged and the current tab stays.
void UIManager::Inv_Sort_Click(int index) {
    if (index < 0 || index >= Inv_SlotCount) {
        engine::Log::Warning("[UI] Inv_Sort_Click: no outfit tab " + std::to_string(index));
        return;
    }
    for (auto& marker : Inv_Selecteds) Show(marker, false);
    for (auto& grid : Inv_ScrollViews) Show(grid, false);
    for (auto& tab : Inv_Sorts)
        if (tab) tab->color = Inv_SortOffColor;
    if (engine::Image* tab = At(Inv_Sorts, index)) tab->color = Inv_SortOnColor;
    Show(At(Inv_Selecteds, index), true);
    Show(At(Inv_ScrollViews, index), true);
}

void UIManager::Inv_On() {
    Show(Inv_Player_Camera, true);
    Show(Inv_Object, true);
    if (engine::CanvasGroup* group = Inv_CG.Get()) engine::Tween::Fade(*group, 0.0f, 1.0f, Inv_FadeTime);
    // The cells get only icon and click binding when built, so their marks have to be brought up
    // to date before the player sees them.
    Inv_UISet();
    Inv_Sort_Click(0);
}

void UIManager::Inv_Off() {
    // Trying on a piece that is not owned changes the model but not the selection, so the two can
    // differ when the panel closes.
    if (GameManager* gm = GameManager::Instance) gm->Set_Inv_Model(true);
    Show(Inv_Object, false);
    Show(Inv_Player_Camera, false);
}

// The parameter hides the type of the same name: in the body, Inv_Sort is the clicked slot and
// ::Inv_Sort is the type. An index of -1 only takes the slot's model off, leaving the selection
// and the tried-on index alone.
void UIManager::Inv_Element_Click(::Inv_Sort Inv_Sort, int index, bool useSave) {
    GameManager* gm = GameManager::Instance;
    ::Player* player = gm ? gm->Get_Player() : nullptr;
    const int s = static_cast<int>(Inv_Sort);
    Inventory_Element* piece = gm ? gm->Get_Inv_Element(Inv_Sort, index) : nullptr;
    if (!piece && index != -1) {
        // Callers pass pieces of the catalogue; anything else would index past the cells.
        engine::Log::Warning("[UI] Inv_Element_Click: slot " + std::to_string(s) + " has no piece " +
                             std::to_string(index));
        return;
    }
    if (player) player->ModelOff(Inv_Sort);
    if (index == -1) return;
    if (s >= 0 && s < static_cast<int>(Inv_Exam_Indexes.size())) Inv_Exam_Indexes[static_cast<std::size_t>(s)] = index;
    // From here on piece and gm are non-null: a missing piece has returned above, either with the
    // warning or as -1. The model goes on whether or not the piece is owned, which is what makes
    // trying on possible.
    if (player) player->ModelOn(Inv_Sort, index);
    if (piece->IsGetted()) {
        gm->Set_Inv_Selected(Inv_Sort, index, useSave);
        if (UI_InventoryElement* cell = At(*Inv_Cells(s), index)) Show(cell->EquipObject, true);
    } else {
        // The chest is how pieces are won.
        Shop_Focus_Chest();
    }
    // Also removes the equip mark from the piece selected before, which the branch above leaves in
    // place.
    Inv_UISet();
}
