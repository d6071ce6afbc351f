#include "game/manager/UIManager.h"

void UIManager::Declare_RecipeMaker(engine::FieldList<UIManager>&) {
}

void UIManager::ReceiptM_Set() {
    // Filled in with the recipe maker.
}
