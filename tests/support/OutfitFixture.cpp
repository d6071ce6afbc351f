/*
 * Wires the outfit panel's objects into the UIManager by path, then looks up the built objects and
 * answers questions about them. The constructor changes scene data, so it has to run before the
 * scene is built, and Built() has to follow each build before the queries are used. Worn() and
 * Marked() both turn a slot's objects into shown flags and let OneShown() reduce them to an index
 * or an error code.
 */
#include "tests/support/OutfitFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/AssetDb.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_InventoryElement.h"
#include "tests/support/GameFixture.h"

using nlohmann::json;

namespace fixture {

namespace {

constexpr const char* kPanel = "/Hud/UI/Outfit";
// Rows are slots 0 to 3 and columns pieces 0 to 2; the null entry keeps Hat1 at index 1.
const char* const kModels[4][3] = {{nullptr, "Hat1", "Hat2"},
                                   {"Cloth0", "Cloth1", "Cloth2"},
                                   {"Pants0", "Pants1", "Pants2"},
                                   {"Shoes0", "Shoes1", "Shoes2"}};

}  // namespace

// For example, {false, true, false} gives 1, while {true, false, true} returns -2 as soon as index
// 2 is reached.
int OneShown(const std::vector<bool>& shown) {
    int found = -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        if (found != -1) return -2;
        found = static_cast<int>(i);
    }
    return found;
}

OutfitPanel::OutfitPanel(GameFixture& g) : game(g) {
    json tabNames = json::array(), markerNames = json::array(), gridNames = json::array(), contentNames = json::array();
    for (int s = 0; s < 4; ++s) {
        const std::string n = std::to_string(s);
        tabNames.push_back("./UI/Outfit/Tab" + n);
        markerNames.push_back("./UI/Outfit/Tab" + n + "/Selected");
        gridNames.push_back("./UI/Outfit/Grid" + n);
        contentNames.push_back("./UI/Outfit/Grid" + n + "/Content");
    }
    game.Edit("/Hud", "UIManager",
              {{"Inv_Object", "./UI/Outfit"},
               {"Inv_CG", "./UI/Outfit"},
               {"Inv_Sorts", tabNames},
               {"Inv_Selecteds", markerNames},
               {"Inv_ScrollViews", gridNames},
               {"Inv_Contents", contentNames},
               {"Inv_Element_Prefab", "template:UI_OutfitCell"},
               {"Inv_Player_Model_Content", "./UI/Outfit/Model"},
               {"Inv_Player_Hips", "./UI/Outfit/Model"},
               {"Inv_Player_Camera", "./OutfitCamera"}});
    game.GivePieceIcons();
}

void OutfitPanel::Built() {
    const std::string root = kPanel;
    ui = game.Get<UIManager>("/Hud");
    panel = game.Obj(root);
    group = game.Get<engine::CanvasGroup>(root);
    camera = game.Obj("/Hud/OutfitCamera");
    cellTemplate = game.Obj("template:UI_OutfitCell");
    // Appending to the old lists would leave pointers from the previous scene in front, and
    // contents[slot] would pick those.
    tabs.clear();
    markers.clear();
    grids.clear();
    contents.clear();
    for (int s = 0; s < 4; ++s) {
        const std::string n = std::to_string(s);
        tabs.push_back(game.Get<engine::Image>(root + "/Tab" + n));
        markers.push_back(game.Obj(root + "/Tab" + n + "/Selected"));
        grids.push_back(game.Obj(root + "/Grid" + n));
        contents.push_back(game.Obj(root + "/Grid" + n + "/Content"));
    }
    models.assign(4, {});
    icons.assign(4, {});
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 3; ++i) {
            // A null is stored too, so that the position in the list stays the piece number.
            models[s].push_back(kModels[s][i] ? game.Obj(std::string("/Player/Outfit/") + kModels[s][i]) : nullptr);
            icons[s].push_back(game.scene().Assets().Find<engine::Sprite>(PieceIconName(s, i)));
        }
}

// The slot must be 0 to 3, since the vector access is not range-checked; a missing piece gives
// null.
UI_InventoryElement* OutfitPanel::Cell(int slot, int piece) const {
    engine::Transform* cell = contents[static_cast<std::size_t>(slot)]->transform().GetChild(piece);
    return cell ? cell->gameObject().GetComponent<UI_InventoryElement>() : nullptr;
}

int OutfitPanel::CellCount(int slot) const {
    return contents[static_cast<std::size_t>(slot)]->transform().ChildCount();
}

// The cell must exist, because the result of Cell() is dereferenced directly.
void OutfitPanel::Click(int slot, int piece) const { game.Tap(Cell(slot, piece)->Button->gameObject()); }

int OutfitPanel::Worn(int slot) const {
    std::vector<bool> shown;
    // A missing model counts as not shown, so hats of {null, hidden, hidden} give -1 and not 0.
    for (const engine::GameObject* model : models[static_cast<std::size_t>(slot)]) shown.push_back(model && model->ActiveSelf());
    return OneShown(shown);
}

int OutfitPanel::Marked(int slot) const {
    std::vector<bool> shown;
    // Covers the cells the content object has at this moment; each child needs a
    // UI_InventoryElement.
    for (int i = 0; i < CellCount(slot); ++i) shown.push_back(Cell(slot, i)->EquipObject->ActiveSelf());
    return OneShown(shown);
}

bool OutfitPanel::Locked(int slot, int piece) const {
    return Cell(slot, piece)->LockObject->ActiveSelf();
}

}  // namespace fixture
