/*
 * Registers the obstacle box component with the engine.
 */
#include "engine/nav/NavObstacle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavObstacle)

}  // namespace engine
