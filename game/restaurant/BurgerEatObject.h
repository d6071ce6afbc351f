#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
}
class Burger;
class Cashier;

// A carrier's hand: a stack of burgers or of trash at the hand anchor. It picks burgers
// up at a maker by touch, puts them on a counter one by one, and drops trash into the
// trash box one by one.
class BurgerEatObject : public engine::Component {
    ENGINE_COMPONENT(BurgerEatObject, engine::Component)
public:
    static constexpr float FollowSpeed = 12.0f;
    // Gap below each trash object, the first one above the burgers.
    static constexpr float TrashGap = 0.2f;

    static void Declare(engine::FieldList<BurgerEatObject>& f);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Set_WantBurgerIndex(int value) { Want_Burger_Index = value; }
    // Full for trash (isTrash) or for burgers, against MaxHand.
    bool Get_CantGrab(bool isTrash) const;
    // A new trash object at Pos's position joins the stack; callers test room first.
    void Add_Trash(engine::GameObject* Pos);
    int Get_HandBurgerCount() const { return static_cast<int>(Burgers.size()); }
    // A burger of the recipe is in the hand.
    bool Holds_Burger_Of(int recipe) const;
    int Get_HandTrashCount() const { return static_cast<int>(Trashes.size()); }
    // Destroys the burgers held; trash stays.
    void ClearHand();

    // Its world position is the base of the stack.
    engine::Ref<engine::GameObject> Hand;

private:
    void PickUp(Burger& burger, engine::Collider& collider);
    // The burger capacity: the player's upgrade, or MaxHand for staff.
    int BurgerCapacity() const;
    void GiveToCashier(float dt);
    void GiveToTrashBox(float dt);
    void UpdateMarker() const;
    void LayOut(float dt);
    void PlayOneShot(engine::AudioClip* clip) const;

    float HandToCashierTime = 0.4f;
    float HandToTrashBoxTime = 0.2f;
    int MaxHand = 5;
    std::vector<engine::Ref<engine::Animator>> Anims;
    bool CantBurgerHand = false;
    bool CantTrashHand = false;
    bool IsPlayer = false;

    // Bottom (first taken) first.
    std::vector<engine::Ref<Burger>> Burgers;
    engine::Ref<::Cashier> Cashier;
    engine::Ref<engine::GameObject> TrashBox;
    // -1 accepts any recipe.
    int Want_Burger_Index = -1;
    // Shared by the counter and the trash box.
    float elapse = 0.0f;
    // Bottom first; no parent.
    std::vector<engine::Ref<engine::GameObject>> Trashes;
};
