/*
 * Registers the component; its skin switching comes from PartTimeJob.
 */
#include "game/part_time_job/PartTimeJob_Cleaner.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob_Cleaner)
