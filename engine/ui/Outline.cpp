#include "engine/ui/Outline.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Outline)

}  // namespace engine
