/*
 * Registers the ingredient cell and binds its references by field name, with no logic beyond that.
 */
#include "game/ui/UI_ReceiptDetailElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UI_ReceiptDetailElement)

void UI_ReceiptDetailElement::Declare(engine::FieldList<UI_ReceiptDetailElement>& f) {
    // The first five are required; the three marks are not, so code that shows or hides them must
    // allow for an unset reference.
    f.Field("LockObject", &UI_ReceiptDetailElement::LockObject).Required()
        .Field("KGText", &UI_ReceiptDetailElement::KGText).Required()
        .Field("Icon", &UI_ReceiptDetailElement::Icon).Required()
        .Field("Button", &UI_ReceiptDetailElement::Button).Required()
        .Field("CostText", &UI_ReceiptDetailElement::CostText).Required()
        .Field("GoldMark", &UI_ReceiptDetailElement::GoldMark)
        .Field("CashMark", &UI_ReceiptDetailElement::CashMark)
        .Field("AdMark", &UI_ReceiptDetailElement::AdMark);
}
