#pragma once
#include "game/restaurant/objects/event_object/EventObject.h"

class Table;

// The clear spot of a seat: cleans it and puts a new trash object into the player's hand.
class ClearEventObject : public EventObject {
    ENGINE_COMPONENT(ClearEventObject, EventObject)
public:
    static void Declare(engine::FieldList<ClearEventObject>& f);


    engine::Ref<::Table> Table;
    int TableIndex = 0;

protected:
    void UpdateWork() override;
    void EventWork() override;
};
