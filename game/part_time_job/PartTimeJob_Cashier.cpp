/*
 * Registers the component; its skin switching comes from PartTimeJob.
 */
#include "game/part_time_job/PartTimeJob_Cashier.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob_Cashier)
