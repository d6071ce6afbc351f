/*
 * Registers Table with the engine; the class adds no behaviour of its own.
 */
#include "game/Table.h"

ENGINE_REGISTER_COMPONENT(Table)
