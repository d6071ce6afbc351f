/*
 * Edits a working copy of the face choices and saves it only on closing. On fills Selections from
 * GameManager, the arrow buttons step one entry and call Set to redraw, and End hands the entries
 * back. Load draws the saved face through the same ShowFace but leaves Selections alone. The part
 * count comes from the labels in NumberTexts, while the options come from the three lists behind
 * Options, so the two are bounded separately. Until On has run, Selections is empty and the arrows
 * do nothing.
 */
#include "game/ui/FaceChangeManager.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"

ENGINE_REGISTER_COMPONENT_ORDER(FaceChangeManager, kOrder_FaceChangeManager)

void FaceChangeManager::Declare(engine::FieldList<FaceChangeManager>& f) {
    // The button lists must match NumberTexts in length because a button's index is used directly
    // as its part number. Each option list needs an entry, since wrapping left over an empty list
    // would give -1.
    f.Field("CG", &FaceChangeManager::CG).Required()
        .Field("GObject", &FaceChangeManager::GObject).Required().StartsHidden()
        .Field("NumberTexts", &FaceChangeManager::NumberTexts).Required().MinCount(3)
        .Field("ToRightButton", &FaceChangeManager::ToRightButton).Required().SameLengthAs("NumberTexts")
        .Field("ToLeftButton", &FaceChangeManager::ToLeftButton).Required().SameLengthAs("NumberTexts")
        .Field("EndButton", &FaceChangeManager::EndButton).Required()
        .Field("Camera", &FaceChangeManager::Camera).Required().StartsDisabled()
        .Field("Hairs", &FaceChangeManager::Hairs).Required().MinCount(1)
        .Field("Jaws", &FaceChangeManager::Jaws).Required().MinCount(1)
        .Field("Eyes", &FaceChangeManager::Eyes).Required().MinCount(1);
}

void FaceChangeManager::Awake() {
    // With several editors, the one that wakes last is the one other code reaches.
    Instance = this;
    // Handles, not `this`: the buttons may outlive the editor.
    const engine::Ref<FaceChangeManager> self(this);
    if (EndButton)
        EndButton->onClick.AddListener([self] {
            if (FaceChangeManager* face = self.Get()) face->End();
        });
    // The index is captured by value as the part number, because the loop variable is gone by the
    // time a click arrives.
    for (std::size_t j = 0; j < ToRightButton.size(); ++j)
        if (ToRightButton[j])
            ToRightButton[j]->onClick.AddListener([self, sort = static_cast<int>(j)] {
                if (FaceChangeManager* face = self.Get()) face->ToRight(sort);
            });
    for (std::size_t j = 0; j < ToLeftButton.size(); ++j)
        if (ToLeftButton[j])
            ToLeftButton[j]->onClick.AddListener([self, sort = static_cast<int>(j)] {
                if (FaceChangeManager* face = self.Get()) face->ToLeft(sort);
            });
}

