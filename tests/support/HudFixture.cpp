/*
 * Builds a HUD object by object in code and then wires the hubs to it by name. Each object made
 * here is entered in the name map, and the field tables passed to SetFields refer to objects by
 * those names, so an object has to exist before the table that mentions it is applied. The canvas
 * comes first, because elements without a parent hang from it. Hubs passed in are rewired to the
 * new parts, and hubs not passed in are created.
 */
#include "tests/support/HudFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/ui/CameraAlarmManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "tests/support/HandWiredRestaurant.h"

using nlohmann::json;

namespace fixture {

// With no parent the element goes under the canvas, so `canvas` must be set before the first such
// call. The name is also the key in `named`, so reusing one makes later lookups find the newer
// object.
engine::RectTransform* HandWiredHud::Rect(const std::string& name, engine::GameObject* parent, glm::vec2 size, bool fullScreen,
                                 glm::vec2 at) {
    engine::GameObject* o = scene.CreateObject(name, &(parent ? parent : &canvas->gameObject())->transform());
    Name(o);
    auto* rt = o->AddComponent<engine::RectTransform>();
    if (fullScreen) {
        // Anchors at the parent's opposite corners with no size delta make the element match its
        // parent exactly; `size` and `at` are ignored in this branch.
        rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
    } else {
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
    }
    return rt;
}

HandWiredHud::HandWiredHud(engine::Scene& s, UIManager* existingUi, WhiteEffectManager* existingWhite) : scene(s) {
    // The screen size is set before the canvas is first updated, so the layout starts from 720 x
    // 1280 and the offsets below fit it. For instance, a 200 wide label centred at -220 spans -320
    // to -120, inside the left edge at -360.
    engine::GetScreen(scene) = {720, 1280};
    engine::GameObject* canvasObject = Name(scene.CreateObject("HudCanvas"));
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases(scene);

    // Makes a 200 x 60 text element; the reference capture lets it use Rect and therefore the name
    // map.
    auto label = [&](const std::string& name, engine::GameObject* parent, glm::vec2 at) {
        return Rect(name, parent, {200.0f, 60.0f}, false, at)->gameObject().AddComponent<engine::Text>();
    };
    moneyText = label("MoneyText", nullptr, {-220.0f, 590.0f});
    cashText = label("CashText", nullptr, {220.0f, 590.0f});
    hint = label("TutorialText", nullptr, {0.0f, 480.0f});
    maxObject = &Rect("MaxObject", nullptr, {100.0f, 40.0f}, false, {0.0f, -150.0f})->gameObject();
    // Hidden objects stay reachable for the wiring below, since names are resolved through
    // `named`.
    maxObject->SetActive(false);

    eventWait = &Rect("EventWait", nullptr, {100.0f, 100.0f}, false, {0.0f, -300.0f})->gameObject();
    eventWaitIconObject = &Rect("EventWaitIconObject", eventWait)->gameObject();
    eventWaitIcon = Rect("EventWaitIcon", eventWaitIconObject)->gameObject().AddComponent<engine::Image>();
    eventWaitBar = Rect("EventWaitBar", eventWait)->gameObject().AddComponent<engine::Image>();
    eventWaitBar->type = engine::ImageType::Filled;
    // The indicator is hidden only after its icon and bar have been added beneath it, and hiding
    // the parent hides them as well.
    eventWait->SetActive(false);

    moneyGet = Rect("MoneyGet", nullptr, {}, false, {-220.0f, 590.0f})->gameObject().AddComponent<engine::UIParticleEmitter>();
    cashGet = Rect("CashGet", nullptr, {}, false, {220.0f, 590.0f})->gameObject().AddComponent<engine::UIParticleEmitter>();
    shopAlert = &Rect("ShopAlert", nullptr, {30.0f, 30.0f}, false, {320.0f, -560.0f})->gameObject();

    // The toast across the middle of the screen, and the flash over all of it.
    toast = &Rect("Toast", nullptr, {600.0f, 120.0f})->gameObject();
    toast->AddComponent<engine::Image>();
    toastGroup = toast->AddComponent<engine::CanvasGroup>();
    toastText = label("ToastText", toast, {});
    toast->SetActive(false);
    engine::GameObject* flashObject = &Rect("Flash", nullptr, {}, true)->gameObject();
    flashObject->AddComponent<engine::Image>();
    flash = flashObject->AddComponent<engine::CanvasGroup>();
    // The flash covers the whole canvas, so it starts fully transparent to leave the rest visible.
    flash->alpha = 0.0f;
    engine::GameObject* confettiObject = Name(scene.CreateObject("Confetti"));
    confetti = confettiObject->AddComponent<engine::ParticleSystem>();
    // The burst neither starts by itself nor repeats, so it stays quiet until something plays it.
    confetti->playOnAwake = false;
    confetti->loop = false;

    flyCamera = Name(scene.CreateObject("FlyCamera"));
    flyCamera->AddComponent<engine::Camera>();
    flyCamera->SetActive(false);
    focus = Name(scene.CreateObject("TutorialFocus"));
    focus->transform().SetPosition({30.0f, 0.0f, 0.0f});

    engine::GameObject* previewObject = Name(scene.CreateObject("Previews"));
    previews = previewObject->AddComponent<RT_CameraOnDemandRenderer>();
    for (int i = 0; i < 2; ++i) {
        auto* cam = Name(scene.CreateObject("Preview" + std::to_string(i)))->AddComponent<engine::Camera>();
        previewCameras.push_back(cam);
        // The same camera goes to the test's list and to the hub's list, so index i means the same
        // preview in both.
        previews->rtCameras.emplace_back(cam);
    }

    engine::GameObject* flyOverObject = Name(scene.CreateObject("CameraAlarm"));
    flyOver = flyOverObject->AddComponent<CameraAlarmManager>();
    // Both names were registered above; moving this call ahead of the fly camera would leave its
    // entry out of the map.
    SetFields(*flyOver, {{"UIObject", "HudCanvas"}, {"CameraObject", "FlyCamera"}}, named);

    ui = existingUi;
    json uiFields = json::object();
    // Only a hub created here gets arrows and a button bar. With an existing hub `arrows` stays
    // empty and `buttonSet` stays null, and the two matching fields are not written, so the hub
    // keeps its own values.
    if (!ui) {
        json arrowNames = json::array();
        for (int i = 0; i < 3; ++i) {
            arrows.push_back(&Rect("Arrow" + std::to_string(i), nullptr, {40.0f, 40.0f}, false, {-300.0f, 0.0f})->gameObject());
            arrows.back()->SetActive(false);
            arrowNames.push_back(arrows.back()->name);
        }
        buttonSet = &Rect("ButtonSet", nullptr, {700.0f, 100.0f}, false, {0.0f, -580.0f})->gameObject();
        ui = Name(scene.CreateObject("UI"))->AddComponent<UIManager>();
        uiFields = {{"Tutorial_Arrows", arrowNames}, {"ButtonSet", "ButtonSet"}};
    }
    // Merges the common fields into the table, which is either an empty object or already holds
    // the arrows and the button bar. No key occurs in both, so nothing is overwritten.
    uiFields.update({{"Tutorial_Foucs", "TutorialFocus"},
                     {"Tutorial_Text", "TutorialText"},
                     {"RCODR", "Previews"},
                     {"Shop_Alert", "ShopAlert"},
                     {"MaxObject", "MaxObject"},
                     {"AlarmObject", "Toast"},
                     {"AlarmText", "ToastText"},
                     {"AlarmCG", "Toast"},
                     {"EventWait_Object", "EventWait"},
                     {"EventWait_IconObject", "EventWaitIconObject"},
                     {"EventWait_Icon", "EventWaitIcon"},
                     {"EventWait_Bar", "EventWaitBar"},
                     {"MoneyText", "MoneyText"},
                     {"CashText", "CashText"},
                     {"MoneyGet", "MoneyGet"},
                     {"CashGet", "CashGet"}});
    // Needs `ui` to be set, which the branch above has ensured in either case.
    SetUi(uiFields);

    white = existingWhite ? existingWhite : Name(scene.CreateObject("White"))->AddComponent<WhiteEffectManager>();
    SetFields(*white, {{"CG", "Flash"}, {"Confetti", "Confetti"}}, named);
    // A second update, now that all elements exist, so that tests start from a current layout.
    engine::Canvas::ForceUpdateCanvases(scene);
}

// Tests can call this again with a smaller table to rewire single fields, using any name entered
// through Name().
void HandWiredHud::SetUi(const json& fields) {
    SetFields(*ui, fields, named);
}

}  // namespace fixture
