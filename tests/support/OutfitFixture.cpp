#include "tests/support/OutfitFixture.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/AssetDb.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Inventory_Element.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/player/Player.h"
#include "game/ui/UI_InventoryElement.h"
#include "tests/support/HandWiredRestaurant.h"

using nlohmann::json;

namespace fixture {

namespace {

using Named = std::map<std::string, engine::GameObject*>;

engine::GameObject* UiObject(engine::Scene& scene, Named& named, const std::string& name, engine::GameObject* parent,
                             bool active = true) {
    engine::GameObject* o = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->AddComponent<engine::RectTransform>();
    o->SetActive(active);
    named[name] = o;
    return o;
}

engine::GameObject* Canvas(engine::Scene& scene, Named& named, const std::string& name) {
    engine::GameObject* o = UiObject(scene, named, name, nullptr);
    o->AddComponent<engine::Canvas>();
    return o;
}

json Names(const std::vector<engine::GameObject*>& objects) {
    json list = json::array();
    for (const engine::GameObject* o : objects) list.push_back(o->name);
    return list;
}

}  // namespace

int OneShown(const std::vector<bool>& shown) {
    int found = -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        if (found != -1) return -2;
        found = static_cast<int>(i);
    }
    return found;
}

// ---------------------------------------------------------------- outfit panel

OutfitPanel::OutfitPanel(HandWiredRestaurant& g) : game(g) {
    engine::Scene& scene = game.scene();
    GameManager& gm = game.gm();
    ui = UIManager::Instance;
    Named named;

    engine::GameObject* canvas = Canvas(scene, named, "OutfitCanvas");
    panel = UiObject(scene, named, "OutfitPanel", canvas, false);
    group = panel->AddComponent<engine::CanvasGroup>();
    for (int s = 0; s < 4; ++s) {
        const std::string n = std::to_string(s);
        engine::GameObject* tab = UiObject(scene, named, "Tab" + n, panel);
        tabs.push_back(tab->AddComponent<engine::Image>());
        tab->AddComponent<engine::Button>();
        markers.push_back(UiObject(scene, named, "Selected" + n, tab, s == 0));
        grids.push_back(UiObject(scene, named, "Grid" + n, panel, s == 0));
        contents.push_back(UiObject(scene, named, "Content" + n, grids.back()));
    }

    cellTemplate = scene.CreateTemplate("OutfitCell");
    named["OutfitCell"] = cellTemplate;
    cellTemplate->AddComponent<engine::RectTransform>();
    cellTemplate->AddComponent<engine::Image>();
    auto* button = cellTemplate->AddComponent<engine::Button>();
    auto* element = cellTemplate->AddComponent<UI_InventoryElement>();
    auto part = [&](const char* name, bool active) {
        engine::GameObject* o = scene.CreateTemplate(name, &cellTemplate->transform());
        o->AddComponent<engine::RectTransform>();
        o->SetActive(active);
        return o;
    };
    engine::GameObject* icon = part("Icon", true);
    element->Icon = icon->AddComponent<engine::Image>();
    element->LockObject = part("Lock", true);
    element->EquipObject = part("Equipped", false);
    element->Button = button;

    camera = scene.CreateObject("OutfitCamera");
    camera->AddComponent<engine::Camera>();
    camera->SetActive(false);
    named["OutfitCamera"] = camera;

    // Icons and models per piece.
    Player* player = gm.Get_Player();
    std::vector<engine::Ref<engine::GameObject>>* lists[] = {&player->HATS, &player->CLOTHES, &player->PANTS, &player->SHOES};
    models.resize(4);
    icons.resize(4);
    for (int s = 0; s < 4; ++s) {
        const Inv_Sort slot = static_cast<Inv_Sort>(s);
        lists[s]->clear();
        for (int i = 0; i < gm.Get_Inv_Count(slot); ++i) {
            const std::string n = std::to_string(s) + "_" + std::to_string(i);
            engine::Sprite* sprite = scene.Assets().Create<engine::Sprite>("piece" + n);
            icons[s].push_back(sprite);
            gm.Get_Inv_Element(slot, i)->Set_Icon(sprite);
            engine::GameObject* model = nullptr;
            if (s != 0 || i != 0) model = scene.CreateObject("Model" + n, &player->transform());
            models[s].push_back(model);
            lists[s]->emplace_back(model);
        }
    }

    std::vector<engine::GameObject*> tabObjects;
    for (engine::Image* tab : tabs) tabObjects.push_back(&tab->gameObject());
    SetFields(*ui,
              {{"Inv_Object", "OutfitPanel"},
               {"Inv_CG", "OutfitPanel"},
               {"Inv_Sorts", Names(tabObjects)},
               {"Inv_Selecteds", Names(markers)},
               {"Inv_ScrollViews", Names(grids)},
               {"Inv_Contents", Names(contents)},
               {"Inv_Element_Prefab", "OutfitCell"},
               {"Inv_Player_Model_Content", "OutfitCanvas"},
               {"Inv_Player_Hips", "OutfitCanvas"},
               {"Inv_Player_Camera", "OutfitCamera"}},
              named);
}

UI_InventoryElement* OutfitPanel::Cell(int slot, int piece) const {
    engine::Transform* cell = contents[static_cast<std::size_t>(slot)]->transform().GetChild(piece);
    return cell ? cell->gameObject().GetComponent<UI_InventoryElement>() : nullptr;
}

int OutfitPanel::CellCount(int slot) const {
    return contents[static_cast<std::size_t>(slot)]->transform().ChildCount();
}

void OutfitPanel::Click(int slot, int piece) const {
    Cell(slot, piece)->Button->Click();
}

int OutfitPanel::Worn(int slot) const {
    std::vector<bool> shown;
    for (const engine::GameObject* model : models[static_cast<std::size_t>(slot)]) shown.push_back(model && model->ActiveSelf());
    return OneShown(shown);
}

int OutfitPanel::Marked(int slot) const {
    std::vector<bool> shown;
    for (int i = 0; i < CellCount(slot); ++i) shown.push_back(Cell(slot, i)->EquipObject->ActiveSelf());
    return OneShown(shown);
}

bool OutfitPanel::Locked(int slot, int piece) const {
    return Cell(slot, piece)->LockObject->ActiveSelf();
}

}  // namespace fixture
