#include "game/manager/UIManager.h"

void UIManager::Declare_Upgrade(engine::FieldList<UIManager>&) {
}

void UIManager::PTJ_On() {
    // Filled in with the staff panel.
}

void UIManager::PTJ_Off() {
    // Filled in with the staff panel.
}
