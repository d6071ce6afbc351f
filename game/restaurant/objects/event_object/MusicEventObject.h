#pragma once
#include "game/restaurant/objects/event_object/EventObject.h"

// The jukebox spot; the panel stays open after the player leaves.
class MusicEventObject : public EventObject {
    ENGINE_COMPONENT(MusicEventObject, EventObject)

protected:
    void EventWork() override;
};
