/*
 * Update does two independent jobs: it moves the listed objects along until they are destroyed,
 * and it matches the arrow to the player's load. Without a trash point the objects stay listed and
 * unmoved. References whose object is already gone are dropped on the way.
 */
#include "game/restaurant/TrashBox.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"

ENGINE_REGISTER_COMPONENT(TrashBox)

void TrashBox::Declare(engine::FieldList<TrashBox>& f) {
    f.Field("TrashPoint", &TrashBox::TrashPoint).Required().Field("TrashArrow", &TrashBox::TrashArrow).Required();
}

void TrashBox::Add_Trash(engine::GameObject* trash) {
    if (trash) Trashes.emplace_back(trash);
}

void TrashBox::Update() {
    const float dt = Time().DeltaTime();
    if (TrashPoint) {
        const glm::vec3 point = TrashPoint->transform().Position();
        // Clamped so that a long frame cannot take the scale past zero: at 0.1 s, 12 * 0.1 = 1.2
        // becomes 1 and the object shrinks to nothing in one step. At 0.02 s each frame keeps 76
        // percent, so scale 1 falls below 0.05 in 11 frames.
        const float t = engine::math::Clamp01(FlySpeed * dt);
        for (std::size_t i = 0; i < Trashes.size();) {
            engine::GameObject* trash = Trashes[i].Get();
            if (!trash) {
                Trashes.erase(Trashes.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            engine::Transform& tr = trash->transform();
            tr.SetPosition(engine::math::MoveTowards(tr.Position(), point, FlySpeed * dt));
            if (glm::distance(tr.Position(), point) < ShrinkDistance) {
                const glm::vec3 scale = tr.LocalScale();
                tr.SetLocalScale(scale + (glm::vec3(0.0f) - scale) * t);
            }
            // Tested outside the distance check, so an object that is already this small goes at
            // any distance.
            if (tr.LocalScale().x < RemoveScale) {
                // The next object moves into this place and is handled at once.
                Trashes.erase(Trashes.begin() + static_cast<std::ptrdiff_t>(i));
                scene().Destroy(trash);
                continue;
            }
            ++i;
        }
    }

    if (TrashArrow) {
        ::Player* player = GameManager::Instance ? GameManager::Instance->Get_Player() : nullptr;
        const bool carrying = player && player->Get_OnHandTrashCount() >= 1;
        if (TrashArrow->ActiveSelf() != carrying) TrashArrow->SetActive(carrying);
    }
}
