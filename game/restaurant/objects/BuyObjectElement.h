#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The coin or gem that flies from the player into a purchase spot. It only shows the
// payment: the spot has already taken it.
class BuyObjectElement : public engine::Component {
    ENGINE_COMPONENT(BuyObjectElement, engine::Component)
public:
    // Closer to its target than this, it shrinks.
    static constexpr float DistaceToSize = 2.0f;
    // Closer than this, it has arrived.
    static constexpr float ArriveDistance = 0.2f;
    static constexpr float FlySpeed = 6.0f;

    static void Declare(engine::FieldList<BuyObjectElement>& f);

    void Update() override;

    // The spot it flies to; it aims 1 below the spot's position.
    engine::Ref<engine::GameObject> Dest;
};
