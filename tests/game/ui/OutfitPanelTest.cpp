// The outfit panel: cells built at start-up, tabs, previews of unowned pieces and the
// saved outfit put back on closing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/state/Inventory_Element.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_InventoryElement.h"
#include "tests/support/GameFixture.h"
#include "tests/support/OutfitFixture.h"
#include "tests/support/PlayedRestaurant.h"
#include "tests/support/UiHubData.h"
#include "tests/support/ValidatorCases.h"

namespace {

using fixture::OutfitPanel;
using nlohmann::json;

// A power of two, so adding frames up is exact. Seven of them make 0.109 s, just past the 0.1 s
// fade.
constexpr float kDt = 1.0f / 64;
const engine::Color kTabOn{0.5294118f, 0.8078432f, 0.9215687f, 1.0f};
const engine::Color kTabOff{0.0f, 0.0f, 0.0f, 1.0f};

// A new game of the test restaurant launched with its HUD's outfit panel wired in.
struct Outfit {
    // Declared before the panel, which is constructed with it, so the panel is destroyed first.
    fixture::GameFixture f;
    std::unique_ptr<OutfitPanel> panel;

    Outfit() {
        // The panel fixture is attached before the scene is built and told once it exists; one
        // frame then passes before a test looks at anything.
        panel = std::make_unique<OutfitPanel>(f);
        f.Build();
        panel->Built();
        f.Tick();
        // The face editor a new game opens covers the panel's cells.
        f.Obj("/Hud/UI/FaceEditor")->SetActive(false);
    }
    GameManager& gm() { return f.gm(); }
    UIManager& ui() { return *panel->ui; }
    // Dereferenced without a check, so the slot must be 0 to 3 and the piece one that the
    // catalogue holds, here 0 to 2.
    Inventory_Element& Piece(int slot, int i) { return *gm().Get_Inv_Element(static_cast<Inv_Sort>(slot), i); }
    int Selected(int slot) { return gm().Get_Inv_Selected(static_cast<Inv_Sort>(slot)); }
    // The fallback of -99 keeps a key that was never written apart from -1, which is the saved
    // value of an empty slot.
    int Saved(int slot) { return f.prefs().GetInt("Inv_Selected" + std::to_string(slot), -99); }
};

// Checks the three signs of a shown tab together: its colour, its marker and its grid. The other
// three tabs must have them all off, so one left lit by an earlier click fails too.
void ExpectTab(const OutfitPanel& p, int shown) {
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE("tab " + std::to_string(s));
        EXPECT_EQ(p.tabs[s]->color, s == shown ? kTabOn : kTabOff);
        EXPECT_EQ(p.markers[s]->ActiveSelf(), s == shown);
        EXPECT_EQ(p.grids[s]->ActiveSelf(), s == shown);
    }
}

TEST(OutfitPanel, StartUpBuildsACellPerPieceBeforeTheHubDressesTheCharacter) {
    Outfit o;
    const OutfitPanel& p = *o.panel;
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        // Fatal, since the loop below indexes three cells.
        ASSERT_EQ(p.CellCount(s), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p.Cell(s, i)->Icon->sprite, p.icons[s][i]);
            // A new game owns piece 0 of each slot and nothing else, so the other cells are
            // locked.
            EXPECT_EQ(p.Locked(s, i), i != 0) << "piece " << i;
        }
        // The start-up dressing went through the cells: piece 0 worn and marked.
        EXPECT_EQ(p.Marked(s), 0);
        EXPECT_EQ(o.Selected(s), 0);
    }
    // Hat 0 has no model, so no hat shows; the other slots wear their piece 0.
    EXPECT_EQ(p.Worn(0), -1);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(p.Worn(s), 0) << s;
    EXPECT_FALSE(p.panel->ActiveSelf()) << "the panel waits for its button";
}

