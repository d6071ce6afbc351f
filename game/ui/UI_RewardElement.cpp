/*
 * Registers the reward entry and binds the parts of both its forms; all are required, though an
 * entry shows one form at a time.
 */
#include "game/ui/UI_RewardElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UI_RewardElement)

void UI_RewardElement::Declare(engine::FieldList<UI_RewardElement>& f) {
    f.Field("OnlyIcon", &UI_RewardElement::OnlyIcon).Required()
        .Field("WithTextObject", &UI_RewardElement::WithTextObject).Required()
        .Field("WT_Icon", &UI_RewardElement::WT_Icon).Required()
        .Field("WT_Text", &UI_RewardElement::WT_Text).Required();
}
