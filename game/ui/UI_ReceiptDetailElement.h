#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}

// One ingredient cell of the recipe maker. Fields only: the maker fills and binds it.
class UI_ReceiptDetailElement : public engine::Component {
    ENGINE_COMPONENT(UI_ReceiptDetailElement, engine::Component)
public:
    static void Declare(engine::FieldList<UI_ReceiptDetailElement>& f);

    // Shown while the ingredient is not owned.
    engine::Ref<engine::GameObject> LockObject;
    // White while the ingredient fits the weight limit, red when it would exceed it.
    engine::Ref<engine::Text> KGText;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> CostText;
    // Beside the price, the mark of what it is paid in: the one of the ingredient's
    // Pay_Sort is shown, the others hidden. Optional.
    engine::Ref<engine::GameObject> GoldMark;
    engine::Ref<engine::GameObject> CashMark;
    engine::Ref<engine::GameObject> AdMark;
};
