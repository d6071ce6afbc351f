#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Inv_Sort.h"

class BurgerEatObject;
class PlayerAnimator;

// The player's facade: hand stack, vehicle model, outfit models, ad pickups.
class Player : public engine::Component {
    ENGINE_COMPONENT(Player, engine::Component)
public:
    static void Declare(engine::FieldList<Player>& f);

    void OnTriggerEnter(engine::Collider& other) override;

    // The player counts as moving exactly in the frames the joystick is deflected.
    bool IsMoving() const;
    ::PlayerAnimator* Get_PlayerAnimator() const;
    int Get_OnHandBurgerCount() const;
    int Get_OnHandTrashCount() const;
    // Whether the hand is full for trash (true) or for burgers (false).
    bool Get_CantGrab(bool isTrash) const;
    // A new trash object at Pos's position joins the hand; callers test room first.
    void Add_OnHand_Trash(engine::GameObject* Pos);

    // Rebuilds the vehicle model from the hub's CurMover.
    void ChangedMover();
    // Shows outfit piece `index` of the slot, after hiding the slot's others.
    void ModelOn(::Inv_Sort slot, int index);
    void ModelOff(::Inv_Sort slot);

    // Indexed like the hat catalogue; an entry may be empty (a hat without a model).
    std::vector<engine::Ref<engine::GameObject>> HATS;
    std::vector<engine::Ref<engine::GameObject>> CLOTHES;
    std::vector<engine::Ref<engine::GameObject>> PANTS;
    std::vector<engine::Ref<engine::GameObject>> SHOES;

private:
    static constexpr int AdMoney_Min = 1000;
    static constexpr int AdMoney_Max = 5000;  // exclusive
    static constexpr int AdCash_Min = 3;
    static constexpr int AdCash_Max = 8;      // exclusive

    // Null for a slot value outside HAT..SHOE.
    std::vector<engine::Ref<engine::GameObject>>* Models(::Inv_Sort slot);

    engine::Ref<::PlayerAnimator> PlayerAnimator;
    // Holds the model of the ridden vehicle, and nothing else.
    engine::Ref<engine::GameObject> MoverContent;
    engine::Ref<::BurgerEatObject> BurgerEatObject;
};
