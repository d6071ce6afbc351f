#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

// Keeps a screen-space element over a point of the world: each frame, after the
// updates, its anchored position puts its pivot where `target`'s position plus
// `worldOffset` shows through `camera` (the main camera when none is set), moved by
// `screenOffset` units of its parent's box (canvas units on a screen canvas). A marker over the player's head, a button beside where
// they stand. It leaves the element where it was while the point is behind the camera.
class FollowWorldPoint : public Component {
    ENGINE_COMPONENT(FollowWorldPoint, Component)
public:
    static void Declare(FieldList<FollowWorldPoint>& f);

    Ref<GameObject> target;
    glm::vec3 worldOffset{0.0f};
    glm::vec2 screenOffset{0.0f};
    Ref<Camera> camera;

    void LateUpdate() override;
    // Places the element now.
    void Follow();
};

}  // namespace engine
