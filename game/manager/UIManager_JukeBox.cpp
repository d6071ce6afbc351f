#include "game/manager/UIManager.h"

void UIManager::Declare_JukeBox(engine::FieldList<UIManager>&) {
}

void UIManager::JukeBox_Set() {
    // Filled in with the jukebox panel.
}

void UIManager::JukeBox_On() {
    // Filled in with the jukebox panel.
}
