#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/GameFixture.h"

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

// The test restaurant with its HUD's recipe panels wired into the UI hub: the burger-maker
// popup, the recipe list with six rows and slot contents filmed by one preview camera
// each, the toast, the recipe maker with the shipped cell and stage, its name popup, the
// player's camera under its home, and the shop to land on. Start-up builds the cells and
// the makers' first refreshes fill the list.
class RecipeFixture {
public:
    explicit RecipeFixture(Options options = {});

    // Builds the scene with the panels, without ticking it.
    void Build();
    // Builds the scene and runs its first frame (a new game: the default recipe, makers on
    // it); the face editor the new game opens is hidden, as it covers the HUD.
    void Launch();
    void Tick(int frames = 1) { game.Tick(1.0f / 64, frames); }
    // A player's tap on the button, routed through hit-testing in the frame it takes.
    void Tap(const engine::GameObject& button);

    GameFixture game;
    // When set, replaces the ingredient catalogue for the builds; each entry's "prefab"
    // names an ingredient template of the scene ("template:Ingredient0", ...).
    nlohmann::json receipts;
    GameManager& gm() { return game.gm(); }
    UIManager& ui() { return game.ui(); }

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
};

}  // namespace fixture
