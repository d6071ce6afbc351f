/*
 * Switches all set parts of one look on or off together, skipping empty references.
 */
#include "game/restaurant/Customer_Skin.h"

void Customer_Skin::Declare(engine::FieldList<Customer_Skin>& f) {
    f.Field("Skins", &Customer_Skin::Skins).Required();
}

void Customer_Skin::Show(bool on) const {
    for (const auto& part : Skins)
        if (part) part->SetActive(on);
}
