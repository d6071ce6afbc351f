/*
 * Opens the staff panel when the base class's wait runs out and closes it when the visit ends.
 */
#include "game/restaurant/objects/event_object/ManagerEventObject.h"

#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(ManagerEventObject)

void ManagerEventObject::PlayerExit() {
    if (UIManager::Instance) UIManager::Instance->PTJ_Off();
}

void ManagerEventObject::EventWork() {
    if (UIManager::Instance) UIManager::Instance->PTJ_On();
}
