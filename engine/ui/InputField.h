#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. A press on it focuses it; typed text and keys reach the
// focused field through UiInputSystem. Submit, or a press anywhere else, ends the
// edit: onEndEdit runs with the text. characterLimit (0 for none) counts UTF-16 units
// and never splits a character. The label shows the text, with a caret at its end while
// the field is focused; the placeholder graphic is enabled only while the text is empty
// and the field is not focused.
class InputField : public Selectable {
    ENGINE_COMPONENT(InputField, Selectable)
public:
    static void Declare(FieldList<InputField>& f);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cut to the limit; onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit when the field was focused.
    void DeactivateInputField();

    // Typed text: control characters and malformed bytes are dropped.
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();

    void OnPointerDown(PointerEventData& e) override;
    void Awake() override;
    void OnDisable() override;

private:
    std::string Limited(std::string_view text) const;
    void Set(std::string_view text, bool notify);
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
