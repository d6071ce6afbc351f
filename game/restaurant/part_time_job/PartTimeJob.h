#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}

// Base of the three staff kinds: the navigation-mesh agent, the animation and the skins.
class PartTimeJob : public engine::Component {
    ENGINE_COMPONENT(PartTimeJob, engine::Component)
public:
    // A member off the mesh at start snaps onto it within this distance.
    static constexpr float NavSnapDistance = 2.0f;
    static constexpr float AnimDampTime = 0.2f;

    static void Declare(engine::FieldList<PartTimeJob>& f);

    // Onto the navigation mesh; the kinds then put on their selected skin.
    void Start() override;

    // Shows skin object `index` alone. An index naming no object of Skins changes nothing
    // and is reported: the save's index comes from the kind's list, which may be longer.
    void Set_SkinIndex(int index);
    // "Speed" 1 or 0 on every controller, damped.
    void Set_AnimWalk();
    void Set_AnimStop();

protected:
    // "Work" on every controller.
    void Set_AnimWork(bool value);
    // The selected skin of staff kind `kind` (0 carrier, 1 counter staff, 2 cleaner).
    void Wear_Kind_Skin(int kind);
    // The agent's remaining path; 0 without an agent.
    float RemainingDistance() const;

    engine::Ref<engine::NavMeshAgent> Nma;
    // Every controller of the member's models.
    std::vector<engine::Ref<engine::Animator>> Anim;
    // One object per skin of the kind, indexed like the kind's skin list.
    std::vector<engine::Ref<engine::GameObject>> Skins;
    // The member works; when false its per-frame step does nothing.
    bool use = true;

private:
    void Set_AnimSpeed(float value);
};
