#pragma once
#include <string>

namespace engine {
class Scene;
}
struct ErrandRecord;

// The few lines printed at the end of a headless run. Wall time goes on a line of its
// own so two runs of one seed can be compared without it. With the autopilot's record, the
// summary adds what it did in the panels.
std::string FormatRunSummary(engine::Scene& scene, double gameSeconds, double wallSeconds,
                             const ErrandRecord* autopilot = nullptr);
