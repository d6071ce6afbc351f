/*
 * Registers the component and binds the price and the chain position to scene fields.
 */
#include "game/objects/BuyObject.h"

ENGINE_REGISTER_COMPONENT(BuyObject)

void BuyObject::Declare(engine::FieldList<BuyObject>& f) {
    f.Field("Cost", &BuyObject::Cost).Field("Index", &BuyObject::Index);
}
