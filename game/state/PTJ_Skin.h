#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"
#include "game/state/PTJ_Skin_Info.h"

// The skins of one staff kind; skin k shows object k of a staff member's Skins.
class PTJ_Skin {
public:
    static void Declare(engine::FieldList<PTJ_Skin>& f);

    int Get_PTJ_Skin_Infos_Count() const { return static_cast<int>(PTJ_Skin_Infos.size()); }
    // Null outside the list.
    PTJ_Skin_Info* Get_PTJ_Skin_Infos(int index);
    const PTJ_Skin_Info* Get_PTJ_Skin_Infos(int index) const;

private:
    std::vector<PTJ_Skin_Info> PTJ_Skin_Infos;
};
