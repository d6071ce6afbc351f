/*
 * Shows a face by activating one option object per part and hiding the others. Options maps a part
 * number to its list, for both Load and the option count. Load takes the saved choices from
 * GameManager, while On just stores its flag and shows the panel.
 */
#include "game/manager/FaceChangeManager.h"

#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/manager/GameManager.h"

ENGINE_REGISTER_COMPONENT_ORDER(FaceChangeManager, kOrder_FaceChangeManager)

void FaceChangeManager::Declare(engine::FieldList<FaceChangeManager>& f) {
    f.Field("GObject", &FaceChangeManager::GObject)
        .Field("NumberTexts", &FaceChangeManager::NumberTexts)
        .Field("Hairs", &FaceChangeManager::Hairs)
        .Field("Jaws", &FaceChangeManager::Jaws)
        .Field("Eyes", &FaceChangeManager::Eyes);
}

void FaceChangeManager::Awake() {
    Instance = this;
}

void FaceChangeManager::OnDestroy() {
    // Another instance may have taken over in its own Awake; its registration must survive.
    if (Instance == this) Instance = nullptr;
}

void FaceChangeManager::On(bool value) {
    firstTime = value;
    if (GObject) GObject->SetActive(true);
    // The working choice, preview camera and fade-in are filled in with the face editor.
}

void FaceChangeManager::Load() {
    const GameManager* gm = GameManager::Instance;
    for (int sort = 0; sort < 3; ++sort) {
        // Parts 0 to 2 each have a list, so Options never returns null here.
        const auto& options = *Options(sort);
        for (auto& option : options)
            if (option) option->SetActive(false);
        // Without a GameManager, each part falls back to option 0.
        const int chosen = gm ? gm->Get_FaceSet(sort) : 0;
        // With 4 options, a saved 4 fails this test and the part stays hidden.
        if (chosen >= 0 && chosen < static_cast<int>(options.size()))
            if (auto& option = options[static_cast<std::size_t>(chosen)]) option->SetActive(true);
    }
}

int FaceChangeManager::Get_FaceSortCount() const {
    return static_cast<int>(NumberTexts.size());
}

int FaceChangeManager::Get_FaceOption_Count(int sort) const {
    const auto* options = Options(sort);
    return options ? static_cast<int>(options->size()) : 0;
}

const std::vector<engine::Ref<engine::GameObject>>* FaceChangeManager::Options(int sort) const {
    switch (sort) {
        case 0: return &Hairs;
        case 1: return &Jaws;
        case 2: return &Eyes;
        default: return nullptr;
    }
}
