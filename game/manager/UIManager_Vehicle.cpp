#include "game/manager/UIManager.h"

void UIManager::Declare_Vehicle(engine::FieldList<UIManager>& f) {
    f.Field("FreeC_Object", &UIManager::FreeC_Object).Field("FreeMover_Object", &UIManager::FreeMover_Object);
}

void UIManager::FreeMover_On(int index) {
    curFreeMover_Index = index;
    if (FreeMover_Object) FreeMover_Object->SetActive(true);
    // The model, the pop-in and the bonus text are filled in with the popup.
}

void UIManager::FreeC_On(bool isCash, int value) {
    FreeC_IsCash = isCash;
    FreeC_Value = value;
    if (FreeC_Object) FreeC_Object->SetActive(true);
    // The pop-in and the amount texts are filled in with the popup.
}
