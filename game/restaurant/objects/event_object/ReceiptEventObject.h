#pragma once
#include "game/restaurant/objects/event_object/EventObject.h"

// The recipe list spot; the list stays open after the player leaves.
class ReceiptEventObject : public EventObject {
    ENGINE_COMPONENT(ReceiptEventObject, EventObject)

protected:
    void EventWork() override;
};
