/*
 * Registers the test's two asset classes and two component classes through the engine's macros.
 */
#include "SceneDataTypes.h"

namespace scene_data_test {

ENGINE_REGISTER_ASSET(SdSprite)
ENGINE_REGISTER_ASSET(SdClip)
ENGINE_REGISTER_COMPONENT(SdProbe)
ENGINE_REGISTER_COMPONENT(SdEverything)

}  // namespace scene_data_test
