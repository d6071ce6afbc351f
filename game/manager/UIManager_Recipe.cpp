#include "game/manager/UIManager.h"

#include "game/HamburgerMaker.h"

void UIManager::Declare_Recipe(engine::FieldList<UIManager>& f) {
    f.Field("HamburgerChangeObject", &UIManager::HamburgerChangeObject);
}

void UIManager::Receipt_On(bool) {
    // Filled in with the recipe list.
}

void UIManager::HamburgerChange_On(HamburgerMaker* maker) {
    HBM = maker;
    if (HamburgerChangeObject) HamburgerChangeObject->SetActive(true);
    // The preview render and the pop-in are filled in with the recipe panels.
}

void UIManager::HamburgerChange_Off() {
    if (HamburgerChangeObject) HamburgerChangeObject->SetActive(false);
}

HamburgerMaker* UIManager::Get_HBM() const {
    return HBM.Get();
}

void UIManager::Receipt_UISet(bool) {
    // Filled in with the recipe list.
}
