/*
 * Keeps a table of named screens, each with a function that opens it in a running scene and tells
 * whether its root became visible. Most entries come from two helpers: Button invokes a UI
 * operation by its name, and Call runs a lambda on the UI manager. Screens that take several
 * steps, or another manager, have lambdas of their own. OpenPanel looks an entry up by name and
 * runs it.
 */
#include "tests/support/ShippedPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiActions.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/FaceChangeManager.h"
#include "game/ui/UIManager.h"

namespace e2e {

namespace {

// A missing object counts as not shown, and so does one that is active itself under an inactive
// parent.
bool Shown(engine::Scene& scene, const char* path) {
    engine::GameObject* o = scene.Find(path);
    return o && o->ActiveInHierarchy();
}

// A button's operation, as the scene data binds it.
std::function<bool(engine::Scene&)> Button(const char* operation, int argument, const char* root) {
    // The capture copies the pointers, not the text, so operation and root must outlive the table.
    // String literals do.
    return [=](engine::Scene& scene) {
        // The order matters: the manager must exist, then the operation runs, and only after that
        // is the root looked up. A refused operation gives false without looking at the root.
        return UIManager::Instance && engine::UiActions::Invoke(*UIManager::Instance, operation, argument) && Shown(scene, root);
    };
}

// For operations called directly. They return nothing, so the result rests on the root alone.
std::function<bool(engine::Scene&)> Call(std::function<void(UIManager&)> op, const char* root) {
    return [op = std::move(op), root](engine::Scene& scene) {
        if (!UIManager::Instance) return false;
        op(*UIManager::Instance);
        return Shown(scene, root);
    };
}

// The count is tested before index 0 is read. Gives null without a store manager or without
// makers.
HamburgerMaker* FirstMaker() {
    return StoreManager::instance && StoreManager::instance->Get_HamburgerMaker_Count() > 0
               ? StoreManager::instance->Get_HamburgerMaker(0)
               : nullptr;
}

// Only stores the openers. The manager pointers are read when an opener runs, so the table can be
// built before a scene exists and used with later scenes.
std::vector<ShippedPanel> Build() {
    std::vector<ShippedPanel> panels = {
        {"hud", [](engine::Scene& scene) { return Shown(scene, "UI/ButtonSet"); }},
        {"shop", Button("Shop_On", 0, "UI/Shop")},
        {"upgrade", Button("Upgrade_On", 0, "UI/Upgrade")},
        {"staff", Button("PTJ_On", 0, "UI/PartTimeJob")},
    };
    for (int kind = 0; kind < 3; ++kind)
        panels.push_back({"staff skin " + std::to_string(kind), Button("PTJ_SkinClick", kind, "UI/PTJ_Skin")});
    // The recipe spot opens the list; standing at a maker shows its popup, whose button
    // opens the list for that maker; the list's "+" opens the recipe maker.
    panels.push_back({"recipes", Call([](UIManager& ui) { ui.Receipt_On(false); }, "UI/RecipeList")});
    panels.push_back({"maker popup", Call([](UIManager& ui) { ui.HamburgerChange_On(FirstMaker()); }, "UI/BurgerMakerPopup")});
    panels.push_back({"maker recipes", [](engine::Scene& scene) {
                          if (!UIManager::Instance) return false;
                          UIManager::Instance->HamburgerChange_On(FirstMaker());
                          return engine::UiActions::Invoke(*UIManager::Instance, "HamburgerChange_Click", 0) &&
                                 Shown(scene, "UI/RecipeList");
                      }});
    panels.push_back({"recipe maker", Call([](UIManager& ui) { ui.ReceiptM_On(); }, "UI/RecipeMaker")});
    // Tab 0 is plain "outfit", and the others are "outfit tab 1" to "outfit tab 3".
    for (int tab = 0; tab < 4; ++tab)
        panels.push_back({tab == 0 ? std::string("outfit") : "outfit tab " + std::to_string(tab), [tab](engine::Scene& scene) {
                              // Each entry opens the outfit screen itself before choosing its tab,
                              // so it does not depend on an earlier entry having run.
                              return UIManager::Instance && engine::UiActions::Invoke(*UIManager::Instance, "Inv_On", 0) &&
                                     engine::UiActions::Invoke(*UIManager::Instance, "Inv_Sort_Click", tab) &&
                                     Shown(scene, "UI/Outfit");
                          }});
    panels.push_back({"vehicle", Button("Mover_On", 0, "UI/Vehicle")});
    // The ad pickups in the yard.
    panels.push_back({"free ride", Call([](UIManager& ui) { ui.FreeMover_On(0); }, "UI/FreeMoverPopup")});
    // The flag chooses between coins (false) and gems (true). Both use the same popup root.
    panels.push_back({"free coins", Call([](UIManager& ui) { ui.FreeC_On(false, 12000); }, "UI/FreeGiftPopup")});
    panels.push_back({"free gems", Call([](UIManager& ui) { ui.FreeC_On(true, 30); }, "UI/FreeGiftPopup")});
    panels.push_back({"jukebox", Button("JukeBox_On", 0, "UI/JukeBox")});
    // A coin pack's grant, as the shop adds it.
    panels.push_back({"reward", Call([](UIManager& ui) {
                          if (GameManager* gm = GameManager::Instance) ui.Reward_Add(gm->ICON_GOLD, true, ui.Get_NumberSet(30000));
                      },
                      "UI/RewardPopup")});
    // Bought in the shop, the face change opens the editor without the tutorial.
    panels.push_back({"face editor", [](engine::Scene& scene) {
                          // The editor has its own manager and its own root outside "UI", so
                          // neither helper fits.
                          if (!FaceChangeManager::Instance) return false;
                          FaceChangeManager::Instance->On(false);
                          return Shown(scene, "FaceEditor/Panel");
                      }});
    return panels;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<ShippedPanel>& ShippedPanels() {
    static const std::vector<ShippedPanel> panels = Build();
    return panels;
}

bool OpenPanel(engine::Scene& scene, const std::string& name) {
    // The first match wins, so names in the table have to be unique.
    for (const ShippedPanel& p : ShippedPanels())
        if (p.name == name) return p.open(scene);
    return false;
}

}  // namespace e2e
