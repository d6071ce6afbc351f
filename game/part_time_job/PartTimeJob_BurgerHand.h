#pragma once
#include "game/part_time_job/PartTimeJob.h"

// Staff kind 0: carries burgers from a maker to its counter.
class PartTimeJob_BurgerHand : public PartTimeJob {
    ENGINE_COMPONENT(PartTimeJob_BurgerHand, PartTimeJob)
public:
    // Filled in with the staff.
};
