#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}

// One row of the recipe list. Fields only: the list fills and binds it on every refresh.
class UI_ReceiptElement : public engine::Component {
    ENGINE_COMPONENT(UI_ReceiptElement, engine::Component)
public:
    static void Declare(engine::FieldList<UI_ReceiptElement>& f);

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> KGText;
    // List mode: deletes the row's recipe.
    engine::Ref<engine::Button> DestroyButton;
    // Maker mode: gives the row's recipe to the maker the list was opened for.
    engine::Ref<engine::Button> EquipButton;
};
