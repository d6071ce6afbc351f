#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace e2e {

// A screen of the shipped game and how a player reaches it: the operation its button,
// spot or pickup calls. `open` returns whether the panel's root is now shown.
struct ShippedPanel {
    std::string name;
    std::function<bool(engine::Scene&)> open;
};

// The HUD alone, then every panel (each outfit tab, each staff kind's skins), in turn.
const std::vector<ShippedPanel>& ShippedPanels();
// The one of that name; false when there is none or it did not open.
bool OpenPanel(engine::Scene& scene, const std::string& name);

}  // namespace e2e
