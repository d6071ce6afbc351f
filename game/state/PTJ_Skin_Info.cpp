/*
 * Names a skin's fields for loading; pay_Sort is accepted even when its number is outside the
 * enum.
 */
#include "game/state/PTJ_Skin_Info.h"

void PTJ_Skin_Info::Declare(engine::FieldList<PTJ_Skin_Info>& f) {
    f.Field("Name", &PTJ_Skin_Info::Name)
        .Field("pay_Sort", &PTJ_Skin_Info::pay_Sort).AnyValue()
        .Field("cost", &PTJ_Skin_Info::cost)
        .Field("store_ID", &PTJ_Skin_Info::store_ID)
        .Field("own", &PTJ_Skin_Info::own);
}
