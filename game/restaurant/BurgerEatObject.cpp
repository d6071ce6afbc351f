/*
 * Runs the stack that a carrier holds. Trigger contacts record the counter or trash box in reach,
 * or take the burger touched; Update then hands items over on a timer and moves what is left
 * towards its place in the stack. Both hand-overs take from the front of their vector, which is
 * the bottom of the stack. Update has to drop dead references first, because LayOut dereferences
 * the entries without a test.
 */
#include "game/restaurant/BurgerEatObject.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/time/FrameTime.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(BurgerEatObject)

namespace {

// Both hints exist in Korean only.
constexpr const char* kHintToCashier = "계산대에 버거를 두세요";
constexpr const char* kHintCheckout = "계산대에서 계산하세요";

// An unknown recipe, or no GameManager, counts as height 0, so the next item is placed at the same
// height.
float RecipeHeight(const Burger& burger) {
    const GameManager* gm = GameManager::Instance;
    const Burger_Information* recipe = gm ? gm->Get_Burger_Information(burger.Get_Index()) : nullptr;
    return recipe ? recipe->Get_Height() : 0.0f;
}

void Follow(engine::Transform& t, const glm::vec3& target, float step) {
    t.SetPosition(engine::math::MoveTowards(t.Position(), target, step));
}

}  // namespace

void BurgerEatObject::Declare(engine::FieldList<BurgerEatObject>& f) {
    // With MaxHand 0 an empty hand would already count as full (0 >= 0), hence the lower limit of
    // 1.
    f.Field("Hand", &BurgerEatObject::Hand).Required()
        .Field("HandToCashierTime", &BurgerEatObject::HandToCashierTime)
        .Field("HandToTrashBoxTime", &BurgerEatObject::HandToTrashBoxTime)
        .Field("MaxHand", &BurgerEatObject::MaxHand).AtLeast(1)
        .Field("Anims", &BurgerEatObject::Anims)
        .Field("CantBurgerHand", &BurgerEatObject::CantBurgerHand)
        .Field("CantTrashHand", &BurgerEatObject::CantTrashHand)
        .Field("IsPlayer", &BurgerEatObject::IsPlayer);
}

// ---------------------------------------------------------------- queries

bool BurgerEatObject::Get_CantGrab(bool isTrash) const {
    // At or past the capacity: two pick-ups in one frame must not leave it reading "not full".
    return (isTrash ? Get_HandTrashCount() : Get_HandBurgerCount()) >= MaxHand;
}

// PickUp and UpdateMarker use this limit for burgers, while Get_CantGrab compares with MaxHand for
// the player too.
int BurgerEatObject::BurgerCapacity() const {
    if (IsPlayer) {
        const GameManager* gm = GameManager::Instance;
        return gm ? gm->Get_PlayerMaxHand() : MaxHand;
    }
    return MaxHand;
}

// Plays on the GameManager's source; without a manager or a source the call does nothing.
void BurgerEatObject::PlayOneShot(engine::AudioClip* clip) const {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (engine::AudioSource* source = gm->AudioSource.Get()) source->PlayOneShot(clip);
}

// ---------------------------------------------------------------- stacks

void BurgerEatObject::Add_Trash(engine::GameObject* Pos) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    PlayOneShot(gm->GetOnHand);
    engine::GameObject* prefab = gm->TRASH_OBJECT.Get();
    if (!prefab || !Pos) {
        engine::Log::Warning("[Hand] Add_Trash needs TRASH_OBJECT and a position object");
        return;
    }
    // The trash starts at Pos and reaches the hand over the next frames, as LayOut moves it step
    // by step.
    engine::GameObject* trash = scene().Instantiate(*prefab, Pos->transform().Position(), prefab->transform().LocalRotation());
    if (trash) Trashes.emplace_back(trash);
}

void BurgerEatObject::ClearHand() {
    for (auto& burger : Burgers)
        if (Burger* b = burger.Get()) scene().Destroy(&b->gameObject());
    // Emptied at once, so the count reads 0 without waiting for Update to drop the dead
    // references.
    Burgers.clear();
}

// ---------------------------------------------------------------- volumes

void BurgerEatObject::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    const std::string& tag = object.tag;
    if (tag == "TrashBox") {
        elapse = 0.0f;
        TrashBox = &object;
    } else if (tag == "HBM") {
        if (IsPlayer)
            if (UIManager* ui = UIManager::Instance) ui->HamburgerChange_On(object.GetComponent<HamburgerMaker>());
    } else if (tag == "Cashier") {
        // A new contact restarts the timer, so the first burger goes over only after a whole
        // interval.
        elapse = 0.0f;
        // The tagged collider belongs to a child of the counter, so the component is looked up on
        // the parent; without a parent there is no counter to serve.
        engine::Transform* parent = object.transform().Parent();
        Cashier = parent ? parent->gameObject().GetComponent<::Cashier>() : nullptr;
    } else if (tag == "Burger") {
        if (Burger* burger = object.GetComponent<Burger>()) PickUp(*burger, other);
    }
}

void BurgerEatObject::OnTriggerExit(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "HBM") {
        if (IsPlayer)
            if (UIManager* ui = UIManager::Instance) ui->HamburgerChange_Off();
    } else if (tag == "Cashier") {
        // Whichever counter it was: a hand in two counters' volumes has none until it enters one again.
        Cashier = nullptr;
    } else if (tag == "TrashBox") {
        TrashBox = nullptr;
    }
}

