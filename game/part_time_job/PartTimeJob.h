#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Base of the three staff kinds.
class PartTimeJob : public engine::Component {
    ENGINE_COMPONENT(PartTimeJob, engine::Component)
public:
    static void Declare(engine::FieldList<PartTimeJob>& f);

    // Shows skin object `index` alone; an index outside Skins shows none.
    void Set_SkinIndex(int index);

protected:
    // One object per skin of the kind, indexed like the kind's skin list.
    std::vector<engine::Ref<engine::GameObject>> Skins;
};
