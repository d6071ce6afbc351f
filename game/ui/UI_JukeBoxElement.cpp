/*
 * Registers the jukebox row and binds its references by field name, all of them required. Three
 * markers also start hidden and carry a placement check, which returns a message when the marker
 * sits under the buy button and an empty string otherwise.
 */
#include "game/ui/UI_JukeBoxElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UI_JukeBoxElement)

namespace {
// A marker is never hidden once shown, so one inside the buy button would vanish with it.
std::string OutsideTheBuyButton(const UI_JukeBoxElement& row, const engine::Ref<engine::GameObject>& marker) {
    const engine::Button* buy = row.BuyButton.Get();
    // An unset marker or button also gives the empty string, so a missing reference is left to
    // Required() and not reported as misplaced.
    return marker && buy && marker->transform().IsChildOf(buy->transform()) ? std::string("lies inside the buy button")
                                                                             : std::string();
}
}  // namespace

void UI_JukeBoxElement::Declare(engine::FieldList<UI_JukeBoxElement>& f) {
    // EquippedObject gets neither StartsHidden nor the check, unlike the three markers above it.
    f.Field("NameText", &UI_JukeBoxElement::NameText).Required()
        .Field("DescText", &UI_JukeBoxElement::DescText).Required()
        .Field("EquipButton", &UI_JukeBoxElement::EquipButton).Required()
        .Field("BuyButton", &UI_JukeBoxElement::BuyButton).Required()
        .Field("AdObject", &UI_JukeBoxElement::AdObject).Required().StartsHidden().Satisfies(OutsideTheBuyButton)
        .Field("GoldObject", &UI_JukeBoxElement::GoldObject).Required().StartsHidden().Satisfies(OutsideTheBuyButton)
        .Field("CashObject", &UI_JukeBoxElement::CashObject).Required().StartsHidden().Satisfies(OutsideTheBuyButton)
        .Field("EquippedObject", &UI_JukeBoxElement::EquippedObject).Required()
        .Field("GoldText", &UI_JukeBoxElement::GoldText).Required()
        .Field("CashText", &UI_JukeBoxElement::CashText).Required();
}