TEST(OutfitPanel, OpeningShowsTheHatTabWhicheverTabWasShownLast) {
    Outfit o;
    OutfitPanel& p = *o.panel;
    // The character is already dressed by now; opening adds the preview camera, the fade and the
    // choice of tab.
    o.ui().Inv_On();
    EXPECT_TRUE(p.panel->ActiveSelf());
    EXPECT_TRUE(p.camera->ActiveSelf()) << "the preview films the character while the panel is open";
    // The fade starts from clear within the opening call itself, before a frame has run.
    EXPECT_EQ(p.group->alpha, 0.0f);
    ExpectTab(p, 0);
    o.f.Tick(kDt, 7);
    EXPECT_EQ(p.group->alpha, 1.0f) << "faded in within 0.1 s";

    // The order ends on tab 1, so the hat tab seen after reopening must come from a reset and not
    // from the last click.
    for (int tab : {2, 3, 1}) {
        SCOPED_TRACE("clicked tab " + std::to_string(tab));
        o.ui().Inv_Sort_Click(tab);
        ExpectTab(p, tab);
    }
    o.ui().Inv_Off();
    EXPECT_FALSE(p.panel->ActiveSelf());
    EXPECT_FALSE(p.camera->ActiveSelf());
    o.ui().Inv_On();
    ExpectTab(p, 0);
}

TEST(OutfitPanel, AnOwnedPieceIsWornSelectedSavedAndMarked) {
    Outfit o;
    OutfitPanel& p = *o.panel;
    o.ui().Inv_On();
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        // Ownership is set straight on the record, without a purchase, and the click below has to
        // find it there.
        o.Piece(s, 2).IsGetted(true);
        // Shows the grid that holds the cell before it is clicked.
        o.ui().Inv_Sort_Click(s);
        p.Click(s, 2);
        EXPECT_EQ(p.Worn(s), 2);
        EXPECT_EQ(o.Selected(s), 2);
        EXPECT_EQ(o.Saved(s), 2) << "a cell click saves at once";
        EXPECT_EQ(p.Marked(s), 2) << "the marker moves to the clicked cell";
        // The cell was locked when it was built; the click refreshed it.
        EXPECT_FALSE(p.Locked(s, 2));
    }
    // Closing keeps what was chosen.
    o.ui().Inv_Off();
    // Closing dresses the character in the saved outfit again. These pieces were saved when
    // clicked, so nothing changes.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(p.Worn(s), 2) << s;
}

TEST(OutfitPanel, AnUnownedPieceIsOnlyPreviewedUntilThePanelCloses) {
    Outfit o;
    OutfitPanel& p = *o.panel;
    o.ui().Inv_On();
    // Hat 1 is not owned, and the hat tab is the one shown on opening, so no tab click is needed
    // first.
    p.Click(0, 1);
    o.ui().Inv_Sort_Click(1);
    p.Click(1, 2);
    EXPECT_EQ(p.Worn(0), 1) << "the unowned hat is put on as a preview";
    EXPECT_EQ(p.Worn(1), 2);
    // A preview changes the model alone. The selection in memory, the saved number and the marker
    // are three separate records, and each must still name piece 0.
    for (int s : {0, 1}) {
        EXPECT_EQ(o.Selected(s), 0) << s;
        EXPECT_EQ(o.Saved(s), 0) << s;
        EXPECT_EQ(p.Marked(s), 0) << "the marker stays on the saved piece";
    }
    // A second piece of the same slot replaces the preview.
    p.Click(1, 1);
    EXPECT_EQ(p.Worn(1), 1);

    // Undoes the previews of both slots in one go, by dressing the character from the selections,
    // which never moved.
    o.ui().Inv_Off();
    EXPECT_EQ(p.Worn(0), -1) << "the saved hat 0 has no model: no hat";
    EXPECT_EQ(p.Worn(1), 0);
    EXPECT_EQ(o.Selected(1), 0);
}

TEST(OutfitPanel, AnEmptySlotIsDressedEmptyAndMarksNoCell) {
    Outfit o;
    OutfitPanel& p = *o.panel;
    // Empties the slot directly in the game state, as -1 stands for no piece.
    o.gm().Set_Inv_Selected(Inv_Sort::PANT, -1, true);
    // Dresses the character from the selections again. The -1 has to take the pants off instead of
    // being used as the index of a cell.
    o.gm().Set_Inv_Model(true);
    // Worn gives -1 when no piece of the slot is shown.
    EXPECT_EQ(p.Worn(2), -1);
    EXPECT_EQ(o.Saved(2), -1) << "an empty slot is not selected again";
    o.ui().Inv_On();
    // The marker is cleared rather than left on piece 0, which start-up had marked.
    EXPECT_EQ(p.Marked(2), -1);
    for (int s : {1, 3}) EXPECT_EQ(p.Marked(s), 0) << s;
}

