#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MoneyObject;

// One bill or gem of a money pile: it lies on the pile until released, then flies to the
// player and credits its value on arrival.
class MoneyObjectElement : public engine::Component {
    ENGINE_COMPONENT(MoneyObjectElement, engine::Component)
public:
    // Closer to the player than this, a flying item shrinks.
    static constexpr float DistaceToSize = 2.0f;
    // Closer than this, it has arrived.
    static constexpr float ArriveDistance = 0.2f;
    static constexpr float FlySpeed = 8.0f;

    static void Declare(engine::FieldList<MoneyObjectElement>& f);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Set_Reward(int value) { reward = value; }
    int Get_Reward() const { return reward; }
    void Set_Giver(engine::GameObject* value) { Giver = value; }
    engine::GameObject* Get_Giver() const { return Giver.Get(); }
    // Released from the pile: from now on it follows the player.
    void Free();
    bool Get_Free() const { return free; }

    // Credits gems instead of coins.
    bool IsCash = false;

private:
    friend class MoneyObject;

    engine::Ref<engine::GameObject> Giver;
    int reward = 0;
    bool free = false;
    // The pile it lies on; it moves the item until the item is freed.
    engine::Ref<MoneyObject> pile_;
};
