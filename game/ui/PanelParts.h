#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Scene;
class Text;
}  // namespace engine

// The small steps every panel takes on its parts. A part whose panel the scene leaves
// out may be unset (the loader requires it only once the panel is wired in), so each
// step passes over a null part.
namespace panel_parts {

// The pop-in of a panel or popup: its transform's running tweens are killed, its scale
// set to `from` on all three axes and tweened to `rest`.
constexpr float kPopInTime = 0.1f;

void Show(engine::GameObject* object, bool shown);
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
// A button's object.
void Show(const engine::Ref<engine::Button>& button, bool shown);

void Write(engine::Text* label, std::string text);
void Write(const engine::Ref<engine::Text>& label, std::string text);
// An amount in the panels' number form ("1.50K").
void WriteAmount(const engine::Ref<engine::Text>& label, int amount);

void PopIn(engine::GameObject* object, float from, float rest = 1.0f, float time = kPopInTime);

// Destroys every child of a holder, first to last; Destroy takes each out at once, so no
// later step or render of this frame sees it.
void DestroyChildren(engine::Scene& scene, engine::GameObject* holder);

// Entry k of a list of parts, or null when there is none.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)].Get() : nullptr;
}

}  // namespace panel_parts