TEST(OutfitPanel, APieceWonWhileThePanelIsOpenKeepsItsLockUntilTheNextClick) {
    Outfit o;
    OutfitPanel& p = *o.panel;
    o.ui().Inv_On();
    ASSERT_TRUE(p.Locked(2, 1));
    o.Piece(2, 1).IsGetted(true);  // as the chest grants it
    // Four frames pass to show that cells do not look at ownership by themselves; they are
    // refreshed by a click.
    o.f.Tick(kDt, 4);
    EXPECT_TRUE(p.Locked(2, 1));
    // The click lands on a hat that is already worn, yet the lock that goes is in the pants slot.
    // One click refreshes the cells of other slots too.
    p.Click(0, 0);
    EXPECT_FALSE(p.Locked(2, 1));
}

TEST(OutfitPanel, IndexesOutsideTheCatalogueAreRefusedWithAWarning) {
    Outfit o;
    OutfitPanel& p = *o.panel;
    o.ui().Inv_On();
    // Leaves the hat tab first, so the last check can tell a refused call from one that fell back
    // to tab 0.
    o.ui().Inv_Sort_Click(1);
    // Capture begins here, so warnings from start-up or opening are not counted.
    engine::LogCapture log;
    // A slot has pieces 0 to 2 and the slots run from 0 to 3, so 3 and 4 are the first values past
    // the end.
    o.ui().Inv_Element_Click(Inv_Sort::CLOTH, 3, true);
    o.ui().Inv_Element_Click(static_cast<Inv_Sort>(4), 0, true);
    o.ui().Inv_Sort_Click(4);
    o.ui().Inv_Sort_Click(-1);
    // Four refused calls, one warning for each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("[UI] Inv_Element_Click: slot 1 has no piece 3", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[UI] Inv_Sort_Click: no outfit tab 4", engine::LogLevel::Warning));
    EXPECT_EQ(o.Selected(1), 0);
    EXPECT_EQ(p.Marked(1), 0);
    ExpectTab(p, 1);
}

// ---------------------------------------------------------------- the shipped scene

// A new game whose face editor the player has closed; its buttons tapped where they show.
class OutfitPanelInTheDefaultRestaurant : public ::testing::Test, protected fixture::PlayedRestaurant {
protected:
    // A start that fails is fatal here, so the test body does not run on a half-made scene.
    void SetUp() override { ASSERT_TRUE(Begin(11)); }
};

TEST_F(OutfitPanelInTheDefaultRestaurant, OpensFromTheHudPreviewsAPieceAndCloses) {
    At("UI/ButtonSet").SetActive(true);  // as at the tutorial's end
    Tick(1);
    Tap("UI/ButtonSet/Outfit");
    ASSERT_TRUE(At("UI/Outfit").ActiveSelf());
    EXPECT_TRUE(At("Player/Character/OutfitPreviewCamera").ActiveSelf());
    EXPECT_EQ(Get<engine::Image>("UI/Outfit/Window/Tabs/Tab0").color, kTabOn);
    // The cells of the hidden grids are counted as well, since they are built at start-up and not
    // when a tab is first shown.
    for (int s = 0; s < 4; ++s) {
        const std::string grid = "UI/Outfit/Window/Grids/Grid" + std::to_string(s);
        EXPECT_EQ(At(grid + "/Content").transform().ChildCount(), 3) << grid;
        EXPECT_EQ(At(grid).ActiveSelf(), s == 0) << grid;
    }

    // The pants tab, then an unowned pair of pants.
    Tap("UI/Outfit/Window/Tabs/Tab2");
    EXPECT_TRUE(At("UI/Outfit/Window/Grids/Grid2").ActiveSelf());
    // Child 1 is piece 1 of the slot, which a new game does not own.
    engine::Transform* cell = At("UI/Outfit/Window/Grids/Grid2/Content").transform().GetChild(1);
    // Fatal, because the next lines dereference the cell.
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject().GetComponent<UI_InventoryElement>()->LockObject->ActiveSelf());
    Tap(cell->gameObject());
    EXPECT_TRUE(At("Player/Character/Pants1").ActiveSelf());
    EXPECT_FALSE(At("Player/Character/Pants0").ActiveSelf());
    EXPECT_TRUE(At("UI/Shop").ActiveSelf()) << "the shop opens where pieces are won";
    // The tap on an unowned cell has opened the shop on top of giving the preview. It is closed on
    // its own before the outfit panel.
    Tap("UI/Shop/Window/Close");

    Tap("UI/Outfit/Window/Close");
    EXPECT_FALSE(At("UI/Outfit").ActiveSelf());
    EXPECT_FALSE(At("Player/Character/OutfitPreviewCamera").ActiveSelf());
    // Pants 0 is back although pants 1 was the last piece put on: closing dropped the preview.
    EXPECT_TRUE(At("Player/Character/Pants0").ActiveSelf());
    EXPECT_FALSE(At("Player/Character/Pants1").ActiveSelf());
}

