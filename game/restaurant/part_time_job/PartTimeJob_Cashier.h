#pragma once
#include "game/restaurant/part_time_job/PartTimeJob.h"

class Cashier;

// Staff kind 1: serves the waiting customers of its counter on a timer; never walks.
class PartTimeJob_Cashier : public PartTimeJob {
    ENGINE_COMPONENT(PartTimeJob_Cashier, PartTimeJob)
public:
    static constexpr int Kind = 1;

    static void Declare(engine::FieldList<PartTimeJob_Cashier>& f);

    void Start() override;
    void Update() override;

private:
    engine::Ref<::Cashier> Cashier;
    // Serving timer; held at 0 while nobody waits.
    float elapse = 0.0f;
};
