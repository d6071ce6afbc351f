#include "tests/support/GrowthFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/BuyObjectElement.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/restaurant/player/PlayerMove.h"
#include "tests/support/Finger.h"
#include "tests/support/UiRect.h"

using nlohmann::json;

namespace fixture {

namespace {

engine::RectTransform* Rect(engine::Scene& s, const std::string& name, engine::Transform* parent, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 size) {
    engine::RectTransform* rt = UiRect(s, name, parent, anchorMin, anchorMax, size);
    rt->gameObject().AddComponent<engine::Image>();
    return rt;
}

std::string SpotName(int i) { return "Buy" + std::to_string(i); }

}  // namespace

GrowthFixture::GrowthFixture() = default;

engine::GameObject* GrowthFixture::Name(engine::GameObject* o) {
    named_[o->name] = o;
    return o;
}

engine::GameObject* GrowthFixture::Obj(const std::string& name) const {
    auto it = named_.find(name);
    return it != named_.end() ? it->second : game.Obj(name);
}

void GrowthFixture::Launch(const std::function<void(GrowthFixture&)>& edit) {
    game.Build();
    Wire();
    if (edit) edit(*this);
    Tick();
}

void GrowthFixture::Relaunch(const std::function<void(GrowthFixture&)>& edit) {
    hud.reset();
    game.Quit();
    Launch(edit);
}

void GrowthFixture::Tick(float dt, int frames) {
    game.Tick(dt, frames);
}

int GrowthFixture::TickUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Tick();
        if (done()) return frame;
    }
    return -1;
}

void GrowthFixture::Wire() {
    named_.clear();
    engine::Scene& s = scene();
    for (const char* name : {"PlayerObject", "Table1", "Table2", "Cashier1", "Maker1", "FloorObject0", "Floor1", "DisActive0"})
        Name(game.Obj(name));

    // --- the flying coin and gem ---
    for (const char* name : {"BuyCoin", "BuyGem"}) {
        engine::GameObject* t = s.CreateTemplate(name);
        s.RegisterTemplate(name, t);
        t->AddComponent<BuyObjectElement>();
        Name(t);
    }
    SetFields(gm(), {{"BUYOBJECT_MONEYPREFAB", "BuyCoin"}, {"BUYOBJECT_CASHPREFAB", "BuyGem"}}, named_);

    // --- HUD; the loader would have set the flash's group before the hub's creation,
    // which lets pointer events through it ---
    hud = std::make_unique<Hud>(s, UIManager::Instance, WhiteEffectManager::Instance);
    hud->flash->blocksRaycasts = false;

    // --- the player and the joystick, beneath every other HUD element ---
    player = game.Obj("PlayerObject");
    player->tag = "Player";
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // Its forward is world -X and its right world +Z.
    player->transform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
    Name(s.CreateObject("Character", &player->transform()));
    engine::Transform* canvas = &hud->canvas->transform();
    engine::RectTransform* area = Rect(s, "TouchArea", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    area->transform().SetAsFirstSibling();
    area->gameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    engine::RectTransform* ring = Rect(s, "Ring", &area->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 180.0f});
    engine::RectTransform* knob = Rect(s, "Knob", &ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 60.0f});
    Name(&area->gameObject());
    Name(&ring->gameObject());
    Name(&knob->gameObject());
    engine::Canvas::ForceUpdateCanvases(s);
    // Fields first, then creation, as the loader does it.
    area->gameObject().SetActive(false);
    joystick = area->gameObject().AddComponent<PlayerJoystick>();
    SetFields(*joystick, {{"bg", "Ring"}, {"handle", "Knob"}, {"radius", kRadius}}, named_);
    area->gameObject().SetActive(true);
    animator = player->AddComponent<::PlayerAnimator>();
    auto* move = player->AddComponent<PlayerMove>();
    SetFields(*move, {{"joystick", "TouchArea"}, {"Animator", "PlayerObject"}, {"CharacterObject", "Character"}}, named_);
    SetFields(*player->GetComponent<::Player>(), {{"PlayerAnimator", "PlayerObject"}}, named_);

    // --- the chain ---
    struct Link {
        int cost;
        bool isMoney;
        std::vector<const char*> shows;  // ActiveObject2, ActiveObject3
        const char* hides;
        const char* hint;
        bool tutorial;
    };
    const Link chain[kSpots] = {
        {200, true, {"Table1"}, "DisActive0", "Pick up a burger", true},
        {2000, true, {"Cashier1"}, nullptr, "", false},
        {55, true, {"FloorObject0", "Floor1"}, nullptr, "", false},
        {1000, true, {"Maker1"}, nullptr, "", false},
        {40, false, {"Table2"}, nullptr, "", false},
    };
    for (int i = 0; i < kSpots; ++i) Name(game.Obj(SpotName(i)));
    for (int i = 0; i < kSpots; ++i) {
        engine::GameObject* spot = Obj(SpotName(i));
        spot->transform().SetPosition(SpotAt(i));
        for (const char* part : {"Money", "Cash"}) Name(s.CreateObject(SpotName(i) + "." + part, &spot->transform()));
        engine::GameObject* label = Name(s.CreateObject(SpotName(i) + ".Label", &spot->transform()));
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
        const Link& link = chain[i];
        json fields = {{"MoneyObject", SpotName(i) + ".Money"},
                       {"CashObject", SpotName(i) + ".Cash"},
                       {"costText", SpotName(i) + ".Label"},
                       {"Cost", link.cost},
                       {"Index", i},
                       {"IsMoney", link.isMoney},
                       {"ActiveObject2", link.shows[0]},
                       {"TutorialText", link.hint},
                       {"Tutorial2", link.tutorial}};
        if (i + 1 < kSpots) fields["ActiveObject"] = SpotName(i + 1);
        if (link.shows.size() > 1) fields["ActiveObject3"] = link.shows[1];
        if (link.hides) fields["DisActiveObject"] = link.hides;
        SetFields(*spot->GetComponent<BuyObject>(), fields, named_);
    }
}

