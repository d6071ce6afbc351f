#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// A trigger volume at a door of the building: the player passing it resets the floor view.
class BuildingInExitChecker : public engine::Component {
    ENGINE_COMPONENT(BuildingInExitChecker, engine::Component)
public:
    static void Declare(engine::FieldList<BuildingInExitChecker>& f);

    void OnTriggerEnter(engine::Collider& other) override;

    // Leaving the building (floor 0) rather than entering it (floor 1).
    bool IsExit = false;
};
