/*
 * Registers RenderTexture as an asset; its behaviour is inline in the header.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_REGISTER_ASSET(RenderTexture)

}  // namespace engine
