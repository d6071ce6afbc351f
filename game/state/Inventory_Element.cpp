/*
 * Binds an outfit piece's icon and owned flag to their data names.
 */
#include "game/state/Inventory_Element.h"

#include "engine/render/Sprite.h"

void Inventory_Element::Declare(engine::FieldList<Inventory_Element>& f) {
    f.Field("Icon", &Inventory_Element::Icon).Field("isGetted", &Inventory_Element::isGetted);
}
