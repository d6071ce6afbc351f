#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

// Spins its object at a fixed rate; the vehicle templates carry one switched off,
// and the vehicle popups switch it on for their preview copy.
class Rotator : public engine::Component {
    ENGINE_COMPONENT(Rotator, engine::Component)
public:
    static void Declare(engine::FieldList<Rotator>& f);

    void Update() override;

    // Euler degrees per second per unit of Speed.
    glm::vec3 Axis{0.0f, 0.0f, 0.0f};
    float Speed = 0.0f;
};