// ---------------------------------------------------------------- scene data

// A UI hub with an outfit panel wired as the game needs it.
json OutfitScene() {
    // Starts from the shared hub wiring and adds the outfit fields to it, so what a case breaks
    // later is a scene that was complete.
    json ui = fixture::HudWiredUiManager();

    json tabs = json::array(), markers = json::array(), grids = json::array(), contents = json::array();
    json panelChildren = json::array();
    // Entry s of each list must belong to the same slot. Pass 2 makes Tab2 and Grid2 and adds
    // /Outfit/Tab2, /Outfit/Tab2/Selected, /Outfit/Grid2 and /Outfit/Grid2/Content.
    for (int s = 0; s < 4; ++s) {
        const std::string n = std::to_string(s);
        panelChildren.push_back({{"name", "Tab" + n},
                                 {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}},
                                 {"children", {{{"name", "Selected"}}}}});
        panelChildren.push_back({{"name", "Grid" + n}, {"children", {{{"name", "Content"}}}}});
        tabs.push_back("/Outfit/Tab" + n);
        markers.push_back("/Outfit/Tab" + n + "/Selected");
        grids.push_back("/Outfit/Grid" + n);
        contents.push_back("/Outfit/Grid" + n + "/Content");
    }
    // Inv_Object and Inv_CG name the same object, one for showing and hiding it, the other for the
    // CanvasGroup on it that fades.
    ui.update({{"Inv_Object", "/Outfit"},
               {"Inv_CG", "/Outfit"},
               {"Inv_Sorts", tabs},
               {"Inv_Selecteds", markers},
               {"Inv_ScrollViews", grids},
               {"Inv_Contents", contents},
               {"Inv_Element_Prefab", "template:Cell"},
               {"Inv_Player_Camera", "/PreviewCamera"}});
    // The customer pool borrows /Hud for its start, exit and car positions, and its object is
    // inactive in the list below.
    json pool = R"({"type": "CustomerManager", "CUSTOMER_PREFAB": "template:Guest", "Customer_Car_Count": 1,
      "AI_StartObjects": ["/Hud"], "AI_ExitObjects": ["/Hud"], "Car_AI_Start_Pos": "/Hud"})"_json;
    // Paths are relative to the object that carries the component: a dot is the object itself and
    // ./Look0 its child. Renaming a child here means changing the references too.
    json guest = R"({"object": {"name": "Guest", "components": [{"type": "NavMeshAgent"}, {"type": "Animator"},
      {"type": "Customer", "Customer_Skins": [{"Skins": ["./Look0"]}], "Customer_CarSkins": [{"Skins": ["./Look0"]}],
       "Nma": ".", "Hand": ".", "Animators": [".", "./Look0"], "CashierParticles": ["."], "OrderObject": "./Bubble",
       "NoSeatObject": "./Bubble", "Bg": "./Bubble", "BurgerIcon": "./Bubble/Picture", "BurgerCountText": "./Bubble/Count"},
      {"type": "VisualEffect"}],
      "children": [{"name": "Look0", "active": false, "components": [{"type": "Animator"}]},
        {"name": "Bubble", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
          {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]},
          {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}})"_json;
    // The cases further down reach the record as component 3 of this cell, after RectTransform,
    // Image and Button, so a component added before it would shift them.
    json cell = R"({"object": {"name": "Cell",
      "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "UI_InventoryElement", "Icon": "./Icon", "LockObject": "./Lock", "EquipObject": "./Equipped", "Button": "."}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Lock"}, {"name": "Equipped", "active": false}]}})"_json;
    // Positions matter here. The cases break template 1 (the cell), object 6 (the outfit panel)
    // and object 7 (the preview camera), and Ui() expects the hub as object 0.
    return {{"templates", {guest, cell}},
            {"objects",
             {{{"name", "Ui"}, {"components", {ui}}},
              fixture::HudObject(),
              {{"name", "Arrow0"}, {"active", false}},
              {{"name", "Arrow1"}, {"active", false}},
              {{"name", "Arrow2"}, {"active", false}},
              {{"name", "Customers"}, {"active", false}, {"components", {pool}}},
              {{"name", "Outfit"},
               {"active", false},
               {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}}},
               {"children", panelChildren}},
              {{"name", "PreviewCamera"}, {"active", false}, {"components", {{{"type", "Camera"}}}}}}}};
}

