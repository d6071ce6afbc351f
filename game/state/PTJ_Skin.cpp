/*
 * Loads one staff kind's skins, at least one, and looks them up by checked index.
 */
#include "game/state/PTJ_Skin.h"

void PTJ_Skin::Declare(engine::FieldList<PTJ_Skin>& f) {
    f.Field("PTJ_Skin_Infos", &PTJ_Skin::PTJ_Skin_Infos).MinCount(1);
}

PTJ_Skin_Info* PTJ_Skin::Get_PTJ_Skin_Infos(int index) {
    if (index < 0 || index >= Get_PTJ_Skin_Infos_Count()) return nullptr;
    return &PTJ_Skin_Infos[static_cast<std::size_t>(index)];
}

// The cast only borrows the range check above; nothing is written here.
const PTJ_Skin_Info* PTJ_Skin::Get_PTJ_Skin_Infos(int index) const {
    return const_cast<PTJ_Skin*>(this)->Get_PTJ_Skin_Infos(index);
}
