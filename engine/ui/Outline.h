#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

// Rings the label on its object with its effect colour: the text drawn behind itself four
// times, `effectDistance` (canvas units) off along both diagonals each way, so light text
// stays readable over a light floor. The label's alpha fades the ring with it.
class Outline : public Component {
    ENGINE_COMPONENT(Outline, Component)
public:
    static void Declare(FieldList<Outline>& f) {
        f.Field("effectColor", &Outline::effectColor).Field("effectDistance", &Outline::effectDistance);
    }

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
};

}  // namespace engine