// The outfit panel's problems; the rest of the hub has its own tests.
std::vector<std::string> Problems(const json& data) {
    std::vector<std::string> outfit;
    // The rfind with position 0 tests for a prefix. Load failures are kept whatever they mention,
    // since a scene that did not load would otherwise pass as one without problems.
    for (const std::string& p : fixture::ValidatorProblems(data))
        if (p.rfind("load failed: ", 0) == 0 || p.find("Inv_") != std::string::npos ||
            p.find("_UIEs") != std::string::npos || p.find("UI_InventoryElement") != std::string::npos)
            outfit.push_back(p);
    return outfit;
}

// Returns a reference into the given scene, so an edit made through it changes that scene.
json& Ui(json& s) { return s["objects"][0]["components"][0]; }

TEST(OutfitPanelSceneData, TheValidatorAsksForAClosedPanelWithFourTabsAndAWiredCell) {
    // A case holds a name, the break and the message expected for it. An entry set to null is
    // reported by its index, as Inv_ScrollViews[2] is, while an erased tab is reported by count: 3
    // entries where 4 are needed.
    const std::vector<fixture::BrokenScene> cases = {
        {"the panel open at start", [](json& s) { s["objects"][6]["active"] = true; }, "/Ui: UIManager.Inv_Object: must start hidden"},
        {"three tabs", [](json& s) { Ui(s)["Inv_Sorts"].erase(3); },
         "/Ui: UIManager.Inv_Sorts: 3 entries, needs at least 4"},
        {"a grid missing", [](json& s) { Ui(s)["Inv_ScrollViews"][2] = nullptr; }, "/Ui: UIManager.Inv_ScrollViews[2]: not set"},
        {"no canvas group", [](json& s) { Ui(s).erase("Inv_CG"); }, "/Ui: UIManager.Inv_CG: not set"},
        {"the preview camera on at start", [](json& s) { s["objects"][7]["active"] = true; },
         "/Ui: UIManager.Inv_Player_Camera: must start hidden"},
        {"a cell without its record", [](json& s) { s["templates"][1]["object"]["components"].erase(3); },
         "/Ui: UIManager.Inv_Element_Prefab: template:Cell carries no UI_InventoryElement"},
        {"a cell without its marker", [](json& s) { s["templates"][1]["object"]["components"][3].erase("EquipObject"); },
         "template:Cell: UI_InventoryElement.EquipObject: not set"},
        {"cells written into the scene", [](json& s) { Ui(s)["HAT_UIEs"] = {"template:Cell"}; },
         "/Ui: UIManager.HAT_UIEs: 1 entry, must be empty"},
    };
    // Problems acts as the filter, so a break counts as reported alone when it is the sole message
    // about the outfit.
    fixture::ExpectEachBreakReportedAlone(OutfitScene(), cases, Problems);
    // A hub without an outfit panel has nothing of it to check.
    json none = OutfitScene();
    // Four fields are removed and the lists of markers, grids and contents stay behind; without a
    // panel those must not be reported.
    for (const char* field : {"Inv_Object", "Inv_CG", "Inv_Sorts", "Inv_Element_Prefab"}) Ui(none).erase(field);
    EXPECT_TRUE(Problems(none).empty());
}

}  // namespace
