/*
 * Fills and drives the song panel, in which row i stands for song i of GameManager throughout.
 * JukeBox_Set clones the rows and binds their buttons to that index once, and JukeBox_UICheck
 * later only switches row parts on and off from the current ownership and playing song. A purchase
 * runs from JukeBoxBuy through JukeBoxBuySuccess into JukeBoxEquip, so a song that has been paid
 * for starts playing at once. The panel keeps no ownership of its own: GameManager and its songs
 * hold that state, which is why each change is followed by a JukeBox_UICheck.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/JukeBox_Element.h"
#include "game/state/Pay_Sort.h"
#include "game/state/GameManager.h"
#include "game/ui/PanelParts.h"
#include "game/ui/UI_JukeBoxElement.h"

namespace {

// Pop-in of the panel's window.
constexpr float JukeBoxPopScale = 1.7427f;

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kJukeBoxActionsRegistered =
    engine::UiActions::Register<UIManager>("JukeBox_On", &UIManager::JukeBox_On) &&
    engine::UiActions::Register<UIManager>("JukeBox_Off", &UIManager::JukeBox_Off) &&
    engine::UiActions::Register<UIManager>("JukeBoxBuy", &UIManager::JukeBoxBuy) &&
    engine::UiActions::Register<UIManager>("JukeBoxEquip", &UIManager::JukeBoxEquip);

}  // namespace

using panel_parts::Show;
using panel_parts::Write;

void UIManager::Declare_JukeBox(engine::FieldList<UIManager>& f) {
    f.Field("JukeBoxObject", &UIManager::JukeBoxObject).StartsHidden()
        .Field("JukeBoxPopup", &UIManager::JukeBoxPopup).When("JukeBoxObject").Required()
        .Field("JukeBoxContent", &UIManager::JukeBoxContent).When("JukeBoxObject").Required()
        .Field("JukeBox_Element_Prefab", &UIManager::JukeBox_Element_Prefab).Carries<UI_JukeBoxElement>().When("JukeBoxObject").Required()
        .Field("JukeBox_Elementes", &UIManager::JukeBox_Elementes);
}

// Can be run again: the old rows are destroyed through the list before it is cleared, because the
// list is how this code reaches them. Without that, a second run would leave two sets of rows
// under the content.
void UIManager::JukeBox_Set() {
    for (const auto& row : JukeBox_Elementes)
        if (row) scene().Destroy(&row->gameObject());
    JukeBox_Elementes.clear();

    GameManager* gm = GameManager::Instance;
    engine::GameObject* prefab = JukeBox_Element_Prefab.Get();
    if (gm && prefab) {
        engine::Transform* content = JukeBoxContent ? &JukeBoxContent->transform() : nullptr;
        const engine::Ref<UIManager> self(this);
        const int count = gm->Get_JukeBoxCount();
        JukeBox_Elementes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            engine::GameObject* clone = scene().Instantiate(*prefab, content);
            UI_JukeBoxElement* row = clone ? clone->GetComponent<UI_JukeBoxElement>() : nullptr;
            // Row i must stay row i, so a broken row keeps its place as null.
            JukeBox_Elementes.emplace_back(row);
            const JukeBox_Element* song = gm->Get_JukeBox(i);
            // A missing row or song leaves its place in the list unfilled, and the songs after it
            // keep their own index.
            if (!row || !song) continue;

            Write(row->NameText, song->Name());
            Write(row->DescText, song->CreatorName());
            if (row->EquipButton)
                row->EquipButton->onClick.AddListener([self, i] {
                    if (UIManager* ui = self.Get()) ui->JukeBoxEquip(i);
                });
            // The scene data's ownership, since the save is not loaded yet: an owned song
            // gets no buy binding and no price marker, ever.
            if (song->IsGetted()) {
                Show(row->EquipButton, true);
                Show(row->BuyButton, false);
                continue;
            }
            Show(row->EquipButton, false);
            Show(row->BuyButton, true);
            if (row->BuyButton)
                row->BuyButton->onClick.AddListener([self, i] {
                    if (UIManager* ui = self.Get()) ui->JukeBoxBuy(i);
                });
            // Only the marker that matches the payment kind is switched on, and an AD song has no
            // amount to write. JukeBox_UICheck does not touch these markers, so they are chosen
            // here or not at all.
            switch (song->Pay_Sort()) {
                case Pay_Sort::AD: Show(row->AdObject, true); break;
                case Pay_Sort::GOLD:
                    Show(row->GoldObject, true);
                    panel_parts::WriteAmount(row->GoldText, song->Cost());
                    break;
                case Pay_Sort::CASH:
                    Show(row->CashObject, true);
                    panel_parts::WriteAmount(row->CashText, song->Cost());
                    break;
            }
        }
    }
    // The loop above knows ownership but not which song is playing; this call corrects the buttons
    // for that row.
    JukeBox_UICheck();
}

// Example with song 1 playing and songs 0 and 1 owned: row 0 shows its equip button, row 1 only
// the playing marker, row 2 only its buy button.
void UIManager::JukeBox_UICheck() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const int playing = gm->Get_CurJukeBox();
    for (std::size_t i = 0; i < JukeBox_Elementes.size(); ++i) {
        UI_JukeBoxElement* row = JukeBox_Elementes[i].Get();
        const JukeBox_Element* song = gm->Get_JukeBox(static_cast<int>(i));
        if (!row || !song) continue;
        const bool owned = song->IsGetted();
        const bool isPlaying = static_cast<int>(i) == playing;
        // The song now playing shows only its marker, owned or not.
        Show(row->EquipButton, owned && !isPlaying);
        Show(row->BuyButton, !owned && !isPlaying);
        Show(row->EquippedObject, isPlaying);
    }
}

void UIManager::JukeBox_On() {
    Show(JukeBoxObject, true);
    panel_parts::PopIn(JukeBoxPopup.Get(), JukeBoxPopScale);
    // Ownership and the current song can have changed since the rows were built, so they are read
    // again on each opening.
    JukeBox_UICheck();
}

void UIManager::JukeBox_Off() {
    Show(JukeBoxObject, false);
}

// An index without a song does nothing, and a refused payment leaves both the song and the rows as
// they were.
void UIManager::JukeBoxBuy(int index) {
    GameManager* gm = GameManager::Instance;
    const JukeBox_Element* song = gm ? gm->Get_JukeBox(index) : nullptr;
    if (!song) return;
    // Its buy button is hidden once owned; a stray call must not charge twice.
    if (!song->IsGetted() && Shop_Pay(song->Pay_Sort(), song->Cost())) JukeBoxBuySuccess(index);
}

void UIManager::JukeBoxBuySuccess(int index) {
    GameManager* gm = GameManager::Instance;
    JukeBox_Element* song = gm ? gm->Get_JukeBox(index) : nullptr;
    if (!song) return;
    // Ownership is set before equipping, so that the refresh inside JukeBoxEquip already sees the
    // song as owned.
    song->IsGetted(true);
    JukeBoxEquip(index);
    JukeBox_UICheck();
}

// Ownership is for the callers to settle: the equip button is shown for owned songs, and
// JukeBoxBuySuccess marks the song first.
void UIManager::JukeBoxEquip(int index) {
    GameManager* gm = GameManager::Instance;
    // Set_CurJukeBox trusts its index and plays that song's clip.
    if (!gm || !gm->Get_JukeBox(index)) return;
    gm->Set_CurJukeBox(index, true);
    JukeBox_UICheck();
}
