/*
 * Opens the recipe list once the base class's wait runs out.
 */
#include "game/restaurant/objects/event_object/ReceiptEventObject.h"

#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(ReceiptEventObject)

void ReceiptEventObject::EventWork() {
    if (UIManager::Instance) UIManager::Instance->Receipt_On(false);
}
