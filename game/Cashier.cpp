/*
 * Registers the Cashier component with the engine; it adds no behaviour.
 */
#include "game/Cashier.h"

ENGINE_REGISTER_COMPONENT(Cashier)
