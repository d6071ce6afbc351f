/*
 * Flies its object toward a point one unit below Dest, shrinks it near the end and destroys it on
 * arrival or once Dest is gone.
 */
#include "game/restaurant/objects/BuyObjectElement.h"

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/time/FrameTime.h"

ENGINE_REGISTER_COMPONENT(BuyObjectElement)

void BuyObjectElement::Declare(engine::FieldList<BuyObjectElement>& f) {
    f.Field("Dest", &BuyObjectElement::Dest);
}

void BuyObjectElement::Update() {
    const engine::GameObject* dest = Dest.Get();
    if (!dest) {
        // Its spot is gone: nothing left to fly to.
        scene().Destroy(&gameObject());
        return;
    }
    const glm::vec3 target = dest->transform().Position() + glm::vec3(0.0f, -1.0f, 0.0f);
    engine::Transform& t = transform();
    t.SetPosition(engine::math::MoveTowards(t.Position(), target, FlySpeed * Time().DeltaTime()));

    const float d = glm::distance(t.Position(), target);
    // The distance was taken after the move, so the size fits the new place: half the gap, for
    // example 0.1 at 0.2 if that lies inside DistaceToSize.
    if (d < DistaceToSize) t.SetLocalScale(glm::vec3(d * 0.5f));
    if (d < ArriveDistance) scene().Destroy(&gameObject());
}
