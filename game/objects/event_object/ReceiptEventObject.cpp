/*
 * Turns the object's event into a Receipt_On(false) call, skipped while there is no UIManager
 * instance.
 */
#include "game/objects/event_object/ReceiptEventObject.h"

#include "game/manager/UIManager.h"

ENGINE_REGISTER_COMPONENT(ReceiptEventObject)

void ReceiptEventObject::EventWork() {
    if (UIManager::Instance) UIManager::Instance->Receipt_On(false);
}
