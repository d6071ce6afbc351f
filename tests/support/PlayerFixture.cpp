#include "tests/support/PlayerFixture.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "game/state/Burger.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/restaurant/player/PlayerMove.h"
#include "tests/support/UiRect.h"

using nlohmann::json;

namespace fixture {

namespace {

json Names(const std::vector<engine::GameObject*>& objects) {
    json list = json::array();
    for (auto* o : objects) list.push_back(o ? json(o->name) : json(nullptr));
    return list;
}

}  // namespace

void PlayerRig::Down(const glm::vec2& screen) const {
    object->scene().System<engine::UiInputSystem>().PushPointerDown(screen);
}

void PlayerRig::MoveTo(const glm::vec2& screen) const {
    object->scene().System<engine::UiInputSystem>().PushPointerMove(screen);
}

void PlayerRig::Up(const glm::vec2& screen) const {
    object->scene().System<engine::UiInputSystem>().PushPointerUp(screen);
}

PlayerWorld::PlayerWorld(HandWiredOptions options) : f(std::move(options)) {
    f.Build();
    engine::Scene& s = f.scene();

    // Burgers are touched by their root's volume; trash is a plain model.
    f.Obj("BurgerRoot")->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    engine::GameObject* trash = s.CreateTemplate("Trash");
    s.RegisterTemplate("Trash", trash);
    named_["Trash"] = trash;

    // --- player object ---
    PlayerRig& r = rig;
    r.object = f.Obj("PlayerObject");
    r.object->tag = "Player";
    r.object->transform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
    auto* volume = r.object->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.5f;
    named_["PlayerObject"] = r.object;

    r.character = AddPoint("Character", r.object->transform().Position(), r.object);
    r.character->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    r.anims.push_back(r.character->AddComponent<engine::Animator>());
    engine::GameObject* cape = AddPoint("Cape", r.object->transform().Position(), r.character);
    r.anims.push_back(cape->AddComponent<engine::Animator>());
    engine::GameObject* lines = AddPoint("SpeedLines", r.object->transform().Position(), r.object);
    r.speedLines = lines->AddComponent<engine::ParticleSystem>();
    r.speedLines->playOnAwake = false;
    r.moverContent = AddPoint("MoverContent", r.object->transform().Position(), r.object);
    r.handAnchor = AddPoint("HandAnchor", r.object->transform().Position() + glm::vec3(0.0f, 1.0f, 0.0f), r.object);

    for (int i = 0; i < f.options.piecesPerSlot; ++i) {
        // Hat 0 is the bare head: a piece without a model.
        r.hats.push_back(i == 0 ? nullptr : AddPoint("Hat" + std::to_string(i), {}, r.character));
        r.clothes.push_back(AddPoint("Cloth" + std::to_string(i), {}, r.character));
        r.pants.push_back(AddPoint("Pant" + std::to_string(i), {}, r.character));
        r.shoes.push_back(AddPoint("Shoe" + std::to_string(i), {}, r.character));
    }

    // --- joystick on an overlay canvas ---
    engine::GetScreen(s) = {720, 1280};
    engine::GameObject* canvasObject = s.CreateObject("HudCanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    r.canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases(s);
    r.touchArea = UiRect(s, "TouchArea", &canvasObject->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    r.touchArea->gameObject().AddComponent<engine::Image>()->color = engine::Color::Clear();
    // Ring anchored at the touch area's pivot, so its anchored position is a local point of the area.
    r.ring = UiRect(s, "Ring", &r.touchArea->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 180.0f});
    r.ring->gameObject().AddComponent<engine::Image>();
    r.knob = UiRect(s, "Knob", &r.ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 60.0f});
    r.knob->gameObject().AddComponent<engine::Image>();
    named_["TouchArea"] = &r.touchArea->gameObject();
    named_["Ring"] = &r.ring->gameObject();
    named_["Knob"] = &r.knob->gameObject();
    engine::Canvas::ForceUpdateCanvases(s);

    // Fields first, then creation, as the loader does it.
    r.touchArea->gameObject().SetActive(false);
    r.joystick = r.touchArea->gameObject().AddComponent<PlayerJoystick>();
    Set(*r.joystick, {{"bg", "Ring"}, {"handle", "Knob"}});
    r.touchArea->gameObject().SetActive(true);

    // --- player components ---
    r.animator = r.object->AddComponent<::PlayerAnimator>();
    Set(*r.animator, {{"Anim", Names({r.character, cape})}});
    r.hand = r.object->AddComponent<BurgerEatObject>();
    Set(*r.hand, {{"Hand", "HandAnchor"}, {"Anims", Names({r.character})}, {"IsPlayer", true}});
    r.move = r.object->AddComponent<PlayerMove>();
    Set(*r.move, {{"joystick", "TouchArea"}, {"Animator", "PlayerObject"}, {"CharacterObject", "Character"},
                  {"SpeedParticle", "SpeedLines"}});
    r.player = r.object->GetComponent<::Player>();
    Set(*r.player, {{"PlayerAnimator", "PlayerObject"},
                    {"MoverContent", "MoverContent"},
                    {"HATS", Names(r.hats)},
                    {"CLOTHES", Names(r.clothes)},
                    {"PANTS", Names(r.pants)},
                    {"SHOES", Names(r.shoes)},
                    {"BurgerEatObject", "PlayerObject"}});

    // --- hub wiring the fixture restaurant leaves out ---
    engine::GameObject* cam = AddPoint("PlayerCam", {0.0f, 10.0f, -10.0f});
    cam->AddComponent<engine::Camera>();
    Set(f.gm(), {{"TRASH_OBJECT", "Trash"}, {"PlayerCamera", "PlayerCam"}});

    r.maxMarker = AddPoint("MaxObject", {});
    r.maxMarker->SetActive(false);
    engine::GameObject* hint = AddPoint("TutorialText", {});
    hint->AddComponent<engine::RectTransform>();
    r.hint = hint->AddComponent<engine::Text>();
    r.makerPopup = AddPoint("HamburgerChange", {});
    r.makerPopup->SetActive(false);
    r.freeGift = AddPoint("FreeC", {});
    r.freeGift->SetActive(false);
    r.freeMover = AddPoint("FreeMover", {});
    r.freeMover->SetActive(false);
    Set(*UIManager::Instance, {{"MaxObject", "MaxObject"},
                               {"Tutorial_Text", "TutorialText"},
                               {"HamburgerChangeObject", "HamburgerChange"},
                               {"FreeC_Object", "FreeC"},
                               {"FreeMover_Object", "FreeMover"}});

    // The first frame: every start-up step runs with the player wired.
    f.Tick();
}

engine::GameObject* PlayerWorld::AddPoint(const std::string& name, const glm::vec3& position, engine::GameObject* parent) {
    engine::GameObject* o = scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(position);
    named_[name] = o;
    return o;
}

engine::GameObject* PlayerWorld::Named(const std::string& name) const {
    auto it = named_.find(name);
    if (it == named_.end()) {
        ADD_FAILURE() << "no player fixture object " << name;
        return nullptr;
    }
    return it->second;
}

engine::Collider* PlayerWorld::AddVolume(const std::string& name, const std::string& tag, const glm::vec3& position,
                                         engine::GameObject* parent, const glm::vec3& size) {
    engine::GameObject* o = AddPoint(name, position, parent);
    o->tag = tag;
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return box;
}

BurgerEatObject* PlayerWorld::AddStaffHand(const std::string& name, const glm::vec3& position, const json& fields) {
    engine::GameObject* o = AddPoint(name, position);
    auto* volume = o->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.5f;
    AddPoint(name + "Anchor", position + glm::vec3(0.0f, 1.0f, 0.0f), o);
    auto* hand = o->AddComponent<BurgerEatObject>();
    json all = {{"Hand", name + "Anchor"}};
    for (auto& [key, value] : fields.items()) all[key] = value;
    Set(*hand, all);
    return hand;
}

Burger* PlayerWorld::AddBurger(int recipe, const glm::vec3& position) {
    engine::GameObject* root = f.gm().Make_Burger_Object(recipe);
    EXPECT_NE(root, nullptr);
    if (!root) return nullptr;
    root->transform().SetPosition(position);
    return root->GetComponent<Burger>();
}

void PlayerWorld::PlaceHand(const glm::vec3& position) {
    rig.object->transform().SetPosition(position);
}

}  // namespace fixture
