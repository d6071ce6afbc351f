#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

// The root of one reward popup entry: an icon alone, or an icon with a text.
class UI_RewardElement : public engine::Component {
    ENGINE_COMPONENT(UI_RewardElement, engine::Component)
public:
    static void Declare(engine::FieldList<UI_RewardElement>& f);

    // Its object is shown only in the icon-only form.
    engine::Ref<engine::Image> OnlyIcon;
    engine::Ref<engine::GameObject> WithTextObject;
    engine::Ref<engine::Image> WT_Icon;
    engine::Ref<engine::Text> WT_Text;
};
