#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"  // Component.h alone leaves GameObject incomplete
#include "engine/nav/NavBox.h"

namespace engine {

// A box in its object's space that the navigation mesh is built from. It counts whether
// or not its object is shown: upper floors are hidden until bought, yet walkers are
// placed on them.
class NavShape : public Component {
    ENGINE_COMPONENT(NavShape, Component)
public:
    static void Declare(FieldList<NavShape>& f);

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    virtual bool IsObstacle() const = 0;
    NavBox WorldBox() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
