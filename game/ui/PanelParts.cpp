/*
 * Gives panels one-line steps for showing, writing, animating and emptying their parts. The handle
 * overloads resolve to a raw pointer and the null test happens there, so callers need none of
 * their own.
 */
#include "game/ui/PanelParts.h"

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace panel_parts {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

// Switches the object that carries the button, not the button component, so its graphics and
// children go with it.
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

void Write(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void Write(const engine::Ref<engine::Text>& label, std::string text) { Write(label.Get(), std::move(text)); }

void WriteAmount(const engine::Ref<engine::Text>& label, int amount) {
    // Formatting is left to UIManager and happens only when there is a label to receive it.
    if (engine::Text* t = label.Get()) t->text = UIManager::Get_NumberSet(amount);
}

void PopIn(engine::GameObject* object, float from, float rest, float time) {
    if (!object) return;
    engine::Transform& t = object->transform();
    // A tween still running from an earlier pop-in would keep writing the scale and fight the new
    // one, so it goes first.
    engine::Tween::Kill(t);
    t.SetLocalScale(glm::vec3(from));
    engine::Tween::Scale(t, glm::vec3(rest), time);
}

void DestroyChildren(engine::Scene& scene, engine::GameObject* holder) {
    if (!holder) return;
    // Destroy detaches at once, so the children are listed first.
    const auto& list = holder->transform().Children();
    const std::vector<engine::Transform*> children(list.begin(), list.end());
    for (engine::Transform* child : children) scene.Destroy(&child->gameObject());
}

}  // namespace panel_parts