void GrowthFixture::SetSpot(int i, const json& fields) {
    SetFields(Spot(i), fields, named_);
}

BuyObject& GrowthFixture::Spot(int i) const {
    return *Obj(SpotName(i))->GetComponent<BuyObject>();
}

engine::Text& GrowthFixture::Label(int i) const {
    return *Obj(SpotName(i) + ".Label")->GetComponent<engine::Text>();
}

bool GrowthFixture::SpotShown(int i) const {
    return Obj(SpotName(i))->ActiveInHierarchy();
}

std::vector<BuyObjectElement*> GrowthFixture::Flying() {
    return scene().FindObjectsOfType<BuyObjectElement>();
}

glm::vec3 GrowthFixture::PlayerAt() const {
    return player->transform().Position();
}

void GrowthFixture::PlacePlayer(const glm::vec3& position) {
    player->transform().SetPosition(position);
}

void GrowthFixture::Press(const glm::vec2& offset) {
    engine::UiInputSystem& input = scene().System<engine::UiInputSystem>();
    input.PushPointerDown(kPress);
    Tick();
    input.PushPointerMove(kPress + offset);
}

void GrowthFixture::Drag(const glm::vec2& offset) {
    scene().System<engine::UiInputSystem>().PushPointerMove(kPress + offset);
}

void GrowthFixture::Release() {
    scene().System<engine::UiInputSystem>().PushPointerUp(kPress);
}

bool GrowthFixture::WalkTo(const glm::vec3& target) {
    Finger finger(scene());
    return finger.WalkTo(player->transform(), target, kPress, kRadius, kDt, [this] { Tick(); });
}

bool GrowthFixture::UiShown() const {
    return hud->canvas->gameObject().ActiveSelf();
}

bool GrowthFixture::FlyingCamera() const {
    return hud->flyCamera->ActiveSelf();
}

}  // namespace fixture
