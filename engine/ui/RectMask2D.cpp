/*
 * Registers a component that adds no fields of its own.
 */
#include "engine/ui/RectMask2D.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D)

}  // namespace engine
