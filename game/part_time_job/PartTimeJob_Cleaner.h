#pragma once
#include "game/part_time_job/PartTimeJob.h"

// Staff kind 2: clears dirty seats and carries the trash away.
class PartTimeJob_Cleaner : public PartTimeJob {
    ENGINE_COMPONENT(PartTimeJob_Cleaner, PartTimeJob)
public:
    // Filled in with the staff.
};
