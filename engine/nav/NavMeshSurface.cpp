/*
 * Registers the walkable box component with the engine.
 */
#include "engine/nav/NavMeshSurface.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSurface)

}  // namespace engine
