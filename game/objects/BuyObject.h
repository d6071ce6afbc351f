#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// A purchase spot of the chain the registry lists in BuyObjects.
class BuyObject : public engine::Component {
    ENGINE_COMPONENT(BuyObject, engine::Component)
public:
    static void Declare(engine::FieldList<BuyObject>& f);

    // The price.
    int Cost = 0;
    // Position of the spot in the registry's BuyObjects.
    int Index = 0;
    // The payment and completion are filled in with the purchase spots.
};
