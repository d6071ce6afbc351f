#pragma once
#include "game/restaurant/objects/event_object/EventObject.h"

class Cashier;

// The register of a counter: each cycle hands one burger of the running order over.
class CashierEventObject : public EventObject {
    ENGINE_COMPONENT(CashierEventObject, EventObject)
public:
    static void Declare(engine::FieldList<CashierEventObject>& f);


protected:
    void UpdateWork() override;
    void EventWork() override;

private:
    engine::Ref<::Cashier> Cashier;
};
