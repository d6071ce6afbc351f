/*
 * Builds the test restaurant, collects pointers to the parts of the player and the HUD in a rig,
 * and adds hands, burgers and points to the running scene. The constructor does the build, the
 * lookups and the first frame in that order, so a finished PlayerWorld is ready for use. Objects
 * made by AddPoint() are entered in named_, next to two of the player's own, and Named() reads
 * from there.
 */
#include "tests/support/PlayerFixture.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "game/state/Burger.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/restaurant/player/PlayerMove.h"

using nlohmann::json;

namespace fixture {


// The rig's object must be set, as the input system is reached through its scene.
void PlayerRig::Down(const glm::vec2& screen) const {
    object->scene().System<engine::UiInputSystem>().PushPointerDown(screen);
}

void PlayerRig::MoveTo(const glm::vec2& screen) const {
    object->scene().System<engine::UiInputSystem>().PushPointerMove(screen);
}

void PlayerRig::Up(const glm::vec2& screen) const {
    object->scene().System<engine::UiInputSystem>().PushPointerUp(screen);
}

PlayerWorld::PlayerWorld(Options options) : f(std::move(options)) {
    f.Build();
    PlayerRig& r = rig;
    r.object = f.Obj("/Player");
    r.player = f.Get<::Player>("/Player");
    r.move = f.Get<PlayerMove>("/Player");
    r.animator = f.Get<::PlayerAnimator>("/Player");
    r.hand = f.Get<BurgerEatObject>("/Player");
    r.character = f.Obj("/Player/Character");
    r.anims = {f.Get<engine::Animator>("/Player/Character"), f.Get<engine::Animator>("/Player/Character/Cape")};
    r.speedLines = f.Get<engine::ParticleSystem>("/Player/SpeedLines");
    r.moverContent = f.Obj("/Player/Mover");
    r.handAnchor = f.Obj("/Player/Hand");
    const char* const models[4][3] = {{nullptr, "Hat1", "Hat2"},
                                      {"Cloth0", "Cloth1", "Cloth2"},
                                      {"Pants0", "Pants1", "Pants2"},
                                      {"Shoes0", "Shoes1", "Shoes2"}};
    // Same order as the rows above, so slot 0 fills hats and slot 3 fills shoes.
    std::vector<engine::GameObject*>* lists[] = {&r.hats, &r.clothes, &r.pants, &r.shoes};
    // The null goes in as well, which keeps Hat1 at hats[1].
    for (int slot = 0; slot < 4; ++slot)
        for (const char* model : models[slot]) lists[slot]->push_back(model ? f.Obj(std::string("/Player/Outfit/") + model) : nullptr);

    r.canvas = f.Get<engine::Canvas>("/Hud/UI");
    r.touchArea = f.Get<engine::RectTransform>("/Hud/UI/Joystick");
    r.ring = f.Get<engine::RectTransform>("/Hud/UI/Joystick/Ring");
    r.knob = f.Get<engine::RectTransform>("/Hud/UI/Joystick/Ring/Knob");
    r.joystick = f.Get<PlayerJoystick>("/Hud/UI/Joystick");
    r.maxMarker = f.Obj("/Hud/UI/HUD/Max");
    r.hint = f.Get<engine::Text>("/Hud/UI/HUD/Hint");
    r.makerPopup = f.Obj("/Hud/UI/HUD/MakerPopup");
    r.freeGift = f.Obj("/Hud/UI/FreeGift");
    r.freeMover = f.Obj("/Hud/UI/FreeMover");
    named_["HandAnchor"] = r.handAnchor;
    named_["PlayerCam"] = f.Obj("/Player/CameraHome/Main Camera");

    // Done before the first tick, so the start-up steps already find the player at this place.
    PlaceHand(kPlayerAt);
    // The first frame: every start-up step runs, and a new game opens the face editor
    // over the joystick, which the player's tests leave out.
    f.Tick();
    f.Obj("/Hud/UI/FaceEditor")->SetActive(false);
}

engine::GameObject* PlayerWorld::AddPoint(const std::string& name, const glm::vec3& position, engine::GameObject* parent) {
    engine::GameObject* o = scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    // Set after parenting and in world space: for a child, AddStaffHand() passes its own position
    // plus one unit up, not an offset.
    o->transform().SetPosition(position);
    // A second point of the same name takes over the entry, though the first object stays in the
    // scene.
    named_[name] = o;
    return o;
}

engine::GameObject* PlayerWorld::Named(const std::string& name) const {
    auto it = named_.find(name);
    if (it == named_.end()) {
        // Marks the test as failed without stopping it, so the caller still gets a null to deal
        // with.
        ADD_FAILURE() << "no player fixture object " << name;
        return nullptr;
    }
    return it->second;
}

BurgerEatObject* PlayerWorld::AddStaffHand(const std::string& name, const glm::vec3& position, const json& fields) {
    engine::GameObject* o = AddPoint(name, position);
    auto* volume = o->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.5f;
    // The anchor has to exist before Set() below, which refers to it by name.
    AddPoint(name + "Anchor", position + glm::vec3(0.0f, 1.0f, 0.0f), o);
    auto* hand = o->AddComponent<BurgerEatObject>();
    json all = {{"Hand", name + "Anchor"}};
    // Given fields win over the default, so a "Hand" entry replaces the anchor; with no fields the
    // loop adds nothing.
    for (auto& [key, value] : fields.items()) all[key] = value;
    Set(*hand, all);
    return hand;
}

Burger* PlayerWorld::AddBurger(int recipe, const glm::vec3& position) {
    engine::GameObject* root = f.gm().Make_Burger_Object(recipe);
    EXPECT_NE(root, nullptr);
    // EXPECT_NE lets the test run on, so a null has to be caught before it is used.
    if (!root) return nullptr;
    root->transform().SetPosition(position);
    return root->GetComponent<Burger>();
}

void PlayerWorld::PlaceHand(const glm::vec3& position) {
    rig.object->transform().SetPosition(position);
}

}  // namespace fixture
