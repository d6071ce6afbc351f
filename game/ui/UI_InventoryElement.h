#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}

// One cell of the outfit panel's grids. Fields only: the panel fills and wires them.
class UI_InventoryElement : public engine::Component {
    ENGINE_COMPONENT(UI_InventoryElement, engine::Component)
public:
    static void Declare(engine::FieldList<UI_InventoryElement>& f);

    engine::Ref<engine::Image> Icon;
    // Shown while the piece is not owned.
    engine::Ref<engine::GameObject> LockObject;
    // Shown on the slot's selected piece.
    engine::Ref<engine::GameObject> EquipObject;
    engine::Ref<engine::Button> Button;
};
