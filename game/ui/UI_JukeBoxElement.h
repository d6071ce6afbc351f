/*
 * Holds the references of one jukebox row and no logic: Declare exposes them by name, and other
 * code works on the objects behind them.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}

// One row of the jukebox panel; the panel fills and binds it.
class UI_JukeBoxElement : public engine::Component {
    ENGINE_COMPONENT(UI_JukeBoxElement, engine::Component)
public:
    static void Declare(engine::FieldList<UI_JukeBoxElement>& f);

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Button> EquipButton;
    engine::Ref<engine::Button> BuyButton;
    // Starts hidden, like the gold and cash markers, and must not lie under BuyButton.
    engine::Ref<engine::GameObject> AdObject;
    engine::Ref<engine::GameObject> GoldObject;
    engine::Ref<engine::GameObject> CashObject;
    engine::Ref<engine::GameObject> EquippedObject;
    engine::Ref<engine::Text> GoldText;
    engine::Ref<engine::Text> CashText;
};
