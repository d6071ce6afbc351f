/*
 * Adds up the distances between neighbouring corners; fewer than two give 0.
 */
#include "engine/nav/NavPath.h"

namespace engine {

float NavPath::Length() const {
    float total = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace engine
