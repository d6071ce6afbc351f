#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}
class FaceChangeManager;
class UIManager;
class UI_InventoryElement;

namespace fixture {

class HandWiredRestaurant;

// The outfit panel wired into a built HandWiredRestaurant before its first frame, the way the
// default scene wires it: four tabs with their markers and grids, a cell template, the
// panel's preview camera, an icon per piece and a player model per piece (hat 0 has none,
// as in the shipped scene). Every model starts shown, so dressing has to hide them.
struct OutfitPanel {
    explicit OutfitPanel(HandWiredRestaurant& game);

    HandWiredRestaurant& game;
    UIManager* ui = nullptr;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* cellTemplate = nullptr;
    std::vector<engine::Image*> tabs;
    std::vector<engine::GameObject*> markers;
    std::vector<engine::GameObject*> grids;
    std::vector<engine::GameObject*> contents;
    // Per slot and piece; null for a piece without a model.
    std::vector<std::vector<engine::GameObject*>> models;
    std::vector<std::vector<engine::Sprite*>> icons;

    // Cell `piece` of the slot's grid, or null.
    UI_InventoryElement* Cell(int slot, int piece) const;
    int CellCount(int slot) const;
    // A player's click on the cell.
    void Click(int slot, int piece) const;
    // The one piece of the slot whose model is shown: -1 for none, -2 for more than one.
    int Worn(int slot) const;
    // The one cell of the slot with its equipped marker shown: -1 for none, -2 for more.
    int Marked(int slot) const;
    bool Locked(int slot, int piece) const;
};

// A second face editor, made the registered one, wired before the first frame: a panel
// with a fading canvas group, a label and a pair of arrows per part, a done button, a
// preview camera (disabled, as the scene leaves it) and `options` objects per part.
struct FaceEditor {
    explicit FaceEditor(HandWiredRestaurant& game, std::array<int, 3> options = {3, 2, 4});

    FaceChangeManager* face = nullptr;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::Text*> numbers;
    std::vector<engine::Button*> rights;
    std::vector<engine::Button*> lefts;
    engine::Button* done = nullptr;
    std::vector<std::vector<engine::GameObject*>> options;

    // The one option of the part that is shown: -1 for none, -2 for more than one.
    int Shown(int part) const;
    std::string Label(int part) const;
};

}  // namespace fixture
