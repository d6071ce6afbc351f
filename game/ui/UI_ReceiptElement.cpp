#include "game/ui/UI_ReceiptElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UI_ReceiptElement)

void UI_ReceiptElement::Declare(engine::FieldList<UI_ReceiptElement>& f) {
    f.Field("NameText", &UI_ReceiptElement::NameText)
        .Field("KGText", &UI_ReceiptElement::KGText)
        .Field("DestroyButton", &UI_ReceiptElement::DestroyButton)
        .Field("EquipButton", &UI_ReceiptElement::EquipButton);
}
