#pragma once
#include "game/restaurant/objects/event_object/EventObject.h"

// A stair spot: moves the player to the arrival point of another floor.
class FloorEventObject : public EventObject {
    ENGINE_COMPONENT(FloorEventObject, EventObject)
public:
    static void Declare(engine::FieldList<FloorEventObject>& f);


protected:
    void EventWork() override;

private:
    engine::Ref<engine::GameObject> Pos;
    int ToFloor = 0;
};
