#pragma once
#include <string>

namespace engine {
class Scene;
}

// The few lines printed at the end of a headless run. Wall time goes on a line of its
// own so two runs of one seed can be compared without it.
std::string FormatRunSummary(engine::Scene& scene, double gameSeconds, double wallSeconds);
