/*
 * Registers the vehicle component and names its fields for loading; pay_Sort also accepts numbers
 * outside the enum, so such vehicles load without complaint.
 */
#include "game/state/Mover.h"

ENGINE_REGISTER_COMPONENT(Mover)

void Mover::Declare(engine::FieldList<Mover>& f) {
    f.Field("name", &Mover::name)
        .Field("NameE", &Mover::NameE)
        .Field("power", &Mover::power)
        .Field("animSort", &Mover::animSort)
        .Field("isGetted", &Mover::isGetted)
        .Field("pay_Sort", &Mover::pay_Sort).AnyValue()
        .Field("cost", &Mover::cost)
        .Field("store_ID", &Mover::store_ID);
}
