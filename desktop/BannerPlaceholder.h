#pragma once
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace desktop {

// The window shows no real ads: where a device would show the game's banner, this draws
// a placeholder of the banner's size with the engine's UI, above the game and below a
// full-screen ad. It follows the scene's simulated network (whichever is installed),
// shown while a banner view is live and filled, hidden otherwise. It takes no touches.
class BannerPlaceholder {
public:
    // Canvas units per density-independent point of the ad size, on the game's 720-unit
    // wide reference canvas (a 360-point wide phone).
    static constexpr float kUnitsPerPoint = 2.0f;

    explicit BannerPlaceholder(engine::Scene& scene) : scene_(scene) {}
    ~BannerPlaceholder();
    BannerPlaceholder(const BannerPlaceholder&) = delete;
    BannerPlaceholder& operator=(const BannerPlaceholder&) = delete;

    // Once a frame before the tick.
    void Update();
    bool Showing() const;
    // The strip, while it shows; null otherwise.
    const engine::RectTransform* Strip() const;

private:
    void Build();

    engine::Scene& scene_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::RectTransform> strip_;
};

}  // namespace desktop
