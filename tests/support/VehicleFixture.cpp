#include "tests/support/VehicleFixture.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/state/Mover.h"
#include "game/services/AdManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/ui/UI_JukeBoxElement.h"

#include "game/ui/Rotator.h"
#include "tests/support/ShippedRestaurant.h"

using nlohmann::json;

namespace fixture {

namespace {

// The panels as the default scene lays them out, cut down to what the code touches. The
// row template is the shipped one, so its wiring is what these tests run.
const char* kPanels = R"({
  "templates": ["ui_jukebox_row.json"],
  "assets": [
    {"type": "Sprite", "name": "panel_round"}, {"type": "Sprite", "name": "icon_gold"},
    {"type": "Sprite", "name": "icon_gem"}, {"type": "Sprite", "name": "icon_ad"}
  ],
  "objects": [
    {
      "name": "Panels",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [
        {
          "name": "Vehicle", "active": false,
          "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
          "children": [
            {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Desc", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {
              "name": "Buy",
              "components": [
                {"type": "RectTransform"}, {"type": "Image"},
                {"type": "Button", "onClick": [{"target": "/UI", "operation": "Mover_Buy"}]}
              ]
            },
            {
              "name": "Equip",
              "components": [
                {"type": "RectTransform"}, {"type": "Image"},
                {"type": "Button", "onClick": [{"target": "/UI", "operation": "Mover_Equip"}]}
              ]
            },
            {"name": "Equipped", "active": false, "components": [{"type": "RectTransform"}]},
            {
              "name": "Gold", "active": false, "components": [{"type": "RectTransform"}],
              "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]
            },
            {
              "name": "Cash", "active": false, "components": [{"type": "RectTransform"}],
              "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]
            }
          ]
        },
        {
          "name": "FreeMover", "active": false, "components": [{"type": "RectTransform"}],
          "children": [
            {
              "name": "Window", "components": [{"type": "RectTransform"}],
              "children": [{"name": "Effect", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]
            }
          ]
        },
        {
          "name": "FreeGift", "active": false, "components": [{"type": "RectTransform"}],
          "children": [
            {
              "name": "Window", "components": [{"type": "RectTransform"}],
              "children": [
                {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {
                  "name": "Coin", "components": [{"type": "RectTransform"}],
                  "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]
                },
                {
                  "name": "Cash", "components": [{"type": "RectTransform"}],
                  "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]
                }
              ]
            }
          ]
        },
        {
          "name": "JukeBox", "active": false, "components": [{"type": "RectTransform"}],
          "children": [
            {
              "name": "Window", "components": [{"type": "RectTransform"}],
              "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]
            }
          ]
        }
      ]
    },
    {
      "name": "VehicleStudio", "position": [300, -100, 0],
      "children": [
        {"name": "Content"},
        {"name": "Camera", "position": [0, 1, -4], "components": [{"type": "Camera", "enabled": false}]}
      ]
    }
  ]
})";

void Collect(engine::GameObject& root, std::map<std::string, engine::GameObject*>& named) {
    named[root.transform().Path()] = &root;
    for (engine::Transform* child : root.transform().Children()) Collect(child->gameObject(), named);
}

engine::GameObject* Find(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = FindByPath(scene, path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o;
}

template <class T>
T* Get(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = Find(scene, path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) ADD_FAILURE() << path << " has no " << T::StaticType().Name();
    return c;
}

}  // namespace

bool PanelScene::Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

PanelScene::PanelScene(HandWiredOptions options, bool withAds) : game(std::move(options)), withAds_(withAds) {}

PanelScene::~PanelScene() {
    hud.reset();
}

UIManager& PanelScene::ui() {
    EXPECT_NE(UIManager::Instance, nullptr);
    return *UIManager::Instance;
}

void PanelScene::Launch() {
    Build();
    if (beforeStart) beforeStart();
    Tick();
}

void PanelScene::Relaunch() {
    hud.reset();
    game.Quit();
    Launch();
}

void PanelScene::Tick(int frames) { game.Tick(1.0f / 64, frames); }

void PanelScene::Seconds(float seconds) { Tick(static_cast<int>(seconds * 64.0f)); }

engine::GameObject* PanelScene::MoverTemplate(int i) const { return game.Obj("MoverModel" + std::to_string(i)); }

void PanelScene::SetMover(int i, const json& fields) {
    SetFields(*MoverTemplate(i)->GetComponent<Mover>(), fields, {});
}

void PanelScene::SetSongs(const json& songs) { SetFields(gm(), {{"JukeBoxes", songs}}, {}); }

void PanelScene::Build() {
    game.Build();
    engine::Scene& s = scene();
    hud = std::make_unique<HandWiredHud>(s, UIManager::Instance, WhiteEffectManager::Instance);
    if (withAds_) s.CreateObject("Ads")->AddComponent<AdManager>();

    const engine::SceneLoadResult loaded =
        engine::SceneLoader(s).LoadString(kPanels, "vehicle panels", std::string(BURGER_DATA_DIR) + "/templates");
    ASSERT_TRUE(loaded) << loaded.message;

    // Vehicle models as the shipped templates are: a body, and a spinner switched off.
    for (int i = 0; i < game.options.movers; ++i) {
        engine::GameObject* model = MoverTemplate(i);
        engine::GameObject* body = s.CreateTemplate("Body", &model->transform());
        body->AddComponent<engine::ShapeRenderer>();
        model->AddComponent<Rotator>()->SetEnabled(false);
    }

    std::map<std::string, engine::GameObject*> named;
    Collect(*Find(s, "Panels"), named);
    Collect(*Find(s, "VehicleStudio"), named);
    named["template:UI_JukeBoxRow"] = s.FindTemplate("UI_JukeBoxRow");
    SetFields(ui(),
              {{"FreeC_Object", "Panels/FreeGift"},
               {"FreeC_Popup", "Panels/FreeGift/Window"},
               {"FreeC_CoinObject", "Panels/FreeGift/Window/Coin"},
               {"FreeC_CashObject", "Panels/FreeGift/Window/Cash"},
               {"FreeC_NameText", "Panels/FreeGift/Window/Title"},
               {"FreeC_CoinText", "Panels/FreeGift/Window/Coin/Text"},
               {"FreeC_CashText", "Panels/FreeGift/Window/Cash/Text"},
               {"FreeMover_Object", "Panels/FreeMover"},
               {"FreeMover_Popup", "Panels/FreeMover/Window"},
               {"EffectText", "Panels/FreeMover/Window/Effect"},
               {"Mover_Object", "Panels/Vehicle"},
               {"Mover_CG", "Panels/Vehicle"},
               {"Mover_PrefabContent", "VehicleStudio/Content"},
               {"Mover_NameTexts", "Panels/Vehicle/Name"},
               {"Mover_DescTexts", "Panels/Vehicle/Desc"},
               {"Mover_BuyButton", "Panels/Vehicle/Buy"},
               {"Mover_EquipButton", "Panels/Vehicle/Equip"},
               {"Mover_CashObject", "Panels/Vehicle/Cash"},
               {"Mover_GoldObject", "Panels/Vehicle/Gold"},
               {"Mover_CashText", "Panels/Vehicle/Cash/Text"},
               {"Mover_GoldText", "Panels/Vehicle/Gold/Text"},
               {"Mover_EquippedObject", "Panels/Vehicle/Equipped"},
               {"Mover_Camera", "VehicleStudio/Camera"},
               {"JukeBoxObject", "Panels/JukeBox"},
               {"JukeBoxPopup", "Panels/JukeBox/Window"},
               {"JukeBoxContent", "Panels/JukeBox/Window/Content"},
               {"JukeBox_Element_Prefab", "template:UI_JukeBoxRow"}},
              named);

    browser = Find(s, "Panels/Vehicle");
    browserGroup = Get<engine::CanvasGroup>(s, "Panels/Vehicle");
    modelHolder = Find(s, "VehicleStudio/Content");
    browserCamera = Get<engine::Camera>(s, "VehicleStudio/Camera");
    nameText = Get<engine::Text>(s, "Panels/Vehicle/Name");
    descText = Get<engine::Text>(s, "Panels/Vehicle/Desc");
    buyButton = Get<engine::Button>(s, "Panels/Vehicle/Buy");
    equipButton = Get<engine::Button>(s, "Panels/Vehicle/Equip");
    goldPrice = Find(s, "Panels/Vehicle/Gold");
    cashPrice = Find(s, "Panels/Vehicle/Cash");
    goldPriceText = Get<engine::Text>(s, "Panels/Vehicle/Gold/Text");
    cashPriceText = Get<engine::Text>(s, "Panels/Vehicle/Cash/Text");
    equipped = Find(s, "Panels/Vehicle/Equipped");
    trial = Find(s, "Panels/FreeMover");
    trialWindow = Find(s, "Panels/FreeMover/Window");
    effectText = Get<engine::Text>(s, "Panels/FreeMover/Window/Effect");
    gift = Find(s, "Panels/FreeGift");
    giftWindow = Find(s, "Panels/FreeGift/Window");
    giftTitle = Get<engine::Text>(s, "Panels/FreeGift/Window/Title");
    giftCoins = Find(s, "Panels/FreeGift/Window/Coin");
    giftGems = Find(s, "Panels/FreeGift/Window/Cash");
    giftCoinText = Get<engine::Text>(s, "Panels/FreeGift/Window/Coin/Text");
    giftGemText = Get<engine::Text>(s, "Panels/FreeGift/Window/Cash/Text");
    jukebox = Find(s, "Panels/JukeBox");
    jukeboxWindow = Find(s, "Panels/JukeBox/Window");
    rowHolder = Find(s, "Panels/JukeBox/Window/Content");
}

std::vector<engine::GameObject*> PanelScene::Models() const {
    std::vector<engine::GameObject*> models;
    for (engine::Transform* child : modelHolder->transform().Children()) models.push_back(&child->gameObject());
    return models;
}

std::vector<UI_JukeBoxElement*> PanelScene::Rows() const {
    std::vector<UI_JukeBoxElement*> rows;
    for (engine::Transform* child : rowHolder->transform().Children())
        if (auto* row = child->gameObject().GetComponent<UI_JukeBoxElement>()) rows.push_back(row);
    return rows;
}

}  // namespace fixture
