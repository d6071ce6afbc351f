/*
 * Drives a game whose vehicle, trial, gift and jukebox panels are wired into the UI hub. The
 * constructor just edits scene data; Launch builds the game, fills the public pointers, runs the
 * beforeStart hook and then the first frame. Until Launch those pointers are null, and a relaunch
 * looks them all up again. Tests then tap buttons, let frames pass and read the panels through the
 * pointers, Models and Rows.
 */
#include "tests/support/VehicleFixture.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/state/Mover.h"
#include "game/services/AdManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_JukeBoxElement.h"


using nlohmann::json;

namespace fixture {

namespace {

constexpr const char* kUi = "/Hud/UI";

}  // namespace

// A null object counts as not shown.
bool PanelScene::Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

// Paths starting with "./" are relative to /Hud: "./UI/Vehicle/Buy" is the button that Build finds
// as /Hud/UI/Vehicle/Buy. A path changed here has to change there too.
PanelScene::PanelScene(Options options, bool withAds) : game(std::move(options)), withAds_(withAds) {
    // The HUD carries the panels unwired; here the UI hub takes them.
    game.Edit("/Hud", "UIManager",
              {{"FreeC_Popup", "./UI/FreeGift/Window"},
               {"FreeC_CoinObject", "./UI/FreeGift/Window/Coin"},
               {"FreeC_CashObject", "./UI/FreeGift/Window/Cash"},
               {"FreeC_NameText", "./UI/FreeGift/Window/Title"},
               {"FreeC_CoinText", "./UI/FreeGift/Window/Coin/Text"},
               {"FreeC_CashText", "./UI/FreeGift/Window/Cash/Text"},
               {"FreeMover_Popup", "./UI/FreeMover/Window"},
               {"EffectText", "./UI/FreeMover/Window/Effect"},
               {"Mover_Object", "./UI/Vehicle"},
               {"Mover_CG", "./UI/Vehicle"},
               {"Mover_PrefabContent", "/VehicleStudio/Content"},
               {"Mover_NameTexts", "./UI/Vehicle/Name"},
               {"Mover_DescTexts", "./UI/Vehicle/Desc"},
               {"Mover_BuyButton", "./UI/Vehicle/Buy"},
               {"Mover_EquipButton", "./UI/Vehicle/Equip"},
               {"Mover_CashObject", "./UI/Vehicle/Cash"},
               {"Mover_GoldObject", "./UI/Vehicle/Gold"},
               {"Mover_CashText", "./UI/Vehicle/Cash/Text"},
               {"Mover_GoldText", "./UI/Vehicle/Gold/Text"},
               {"Mover_EquippedObject", "./UI/Vehicle/Equipped"},
               {"Mover_Camera", "/VehicleStudio/Camera"},
               {"JukeBoxObject", "./UI/JukeBox"},
               {"JukeBoxPopup", "./UI/JukeBox/Window"},
               {"JukeBoxContent", "./UI/JukeBox/Window/Content"},
               {"JukeBox_Element_Prefab", "template:UI_JukeBoxRow"}});
}

PanelScene::~PanelScene() {
    hud.reset();
}

// The hook runs after Build, so it can already use the public pointers, SetMover and SetSongs, and
// its changes are in place before the first frame.
void PanelScene::Launch() {
    Build();
    if (beforeStart) beforeStart();
    Tick();
}

// Goes through Launch again, so a beforeStart that is still set runs a second time. Pointers a
// test copied from the previous run must not be used afterwards.
void PanelScene::Relaunch() {
    // The Hud was built on the run that is about to end, so it is released before Quit.
    hud.reset();
    game.Quit();
    Launch();
}

// One frame is 1/64 of a second, a step that binary floats hold exactly, so adding up frames
// brings in no rounding from the step itself.
void PanelScene::Tick(int frames) { game.Tick(1.0f / 64, frames); }

void PanelScene::Tap(const engine::GameObject& button) { game.Tap(button); }

// The frame count is cut down to a whole number: 0.5 seconds is 32 frames, while 0.01 seconds is
// 0.64 and so runs none.
void PanelScene::Seconds(float seconds) { Tick(static_cast<int>(seconds * 64.0f)); }

engine::GameObject* PanelScene::MoverTemplate(int i) const { return game.Obj("template:MoverModel" + std::to_string(i)); }

// Writes to the Mover on the template object, not to a model under the holder.
void PanelScene::SetMover(int i, const json& fields) { game.Set(*MoverTemplate(i)->GetComponent<Mover>(), fields); }

// Replaces the whole song list. The rows are made in the first frame, so call this from
// beforeStart if they are to show it.
void PanelScene::SetSongs(const json& songs) { game.Set(gm(), {{"JukeBoxes", songs}}); }

void PanelScene::Build() {
    game.Build();
    hud = std::make_unique<Hud>(game);
    // The ad service is not part of the edited scene data, so it is added by hand in each build;
    // withAds_ is kept as a member for that reason.
    if (withAds_) scene().CreateObject("Ads")->AddComponent<AdManager>();
    const std::string ui = kUi;
    browser = game.Obj(ui + "/Vehicle");
    browserGroup = game.Get<engine::CanvasGroup>(ui + "/Vehicle");
    modelHolder = game.Obj("/VehicleStudio/Content");
    browserCamera = game.Get<engine::Camera>("/VehicleStudio/Camera");
    nameText = game.Get<engine::Text>(ui + "/Vehicle/Name");
    descText = game.Get<engine::Text>(ui + "/Vehicle/Desc");
    buyButton = game.Get<engine::Button>(ui + "/Vehicle/Buy");
    equipButton = game.Get<engine::Button>(ui + "/Vehicle/Equip");
    goldPrice = game.Obj(ui + "/Vehicle/Gold");
    cashPrice = game.Obj(ui + "/Vehicle/Cash");
    goldPriceText = game.Get<engine::Text>(ui + "/Vehicle/Gold/Text");
    cashPriceText = game.Get<engine::Text>(ui + "/Vehicle/Cash/Text");
    equipped = game.Obj(ui + "/Vehicle/Equipped");
    trial = game.Obj(ui + "/FreeMover");
    trialWindow = game.Obj(ui + "/FreeMover/Window");
    effectText = game.Get<engine::Text>(ui + "/FreeMover/Window/Effect");
    gift = game.Obj(ui + "/FreeGift");
    giftWindow = game.Obj(ui + "/FreeGift/Window");
    giftTitle = game.Get<engine::Text>(ui + "/FreeGift/Window/Title");
    giftCoins = game.Obj(ui + "/FreeGift/Window/Coin");
    giftGems = game.Obj(ui + "/FreeGift/Window/Cash");
    giftCoinText = game.Get<engine::Text>(ui + "/FreeGift/Window/Coin/Text");
    giftGemText = game.Get<engine::Text>(ui + "/FreeGift/Window/Cash/Text");
    jukebox = game.Obj(ui + "/JukeBox");
    jukeboxWindow = game.Obj(ui + "/JukeBox/Window");
    rowHolder = game.Obj(ui + "/JukeBox/Window/Content");
}

// Reads the holder's children at each call instead of keeping a list, so the result follows models
// that come and go. It needs a launched game, as modelHolder is null before that.
std::vector<engine::GameObject*> PanelScene::Models() const {
    std::vector<engine::GameObject*> models;
    for (engine::Transform* child : modelHolder->transform().Children()) models.push_back(&child->gameObject());
    return models;
}

// Children without a UI_JukeBoxElement are skipped, so an index in the result can differ from the
// child's index under the holder.
std::vector<UI_JukeBoxElement*> PanelScene::Rows() const {
    std::vector<UI_JukeBoxElement*> rows;
    for (engine::Transform* child : rowHolder->transform().Children())
        if (auto* row = child->gameObject().GetComponent<UI_JukeBoxElement>()) rows.push_back(row);
    return rows;
}

}  // namespace fixture