void BurgerEatObject::PickUp(Burger& burger, engine::Collider& collider) {
    // Burgers are not taken on top of trash.
    if (!Trashes.empty() || CantBurgerHand) return;
    if (Want_Burger_Index != -1 && Want_Burger_Index != burger.Get_Index()) return;
    if (Get_HandBurgerCount() >= BurgerCapacity()) return;
    // This test and Set_Claimed below let one hand alone take a burger that two hands touch.
    if (burger.Get_Claimed()) return;

    collider.SetEnabled(false);
    engine::Transform& t = burger.transform();
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetParent(&transform(), true);
    burger.Set_Claimed(true);
    Burgers.emplace_back(&burger);

    GameManager* gm = GameManager::Instance;
    // The burger is already in the hand here; without a GameManager just the sound and the
    // tutorial step are skipped.
    if (!gm) return;
    PlayOneShot(gm->GetOnHand);
    // A pick-up ends tutorial step 1; GiveToCashier ends step 2 and Cashier::Order_Process ends
    // step 3.
    if (gm->Get_TutorialInt() == 1) {
        gm->Set_TutorialInt(2);
        if (UIManager* ui = UIManager::Instance) ui->Set_Tutorial_Text(kHintToCashier);
    }
}

// ---------------------------------------------------------------- frame

void BurgerEatObject::Update() {
    const float dt = Time().DeltaTime();
    // Only a teardown destroys what a hand holds behind its back.
    std::erase_if(Burgers, [](const engine::Ref<Burger>& b) { return !b; });
    std::erase_if(Trashes, [](const engine::Ref<engine::GameObject>& t) { return !t; });

    // Read before the hand-overs below, so the animators learn of a hand emptied in this frame one
    // Update later.
    const bool holding = !Burgers.empty() || !Trashes.empty();
    for (auto& anim : Anims)
        if (engine::Animator* a = anim.Get()) a->SetBool("OnHand", holding);

    if (Cashier) GiveToCashier(dt);
    if (TrashBox && !CantTrashHand) GiveToTrashBox(dt);
    if (IsPlayer) UpdateMarker();
    LayOut(dt);
}

void BurgerEatObject::GiveToCashier(float dt) {
    // The time is tested before dt is added, and it restarts even when nothing is handed over, so
    // a refused burger waits another interval. With frames of 0.25 s and an interval of 0.4 s,
    // elapse reads 0, 0.25 and 0.5, and the third Update offers the burger.
    if (elapse > HandToCashierTime) {
        elapse = 0.0f;
        Burger* bottom = Burgers.empty() ? nullptr : Burgers.front().Get();
        // The burger leaves the hand only once the counter has accepted it. A refused one stays at
        // the bottom and is offered again, and those above it wait.
        if (bottom && Cashier->Add_Burger(bottom)) {
            GameManager* gm = GameManager::Instance;
            if (IsPlayer && gm) PlayOneShot(gm->ToCashierBurger);
            // The counter moves it from here on.
            bottom->transform().SetParent(nullptr, true);
            Burgers.erase(Burgers.begin());
            if (gm && gm->Get_TutorialInt() == 2) {
                gm->Set_TutorialInt(3);
                if (UIManager* ui = UIManager::Instance) ui->Set_Tutorial_Text(kHintCheckout);
            }
        }
    }
    elapse += dt;
}

void BurgerEatObject::GiveToTrashBox(float dt) {
    if (elapse > HandToTrashBoxTime) {
        elapse = 0.0f;
        if (!Trashes.empty())
            if (::TrashBox* box = TrashBox->GetComponent<::TrashBox>()) {
                // Unlike the counter, the box gives no answer that is looked at: the trash leaves
                // the hand right after the call.
                box->Add_Trash(Trashes.front().Get());
                Trashes.erase(Trashes.begin());
            }
    }
    elapse += dt;
}

void BurgerEatObject::UpdateMarker() const {
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    // Either stack being full is enough. Testing it each frame lets the marker follow a changed
    // capacity as well as a changed stack.
    if (Get_HandBurgerCount() >= BurgerCapacity() || Get_HandTrashCount() >= MaxHand) ui->MaxObject_On();
    else ui->MaxObject_Off();
}

void BurgerEatObject::LayOut(float dt) {
    const glm::vec3 base = Hand ? Hand->transform().Position() : transform().Position();
    // The furthest an item may move in this frame: 0.2 units at 60 frames per second (12 / 60).
    const float step = FollowSpeed * dt;
    // Height reached so far, carried on from the burgers to the trash. Two burgers of height 0.3
    // rest at 0 and 0.3, and a trash object above them at 0.6 + 0.2 = 0.8.
    float s = 0.0f;
    for (auto& ref : Burgers) {
        Burger& burger = *ref.Get();
        Follow(burger.transform(), base + glm::vec3(0.0f, s, 0.0f), step);
        s += RecipeHeight(burger);
    }
    for (auto& ref : Trashes) {
        s += TrashGap;
        Follow(ref->transform(), base + glm::vec3(0.0f, s, 0.0f), step);
    }
}

// The null test is needed because a caller may ask before Update has dropped the dead references.
bool BurgerEatObject::Holds_Burger_Of(int recipe) const {
    for (const auto& burger : Burgers)
        if (const Burger* b = burger.Get(); b && b->Get_Index() == recipe) return true;
    return false;
}
