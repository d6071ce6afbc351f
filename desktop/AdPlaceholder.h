#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AdNetwork;
class GameObject;
class Scene;
class SimulatedAdNetwork;
class Text;
}  // namespace engine

namespace desktop {

// The window shows no real ads. While it lives, the scene's platform holds a simulated
// network in interactive mode instead of the instant one, and a full-screen ad the game
// shows becomes a placeholder drawn with the engine's UI: "Ad", a countdown and a close
// button. Watching to the end earns the reward; closing early does not. The previous
// network goes back when this ends, so install it before the scene's first frame.
class AdPlaceholder {
public:
    static constexpr float kSeconds = 5.0f;

    AdPlaceholder(engine::Scene& scene, bool wanted);
    ~AdPlaceholder();
    AdPlaceholder(const AdPlaceholder&) = delete;
    AdPlaceholder& operator=(const AdPlaceholder&) = delete;

    // Once a frame before the tick, with the frame's real time step.
    void Update(float dt);
    bool Showing() const;
    float Remaining() const { return remaining_; }
    engine::SimulatedAdNetwork* Network() const { return network_.get(); }

private:
    void Open();
    void Close(bool earned);
    void DestroyOverlay();

    engine::Scene& scene_;
    std::shared_ptr<engine::AdNetwork> previous_;
    std::shared_ptr<engine::SimulatedAdNetwork> network_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> countdown_;
    float remaining_ = 0.0f;
    int shownSeconds_ = -1;
    bool closeRequested_ = false;
};

}  // namespace desktop
