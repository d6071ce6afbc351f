#include "game/ui/UI_Language.h"

#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(UI_Language)

void UI_Language::Declare(engine::FieldList<UI_Language>& f) {
    f.Field("text", &UI_Language::text).Field("KORText", &UI_Language::KORText).Field("ENGText", &UI_Language::ENGText);
}

void UI_Language::Start() {
    engine::Text* label = text.Get();
    if (!label) return;
    // Without the game-state hub (a bare UI scene) the label reads English, as the rest of the UI does.
    const bool korean = GameManager::Instance && GameManager::Instance->Get_isKorean();
    label->text = korean ? KORText : ENGText;
}
