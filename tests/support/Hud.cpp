/*
 * Fills in the pointers of a placed HUD by looking up each part under its full scene path, so that
 * tests can read widgets and hubs directly. It runs once, in the constructor, and creates nothing:
 * the scene must already hold the HUD under /Hud and the focus object at the root. The pointers
 * are plain and non-owning, so they are of use only as long as the scene keeps those objects.
 */
#include "tests/support/Hud.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/ui/CameraAlarmManager.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "tests/support/TestScene.h"

namespace fixture {

Hud::Hud(const TestScene& s) {
    canvas = s.Get<engine::Canvas>("/Hud/UI");
    ui = s.Get<UIManager>("/Hud");
    white = s.Get<WhiteEffectManager>("/Hud");
    flyOver = s.Get<CameraAlarmManager>("/Hud");
    previews = s.Get<RT_CameraOnDemandRenderer>("/Hud/Previews");
    // The order of the paths fixes the indices: previewCameras[0] is Preview0 and
    // previewCameras[1] is Preview1.
    for (const char* camera : {"/Hud/Previews/Preview0", "/Hud/Previews/Preview1"}) previewCameras.push_back(s.Get<engine::Camera>(camera));
    moneyText = s.Get<engine::Text>("/Hud/UI/HUD/MoneyText");
    cashText = s.Get<engine::Text>("/Hud/UI/HUD/CashText");
    hint = s.Get<engine::Text>("/Hud/UI/HUD/Hint");
    maxObject = s.Obj("/Hud/UI/HUD/Max");
    eventWait = s.Obj("/Hud/UI/HUD/EventWait");
    eventWaitIconObject = s.Obj("/Hud/UI/HUD/EventWait/IconHolder");
    eventWaitIcon = s.Get<engine::Image>("/Hud/UI/HUD/EventWait/IconHolder/Icon");
    eventWaitBar = s.Get<engine::Image>("/Hud/UI/HUD/EventWait/Bar");
    moneyGet = s.Get<engine::UIParticleEmitter>("/Hud/UI/MoneyGet");
    cashGet = s.Get<engine::UIParticleEmitter>("/Hud/UI/CashGet");
    shopAlert = s.Obj("/Hud/UI/ShopAlert");
    // Three lookups share the toast: the object itself, its label below it, and the canvas group
    // on the same object.
    toast = s.Obj("/Hud/UI/Alarm");
    toastText = s.Get<engine::Text>("/Hud/UI/Alarm/AlarmText");
    toastGroup = s.Get<engine::CanvasGroup>("/Hud/UI/Alarm");
    flash = s.Get<engine::CanvasGroup>("/Hud/UI/Flash");
    confetti = s.Get<engine::ParticleSystem>("/Hud/Confetti");
    flyCamera = s.Obj("/Hud/FlyCamera");
    focus = s.Obj("/TutorialFocus");
    // Arrows are stored as objects in path order, so arrows[2] is Arrow2.
    for (const char* arrow : {"/Hud/UI/Arrow0", "/Hud/UI/Arrow1", "/Hud/UI/Arrow2"}) arrows.push_back(s.Obj(arrow));
    buttonSet = s.Obj("/Hud/UI/HUD/ButtonSet");
    joystick = s.Get<PlayerJoystick>("/Hud/UI/Joystick");
    faceEditorDone = s.Obj("/Hud/UI/FaceEditor/EndButton");
}

}  // namespace fixture
