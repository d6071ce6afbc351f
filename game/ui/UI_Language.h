#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A static label in the device's language, chosen once when it first becomes active.
class UI_Language : public engine::Component {
    ENGINE_COMPONENT(UI_Language, engine::Component)
public:
    static void Declare(engine::FieldList<UI_Language>& f);

    void Start() override;

    engine::Ref<engine::Text> text;
    std::string KORText;
    // Every language but Korean.
    std::string ENGText;
};
