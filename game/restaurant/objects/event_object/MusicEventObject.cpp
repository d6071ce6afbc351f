/*
 * Opens the jukebox panel once the base class's wait runs out.
 */
#include "game/restaurant/objects/event_object/MusicEventObject.h"

#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(MusicEventObject)

void MusicEventObject::EventWork() {
    if (UIManager::Instance) UIManager::Instance->JukeBox_On();
}
