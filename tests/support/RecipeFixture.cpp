#include "tests/support/RecipeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_ReceiptDetailElement.h"
#include "game/ui/UI_ReceiptElement.h"

using nlohmann::json;

namespace fixture {

RecipeFixture::RecipeFixture(HandWiredOptions options, int rows) : game(std::move(options)), rowCount_(rows) {}

UIManager& RecipeFixture::ui() {
    EXPECT_NE(UIManager::Instance, nullptr);
    return *UIManager::Instance;
}

engine::GameObject* RecipeFixture::Ui(const std::string& name, engine::GameObject* parent, bool active) {
    engine::GameObject* o = game.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    o->AddComponent<engine::RectTransform>();
    o->SetActive(active);
    named_[name] = o;
    return o;
}

engine::Text* RecipeFixture::Label(const std::string& name, engine::GameObject* parent) {
    return Ui(name, parent)->AddComponent<engine::Text>();
}

engine::Button* RecipeFixture::ButtonObject(const std::string& name, engine::GameObject* parent, bool active) {
    engine::GameObject* o = Ui(name, parent, active);
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
}

void RecipeFixture::Build() {
    game.Build();
    AddPanels();
}

void RecipeFixture::Launch() {
    Build();
    game.Tick();
}

void RecipeFixture::AddPanels() {
    engine::Scene& s = game.scene();
    engine::GameObject* canvas = Ui("Canvas", nullptr);

    // --- burger-maker popup and recipe list ---
    popupButton = ButtonObject("MakerPopup", canvas, false);
    popup = &popupButton->gameObject();
    list = Ui("RecipeList", canvas, false);
    json rowNames = json::array(), slotNames = json::array();
    engine::GameObject* studio = s.CreateObject("Studio");
    studio->transform().SetPosition({200.0f, -100.0f, 0.0f});
    previews = s.CreateObject("Previews")->AddComponent<RT_CameraOnDemandRenderer>();
    for (int k = 0; k < rowCount_; ++k) {
        const std::string n = std::to_string(k);
        engine::GameObject* rowObject = Ui("Row" + n, list);
        auto* row = rowObject->AddComponent<UI_ReceiptElement>();
        row->NameText = Label("Name" + n, rowObject);
        row->KGText = Label("KG" + n, rowObject);
        row->DestroyButton = ButtonObject("Destroy" + n, rowObject);
        row->EquipButton = ButtonObject("Equip" + n, rowObject, false);
        rows.push_back(row);
        rowNames.push_back(rowObject->name);

        engine::GameObject* slot = s.CreateObject("Slot" + n, &studio->transform());
        slot->transform().SetLocalPosition({10.0f * static_cast<float>(k), 0.0f, 0.0f});
        slot->layer = UIManager::Receipt_PreviewLayer;
        engine::GameObject* content = s.CreateObject("Content" + n, &slot->transform());
        named_[content->name] = content;
        slots.push_back(content);
        slotNames.push_back(content->name);
        auto* cam = s.CreateObject("SlotCamera" + n, &slot->transform())->AddComponent<engine::Camera>();
        cam->cullingMask = 1u << UIManager::Receipt_PreviewLayer;
        slotCameras.push_back(cam);
        previews->rtCameras.emplace_back(cam);
    }
    named_["Previews"] = &previews->gameObject();
    addObject = &ButtonObject("RecipeAdd", list)->gameObject();
    closeButton = ButtonObject("RecipeClose", list);

    toast = Ui("Toast", canvas, false);
    toast->AddComponent<engine::CanvasGroup>();
    toastText = Label("ToastText", toast);
    shop = Ui("Shop", canvas, false);

    // --- recipe maker ---
    maker = Ui("RecipeMaker", canvas, false);
    curKG = Label("CurKG", maker);
    maxKG = Label("MaxKG", maker);
    cells = Ui("Cells", maker);
    ButtonObject("Make", maker);
    namePopup = Ui("NamePopup", maker, false);
    engine::GameObject* inputObject = Ui("NameInput", namePopup);
    nameInput = inputObject->AddComponent<engine::InputField>();
    nameInput->textComponent = Label("NameText", inputObject);

    engine::GameObject* cell = s.CreateTemplate("Cell");
    cell->AddComponent<engine::RectTransform>();
    auto* detail = cell->AddComponent<UI_ReceiptDetailElement>();
    auto part = [&](const std::string& name) {
        engine::GameObject* o = s.CreateTemplate(name, &cell->transform());
        o->AddComponent<engine::RectTransform>();
        return o;
    };
    detail->LockObject = part("Lock");
    detail->KGText = part("KG")->AddComponent<engine::Text>();
    detail->Icon = part("Icon")->AddComponent<engine::Image>();
    detail->CostText = part("Cost")->AddComponent<engine::Text>();
    engine::GameObject* buttonPart = part("Button");
    buttonPart->AddComponent<engine::Image>();
    detail->Button = buttonPart->AddComponent<engine::Button>();
    named_["Cell"] = cell;

    engine::GameObject* stage = s.CreateObject("MakerStage");
    stage->transform().SetPosition({300.0f, -100.0f, 0.0f});
    burger = s.CreateObject("LiveBurger", &stage->transform());
    viewpoint = s.CreateObject("Viewpoint", &stage->transform());
    viewpoint->transform().SetLocalPosition({0.0f, 1.0f, -3.0f});
    viewpoint->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    engine::GameObject* player = game.Obj("PlayerObject");
    cameraHome = s.CreateObject("CameraHome", &player->transform());
    cameraHome->transform().SetLocalPosition({0.0f, 18.0f, -12.6f});
    cameraHome->transform().SetLocalEulerAngles({55.0f, 0.0f, 0.0f});
    camera = s.CreateObject("PlayerCamera", &cameraHome->transform());
    camera->AddComponent<engine::Camera>();
    for (engine::GameObject* o : {burger, viewpoint, cameraHome, camera}) named_[o->name] = o;

    if (!receipts.is_null()) {
        std::map<std::string, engine::GameObject*> models;
        for (const auto& r : receipts)
            if (r.contains("prefab")) models[r["prefab"]] = game.Obj(r["prefab"]);
        SetFields(gm(), {{"Receipts", receipts}}, models);
    }

    SetFields(ui(),
              {{"RCODR", "Previews"},
               {"AlarmObject", "Toast"},
               {"AlarmText", "ToastText"},
               {"AlarmCG", "Toast"},
               {"Shop_Object", "Shop"},
               {"HamburgerChangeObject", "MakerPopup"},
               {"Receipt_Object", "RecipeList"},
               {"Receipt_Elements", rowNames},
               {"Receipt_Contents", slotNames},
               {"Receipt_Add_Object", "RecipeAdd"},
               {"ReceiptM_CameraPos", "Viewpoint"},
               {"ReceiptM_PlayerCameraOriginPos", "CameraHome"},
               {"ReceiptM_PlayerCamera", "PlayerCamera"},
               {"ReceiptM_Object", "RecipeMaker"},
               {"ReceiptM_CurCG", "CurKG"},
               {"ReceiptM_MaxCG", "MaxKG"},
               {"ReceiptM_Content", "Cells"},
               {"ReceiptM_PREFAB", "Cell"},
               {"ReceiptM_Burger_Content", "LiveBurger"},
               {"ReceiptM_Name_Object", "NamePopup"},
               {"ReceiptM_Name_Input", "NameInput"}},
              named_);
    // The scene binds the list's close button to Receipt_Off.
    closeButton->onClick.bindings.push_back({engine::Ref<engine::Component>(&ui()), "Receipt_Off", 0});
    popupButton->onClick.bindings.push_back({engine::Ref<engine::Component>(&ui()), "HamburgerChange_Click", 0});
    addObject->GetComponent<engine::Button>()->onClick.bindings.push_back(
        {engine::Ref<engine::Component>(&ui()), "Receipt_Add", 0});
}

HamburgerMaker* RecipeFixture::Maker(int i) {
    return game.store().Get_HamburgerMaker(i);
}

UI_ReceiptDetailElement* RecipeFixture::Cell(int i) {
    const auto found = cells->transform().Children();
    if (i < 0 || i >= static_cast<int>(found.size())) {
        ADD_FAILURE() << "no cell " << i;
        return nullptr;
    }
    return found[static_cast<std::size_t>(i)]->gameObject().GetComponent<UI_ReceiptDetailElement>();
}

std::vector<std::string> RecipeFixture::ShownNames() {
    std::vector<std::string> names;
    for (UI_ReceiptElement* row : rows)
        if (row->gameObject().ActiveSelf()) names.push_back(row->NameText->text);
    return names;
}

std::vector<std::string> RecipeFixture::BurgerLayers() {
    std::vector<std::pair<float, std::string>> layers;
    for (engine::Transform* t : burger->transform().Children())
        layers.emplace_back(t->LocalPosition().y, t->gameObject().name);
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [y, name] : layers) names.push_back(name);
    return names;
}

}  // namespace fixture
