#include "game/manager/UIManager.h"

void UIManager::Declare_Outfit(engine::FieldList<UIManager>&) {
}

void UIManager::Inv_Set() {
    // Filled in with the outfit panel.
}

void UIManager::Inv_Element_Click(::Inv_Sort, int, bool) {
    // Filled in with the outfit panel.
}
