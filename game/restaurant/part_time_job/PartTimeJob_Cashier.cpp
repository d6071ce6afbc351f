/*
 * Calls the counter's Order_Process each time the timer passes the process time, as long as
 * customers wait. The work animation follows the same condition, whether or not a burger can be
 * served.
 */
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"

#include "engine/core/Log.h"
#include "engine/time/FrameTime.h"
#include "game/restaurant/Cashier.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob_Cashier)

void PartTimeJob_Cashier::Declare(engine::FieldList<PartTimeJob_Cashier>& f) {
    f.Field("Cashier", &PartTimeJob_Cashier::Cashier).Required();
}

void PartTimeJob_Cashier::Start() {
    PartTimeJob::Start();
    Wear_Kind_Skin(Kind);
}

void PartTimeJob_Cashier::Update() {
    if (!use) return;
    const GameManager* gm = GameManager::Instance;
    ::Cashier* counter = Cashier.Get();
    if (!gm || !counter) return;

    if (counter->Get_WaitingCustomer_Count() != 0) {
        Set_AnimWork(true);
        // The process time is read anew each frame, so a changed value applies to the wait already
        // running.
        if (elapse > gm->Get_PartTimeJob_Cashier_ProcessTime()) {
            elapse = 0.0f;
            // Serves one burger of the running order when the counter holds one.
            counter->Order_Process();
        }
        elapse += Time().DeltaTime();
    } else {
        // The next customer to arrive at an empty counter gets a full wait, not the rest of an
        // earlier one.
        elapse = 0.0f;
        Set_AnimWork(false);
    }
}
