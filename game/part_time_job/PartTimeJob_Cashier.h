#pragma once
#include "game/part_time_job/PartTimeJob.h"

// Staff kind 1: serves the waiting customers of its counter.
class PartTimeJob_Cashier : public PartTimeJob {
    ENGINE_COMPONENT(PartTimeJob_Cashier, PartTimeJob)
public:
    // Filled in with the staff.
};
