#include "engine/nav/NavShape.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavShape)

void NavShape::Declare(FieldList<NavShape>& f) { f.Field("center", &NavShape::center).Field("size", &NavShape::size); }

NavBox NavShape::WorldBox() const { return NavBox::FromMatrix(transform().LocalToWorld(), size * 0.5f, center); }

// A shape that wakes up after the mesh was built is new to it (one made at run time),
// unless it sat hidden in the scene when the mesh was built.
void NavShape::Awake() { scene().System<NavSystem>().OnShapeAwake(*this); }

void NavShape::OnDestroy() {
    if (NavSystem* nav = scene().FindSystem<NavSystem>()) nav->OnShapeDestroyed(*this);
}

}  // namespace engine
