#include "game/ui/UI_JukeBoxElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UI_JukeBoxElement)

void UI_JukeBoxElement::Declare(engine::FieldList<UI_JukeBoxElement>& f) {
    f.Field("NameText", &UI_JukeBoxElement::NameText)
        .Field("DescText", &UI_JukeBoxElement::DescText)
        .Field("EquipButton", &UI_JukeBoxElement::EquipButton)
        .Field("BuyButton", &UI_JukeBoxElement::BuyButton)
        .Field("AdObject", &UI_JukeBoxElement::AdObject)
        .Field("GoldObject", &UI_JukeBoxElement::GoldObject)
        .Field("CashObject", &UI_JukeBoxElement::CashObject)
        .Field("EquippedObject", &UI_JukeBoxElement::EquippedObject)
        .Field("GoldText", &UI_JukeBoxElement::GoldText)
        .Field("CashText", &UI_JukeBoxElement::CashText);
}
