/*
 * Keeps the edited text, its label and the focus state in step. Every edit passes through Set,
 * which limits the text, stores it, refreshes the label and then notifies. Typing and Backspace
 * work only between ActivateInputField and DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Scene.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField)

void InputField::Declare(FieldList<InputField>& f) {
    f.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Field("text", &InputField::text_)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

std::string InputField::Limited(std::string_view text) const {
    if (characterLimit <= 0) return std::string(text);
    // With a limit of 3, "ab" followed by an emoji of two UTF-16 units is cut to "ab".
    return std::string(text.substr(0, utf8::PrefixBytesForUtf16(text, static_cast<std::size_t>(characterLimit))));
}

void InputField::Set(std::string_view text, bool notify) {
    // The new text is built in its own string because the argument may be a view into text_, as it
    // is from Backspace.
    std::string next = Limited(text);
    const bool changed = next != text_;
    text_ = std::move(next);
    UpdateLabel();
    if (notify && changed) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) { Set(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

void InputField::UpdateLabel() {
    // A caret at the end while typing, so the player sees where the letters go; the
    // placeholder gives way to it.
    if (Text* label = textComponent.Get()) label->text = focused_ ? text_ + "|" : text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || readOnly) return;
    scene().System<UiInputSystem>().SetFocus(this);
    focused_ = true;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything is called, so a nested call returns at once and onEndEdit runs once
    // per edit.
    focused_ = false;
    UpdateLabel();
    if (UiInputSystem* input = scene().FindSystem<UiInputSystem>()) input->ClearFocus(this);
    // A scene being torn down has no one left to tell.
    if (!scene().IsTearingDown()) onEndEdit.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    std::string clean;
    clean.reserve(utf8.size());
    // Next moves pos forward, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = utf8::Next(utf8, pos);
        if (cp == utf8::kReplacement || cp < 0x20 || cp == 0x7F) continue;
        utf8::Append(clean, cp);
    }
    // Sent as one change, so a paste raises at most one event; at a limit of 5, "abcd" plus "xyz"
    // gives "abcdx".
    if (!clean.empty()) SetText(text_ + clean);
}

void InputField::Backspace() {
    if (!focused_ || readOnly || text_.empty()) return;
    SetText(std::string_view(text_).substr(0, utf8::PreviousBoundary(text_, text_.size())));
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::Awake() {
    Selectable::Awake();
    // Text loaded from the declared field has not passed through Set, so it is cut here, without
    // an event.
    text_ = Limited(text_);
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