void FaceChangeManager::OnDestroy() {
    // Cleared only if it still points here, so destroying an older editor does not unregister a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

// Opens the panel on a fresh copy of the saved choices. The old entries are cleared first, or a
// second opening would append to them and still show the previous choice. Without a GameManager
// every part starts at option 0.
void FaceChangeManager::On(bool value) {
    firstTime = value;
    if (Camera) Camera->SetEnabled(true);
    const GameManager* gm = GameManager::Instance;
    Selections.clear();
    for (int part = 0; part < Get_FaceSortCount(); ++part) Selections.push_back(gm ? gm->Get_FaceSet(part) : 0);
    if (GObject) GObject->SetActive(true);
    if (engine::CanvasGroup* group = CG.Get()) engine::Tween::Fade(*group, 0.0f, 1.0f, FadeTime);
    Set();
}

void FaceChangeManager::Set() {
    ShowFace(Selections);
    // Bounded by both lists, so a label without a selection is left as it is.
    for (std::size_t i = 0; i < NumberTexts.size() && i < Selections.size(); ++i)
        if (NumberTexts[i]) NumberTexts[i]->text = std::to_string(Selections[i] + 1);
}

// Steps to the next option and wraps past the last: with 4 hairs, choice 3 becomes 4 and then 0. A
// part outside Selections is ignored.
void FaceChangeManager::ToRight(int sort) {
    if (sort < 0 || sort >= static_cast<int>(Selections.size())) return;
    int& chosen = Selections[static_cast<std::size_t>(sort)];
    chosen += 1;
    // The Options test matters for parts beyond the three lists: their count is 0, so without it
    // each click would reset the choice to 0.
    if (Options(sort) && chosen >= Get_FaceOption_Count(sort)) chosen = 0;
    Set();
}

// The mirror of ToRight: with 4 options, choice 0 becomes -1 and then 3.
void FaceChangeManager::ToLeft(int sort) {
    if (sort < 0 || sort >= static_cast<int>(Selections.size())) return;
    int& chosen = Selections[static_cast<std::size_t>(sort)];
    chosen -= 1;
    if (Options(sort) && chosen < 0) chosen = Get_FaceOption_Count(sort) - 1;
    Set();
}

void FaceChangeManager::End() {
    if (Camera) Camera->SetEnabled(false);
    if (GObject) GObject->SetActive(false);
    // One save per part, each of the whole key set.
    if (GameManager* gm = GameManager::Instance)
        for (int part = 0; part < Get_FaceSortCount() && part < static_cast<int>(Selections.size()); ++part)
            gm->Set_FaceSet(part, Selections[static_cast<std::size_t>(part)]);
    if (WhiteEffectManager* flash = WhiteEffectManager::Instance) flash->On();
    // Holds the value given to the last On, so an ordinary visit closes without touching the
    // tutorial.
    if (firstTime)
        if (UIManager* ui = UIManager::Instance) ui->Tutorial_Focusing();
}

// Reads three parts whatever the number of labels, matching what ShowFace draws. A local list is
// used so that an edit in progress keeps its choices.
void FaceChangeManager::Load() {
    const GameManager* gm = GameManager::Instance;
    std::vector<int> saved;
    for (int part = 0; part < 3; ++part) saved.push_back(gm ? gm->Get_FaceSet(part) : 0);
    ShowFace(saved);
}

// Everything is hidden before anything is shown, so no option of an earlier choice stays visible.
// Options can be dereferenced here because parts 0 to 2 each have a list.
void FaceChangeManager::ShowFace(const std::vector<int>& chosen) const {
    for (int sort = 0; sort < 3; ++sort)
        for (auto& option : *Options(sort))
            if (option) option->SetActive(false);
    for (int sort = 0; sort < 3 && sort < static_cast<int>(chosen.size()); ++sort) {
        const auto& options = *Options(sort);
        const int index = chosen[static_cast<std::size_t>(sort)];
        // A choice outside the list, such as a saved 5 when only 4 options exist, leaves that part
        // with nothing shown instead of reading past the end.
        if (index >= 0 && index < static_cast<int>(options.size()))
            if (auto& option = options[static_cast<std::size_t>(index)]) option->SetActive(true);
    }
}

int FaceChangeManager::Get_FaceSortCount() const {
    return static_cast<int>(NumberTexts.size());
}

int FaceChangeManager::Get_FaceOption_Count(int sort) const {
    const auto* options = Options(sort);
    return options ? static_cast<int>(options->size()) : 0;
}

// The part number is also what GameManager saves under, so reordering these cases would apply a
// saved hair choice to another part.
const std::vector<engine::Ref<engine::GameObject>>* FaceChangeManager::Options(int sort) const {
    switch (sort) {
        case 0: return &Hairs;
        case 1: return &Jaws;
        case 2: return &Eyes;
        default: return nullptr;
    }
}
