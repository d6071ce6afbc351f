#pragma once
#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace engine

// What the window's stand-ins for ads are built of, with the engine's UI.
namespace desktop::placeholder {

// A screen-space overlay canvas scaled from the game's 720 x 1280 reference, drawn at
// `sortingOrder` among the canvases.
engine::GameObject* Canvas(engine::Scene& scene, const char* name, int sortingOrder);
engine::RectTransform* Rect(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position);
// A centred label that takes no touches.
engine::Text* Label(engine::GameObject& o, const char* text, int size, const engine::Color& color, bool bold);

}  // namespace desktop::placeholder
