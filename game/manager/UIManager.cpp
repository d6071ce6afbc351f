#include "game/manager/UIManager.h"

#include "game/ExecutionOrder.h"

ENGINE_REGISTER_COMPONENT_ORDER(UIManager, kOrder_UIManager)

void UIManager::Declare(engine::FieldList<UIManager>& f) {
    f.Field("Tutorial_GiveMoney", &UIManager::Tutorial_GiveMoney)
        .Field("Tutorial_Arrows", &UIManager::Tutorial_Arrows)
        .Field("Tutorial_CustomerManager", &UIManager::Tutorial_CustomerManager)
        .Field("ButtonSet", &UIManager::ButtonSet);
}

void UIManager::Awake() {
    Instance = this;
}

void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIManager::Set_Money(int) {
    // Filled in with the HUD.
}

void UIManager::Set_Cash(int) {
    // Filled in with the HUD.
}

void UIManager::Anim_Get_Money() {
    // Filled in with the HUD.
}

void UIManager::Anim_Get_Cash() {
    // Filled in with the HUD.
}

void UIManager::On_ButtonSet() {
    if (ButtonSet) ButtonSet->SetActive(true);
}

void UIManager::Off_ButtonSet() {
    if (ButtonSet) ButtonSet->SetActive(false);
}

void UIManager::Tutorial_End() {
    if (Tutorial_CustomerManager) Tutorial_CustomerManager->SetActive(true);
}

void UIManager::Off_Tutorial_GiveMoney() {
    if (Tutorial_GiveMoney) Tutorial_GiveMoney->SetActive(false);
}

void UIManager::Set_Tutorial_Arrows(int index) {
    Disable_All_Tutorial_Arrows();
    if (index < 0 || index >= static_cast<int>(Tutorial_Arrows.size())) return;
    if (auto& arrow = Tutorial_Arrows[static_cast<std::size_t>(index)]) arrow->SetActive(true);
}

void UIManager::Disable_All_Tutorial_Arrows() {
    for (auto& arrow : Tutorial_Arrows)
        if (arrow) arrow->SetActive(false);
}

void UIManager::Tutorial_Real_End() {
    On_ButtonSet();
    // Emptying the hint line is filled in with the HUD.
}

void UIManager::Inv_Element_Click(::Inv_Sort, int, bool) {
    // Filled in with the outfit panel.
}
