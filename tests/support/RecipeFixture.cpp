/*
 * Points the UIManager's recipe fields at objects of the test restaurant, builds the scene and
 * keeps pointers to the parts tests look at. The wiring is done in the constructor, as scene data,
 * and Build() then turns it into objects; the pointers stay null or empty until then. Launch()
 * adds the first frame to Build(), which the cells and the filled rows depend on. Cell(),
 * ShownNames() and BurgerLayers() read the live scene on each call.
 */
#include "tests/support/RecipeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_ReceiptDetailElement.h"
#include "game/ui/UI_ReceiptElement.h"
#include "tests/support/ShopFixture.h"

using nlohmann::json;

namespace fixture {

namespace {

// Rows and studio slots share this count, so the scene needs Row0 to Row5 and Slot0 to Slot5.
constexpr int kRows = 6;

}  // namespace

RecipeFixture::RecipeFixture(Options options) : game(std::move(options)) {
    json rowNames = json::array(), contents = json::array();
    // Entry k of both lists belongs together: Row2 goes with the content of Slot2.
    for (int k = 0; k < kRows; ++k) {
        rowNames.push_back("./UI/RecipeList/Row" + std::to_string(k));
        contents.push_back("./RecipeStudio/Slot" + std::to_string(k) + "/Content");
    }
    // The HUD carries the panels unwired; here the UI hub takes them.
    game.Edit("/Hud", "UIManager",
              {{"RCODR", "./RecipeStudio"},
               {"Receipt_Object", "./UI/RecipeList"},
               {"Receipt_Elements", rowNames},
               {"Receipt_Contents", contents},
               {"Receipt_Add_Object", "./UI/RecipeList/Add"},
               {"ReceiptM_CameraPos", "/RecipeStage/Viewpoint"},
               {"ReceiptM_PlayerCameraOriginPos", "/Player/CameraHome"},
               {"ReceiptM_PlayerCamera", "/Player/CameraHome/Main Camera"},
               {"ReceiptM_Object", "./UI/RecipeMaker"},
               {"ReceiptM_CurCG", "./UI/RecipeMaker/CurKG"},
               {"ReceiptM_MaxCG", "./UI/RecipeMaker/MaxKG"},
               {"ReceiptM_Content", "./UI/RecipeMaker/Cells"},
               {"ReceiptM_PREFAB", "template:UI_RecipeCell"},
               {"ReceiptM_Burger_Content", "/RecipeStage/Burger"},
               {"ReceiptM_Name_Object", "./UI/RecipeMaker/NamePopup"},
               {"ReceiptM_Name_Input", "./UI/RecipeMaker/NamePopup/NameInput"}});
    WireShop(game);
}

void RecipeFixture::Build() {
    // Applied here and not in the constructor because receipts is a public field that can be set
    // only after construction; left null, the scene's own catalogue stays.
    if (!receipts.is_null()) game.Edit("/Game", "GameManager", {{"Receipts", receipts}});
    game.Build();
    popup = game.Obj("/Hud/UI/HUD/MakerPopup");
    popupButton = game.Get<engine::Button>("/Hud/UI/HUD/MakerPopup/Recipes");
    list = game.Obj("/Hud/UI/RecipeList");
    addObject = game.Obj("/Hud/UI/RecipeList/Add");
    closeButton = game.Get<engine::Button>("/Hud/UI/RecipeList/Close");
    // Emptied first, so that a second Build() does not leave pointers from the earlier scene at
    // the front.
    rows.clear();
    slots.clear();
    slotCameras.clear();
    for (int k = 0; k < kRows; ++k) {
        const std::string n = std::to_string(k);
        rows.push_back(game.Get<UI_ReceiptElement>("/Hud/UI/RecipeList/Row" + n));
        slots.push_back(game.Obj("/Hud/RecipeStudio/Slot" + n + "/Content"));
        slotCameras.push_back(game.Get<engine::Camera>("/Hud/RecipeStudio/Slot" + n + "/Camera"));
    }
    previews = game.Get<RT_CameraOnDemandRenderer>("/Hud/RecipeStudio");
    toast = game.Obj("/Hud/UI/Alarm");
    toastText = game.Get<engine::Text>("/Hud/UI/Alarm/AlarmText");
    shop = game.Obj("/Hud/UI/Shop");

    maker = game.Obj("/Hud/UI/RecipeMaker");
    curKG = game.Get<engine::Text>("/Hud/UI/RecipeMaker/CurKG");
    maxKG = game.Get<engine::Text>("/Hud/UI/RecipeMaker/MaxKG");
    cells = game.Obj("/Hud/UI/RecipeMaker/Cells");
    namePopup = game.Obj("/Hud/UI/RecipeMaker/NamePopup");
    nameInput = game.Get<engine::InputField>("/Hud/UI/RecipeMaker/NamePopup/NameInput");
    burger = game.Obj("/RecipeStage/Burger");
    viewpoint = game.Obj("/RecipeStage/Viewpoint");
    cameraHome = game.Obj("/Player/CameraHome");
    camera = game.Obj("/Player/CameraHome/Main Camera");
}

void RecipeFixture::Launch() {
    Build();
    game.Tick();
    // Has to follow the tick, since the first frame is what opens the editor.
    game.Obj("/Hud/UI/FaceEditor")->SetActive(false);
}

void RecipeFixture::Tap(const engine::GameObject& button) { game.Tap(button); }

HamburgerMaker* RecipeFixture::Maker(int i) {
    return game.store().Get_HamburgerMaker(i);
}

UI_ReceiptDetailElement* RecipeFixture::Cell(int i) {
    const auto& found = cells->transform().Children();
    // With 5 cells, 0 to 4 are accepted, while 5 or -1 records a failure and returns null.
    if (i < 0 || i >= static_cast<int>(found.size())) {
        ADD_FAILURE() << "no cell " << i;
        return nullptr;
    }
    return found[static_cast<std::size_t>(i)]->gameObject().GetComponent<UI_ReceiptDetailElement>();
}

std::vector<std::string> RecipeFixture::ShownNames() {
    std::vector<std::string> names;
    // ActiveSelf looks at the row alone, so rows count as shown even while the list around them is
    // closed.
    for (UI_ReceiptElement* row : rows)
        if (row->gameObject().ActiveSelf()) names.push_back(row->NameText->text);
    return names;
}

std::vector<std::string> RecipeFixture::BurgerLayers() {
    std::vector<std::pair<float, std::string>> layers;
    // Height is the local y, so moving the whole burger does not change the order.
    for (engine::Transform* t : burger->transform().Children())
        layers.emplace_back(t->LocalPosition().y, t->gameObject().name);
    // Children come in hierarchy order, which need not be the stacking order: heights 0.4, 0.0,
    // 0.2 come out as the second, third and first child. The stable sort keeps layers of equal
    // height in hierarchy order.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [y, name] : layers) names.push_back(name);
    return names;
}

}  // namespace fixture
