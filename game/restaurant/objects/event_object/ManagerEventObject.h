#pragma once
#include "game/restaurant/objects/event_object/EventObject.h"

// The staff panel spot: open while the player stands on it.
class ManagerEventObject : public EventObject {
    ENGINE_COMPONENT(ManagerEventObject, EventObject)

protected:
    void PlayerExit() override;
    void EventWork() override;
};
