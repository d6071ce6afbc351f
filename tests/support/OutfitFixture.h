#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}
class UIManager;
class UI_InventoryElement;

namespace fixture {

class GameFixture;

// The test HUD's outfit panel wired into the UI hub of the test restaurant, for the builds
// that follow: four tabs with their markers and grids, the shipped cell template, the
// panel's preview camera, an icon per piece and the player's model per piece (hat 0 has
// none, as in the shipped scene). Every model starts shown, so dressing has to hide them.
// Built() finds its parts in each new scene.
struct OutfitPanel {
    explicit OutfitPanel(GameFixture& game);
    void Built();

    GameFixture& game;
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
    // A player's tap on the cell, routed through hit-testing in the frame it takes.
    void Click(int slot, int piece) const;
    // The one piece of the slot whose model is shown: -1 for none, -2 for more than one.
    int Worn(int slot) const;
    // The one cell of the slot with its equipped marker shown: -1 for none, -2 for more.
    int Marked(int slot) const;
    bool Locked(int slot, int piece) const;
};

// The one shown object of a list: -1 none, -2 several.
int OneShown(const std::vector<bool>& shown);

}  // namespace fixture
