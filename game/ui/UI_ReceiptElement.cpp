/*
 * Registers the recipe row and binds its two texts and two buttons by field name, all required,
 * whichever mode the list is in.
 */
#include "game/ui/UI_ReceiptElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UI_ReceiptElement)

void UI_ReceiptElement::Declare(engine::FieldList<UI_ReceiptElement>& f) {
    f.Field("NameText", &UI_ReceiptElement::NameText).Required()
        .Field("KGText", &UI_ReceiptElement::KGText).Required()
        .Field("DestroyButton", &UI_ReceiptElement::DestroyButton).Required()
        .Field("EquipButton", &UI_ReceiptElement::EquipButton).Required();
}
