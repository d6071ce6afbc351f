#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Where hands drop their trash: each trash object flies into the trash point, shrinks
// there and is removed. Its arrow shows while the player carries trash.
class TrashBox : public engine::Component {
    ENGINE_COMPONENT(TrashBox, engine::Component)
public:
    static constexpr float FlySpeed = 12.0f;
    // Within this of the trash point a trash object shrinks.
    static constexpr float ShrinkDistance = 0.1f;
    // Below this scale it is gone.
    static constexpr float RemoveScale = 0.05f;

    static void Declare(engine::FieldList<TrashBox>& f);

    void Update() override;

    // From now on only the trash box moves the object.
    void Add_Trash(engine::GameObject* trash);
    int Get_Trash_Count() const { return static_cast<int>(Trashes.size()); }

private:
    engine::Ref<engine::GameObject> TrashPoint;
    engine::Ref<engine::GameObject> TrashArrow;
    std::vector<engine::Ref<engine::GameObject>> Trashes;
};
