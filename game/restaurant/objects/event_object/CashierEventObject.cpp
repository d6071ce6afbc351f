#include "game/restaurant/objects/event_object/CashierEventObject.h"

#include "engine/core/Log.h"
#include "game/restaurant/Cashier.h"

ENGINE_REGISTER_COMPONENT(CashierEventObject)

void CashierEventObject::Declare(engine::FieldList<CashierEventObject>& f) {
    f.Field("Cashier", &CashierEventObject::Cashier).Required();
}

void CashierEventObject::UpdateWork() {
    // Nothing to serve: the indicator stays hidden, though the wait runs on.
    if (playerIn && !(Cashier && Cashier->Find_Order_Burger_Exist())) HideWait();
}

void CashierEventObject::EventWork() {
    if (Cashier) Cashier->Order_Process();
}
