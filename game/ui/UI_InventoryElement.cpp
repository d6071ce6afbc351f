/*
 * Registers the cell component and binds its four references to their field names, every one
 * required; it has no per-frame or start-up logic.
 */
#include "game/ui/UI_InventoryElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(UI_InventoryElement)

void UI_InventoryElement::Declare(engine::FieldList<UI_InventoryElement>& f) {
    f.Field("Icon", &UI_InventoryElement::Icon).Required()
        .Field("LockObject", &UI_InventoryElement::LockObject).Required()
        .Field("EquipObject", &UI_InventoryElement::EquipObject).Required()
        .Field("Button", &UI_InventoryElement::Button).Required();
}
