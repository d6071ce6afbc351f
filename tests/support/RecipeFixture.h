#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/HandWiredRestaurant.h"

namespace engine {
class Button;
class Camera;
class InputField;
class Text;
}
class HamburgerMaker;
class RT_CameraOnDemandRenderer;
class UI_ReceiptDetailElement;
class UI_ReceiptElement;
class UIManager;

namespace fixture {

// The fixture restaurant with the recipe panels wired into its UI hub: the burger-maker
// popup, the recipe list with `rows` rows and slot contents filmed by one preview camera
// each, the toast, the recipe maker with its cell template, live-burger holder, name
// popup, viewpoint and the player's camera under its home, and a shop panel to land on.
// Build() adds them before the first frame, so start-up builds the cells and the makers'
// first refreshes fill the list.
class RecipeFixture {
public:
    explicit RecipeFixture(HandWiredOptions options = {}, int rows = 6);

    // Builds the scene with the panels, without ticking it.
    void Build();
    // Builds the scene and runs its first frame (a new game: the default recipe, makers on it).
    void Launch();
    void Tick(int frames = 1) { game.Tick(1.0f / 64, frames); }

    HandWiredRestaurant game;
    // When set, replaces the ingredient catalogue before the first frame; each entry's
    // "prefab" names a fixture ingredient template ("Ingredient0", ...).
    nlohmann::json receipts;
    GameManager& gm() { return game.gm(); }
    UIManager& ui();

    // Recipe list.
    engine::GameObject* popup = nullptr;
    engine::Button* popupButton = nullptr;
    engine::GameObject* list = nullptr;
    engine::GameObject* addObject = nullptr;
    engine::Button* closeButton = nullptr;
    std::vector<UI_ReceiptElement*> rows;
    std::vector<engine::GameObject*> slots;
    RT_CameraOnDemandRenderer* previews = nullptr;
    std::vector<engine::Camera*> slotCameras;
    engine::GameObject* toast = nullptr;
    engine::Text* toastText = nullptr;
    engine::GameObject* shop = nullptr;

    // Recipe maker.
    engine::GameObject* maker = nullptr;
    engine::Text* curKG = nullptr;
    engine::Text* maxKG = nullptr;
    engine::GameObject* cells = nullptr;
    engine::GameObject* burger = nullptr;
    engine::GameObject* namePopup = nullptr;
    engine::InputField* nameInput = nullptr;
    engine::GameObject* viewpoint = nullptr;
    engine::GameObject* cameraHome = nullptr;
    engine::GameObject* camera = nullptr;

    // Makers of the registry; by default only maker 0 is active.
    HamburgerMaker* Maker(int i);
    // The cell of ingredient i, built at start-up.
    UI_ReceiptDetailElement* Cell(int i);
    // Rows shown, with their name texts, in display order.
    std::vector<std::string> ShownNames();
    // The ingredients stacked on the live burger, bottom bun and top bun included, by
    // template name, bottom to top.
    std::vector<std::string> BurgerLayers();

private:
    void AddPanels();
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, bool active = true);
    engine::Text* Label(const std::string& name, engine::GameObject* parent);
    engine::Button* ButtonObject(const std::string& name, engine::GameObject* parent, bool active = true);

    int rowCount_;
    std::map<std::string, engine::GameObject*> named_;
};

}  // namespace fixture
