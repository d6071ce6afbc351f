#pragma once
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/render/RenderHook.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class ShapeRenderer;
class VisualEffect;

// Per-scene render state: the screen size, lighting and fog settings, what is drawn
// (active, enabled cameras, shapes, lights, particle systems and visual effects), the
// record of renders, and the desktop's hook. At the Render step each active, enabled
// camera renders: texture targets first, then the screen, each by depth, ties in the
// order the cameras were enabled.
class RenderSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::Render;
    explicit RenderSystem(Scene& scene);

    void Step(Scene& scene) override;

    Screen screen;
    RenderSettings settings;
    RenderLog renderLog;

    // Null in headless runs.
    void SetHook(std::shared_ptr<RenderHook> hook) { hook_ = std::move(hook); }
    RenderHook* Hook() const { return hook_.get(); }

    // Active and enabled ones, in the order they were enabled (raw pointers for the
    // current frame only; a destroyed one stays listed until the destroy step, with
    // IsActiveAndEnabled() false).
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<ShapeRenderer*>& Renderers() const { return renderers_; }
    const std::vector<Light*>& Lights() const { return lights_; }
    const std::vector<ParticleSystem*>& Emitters() const { return emitters_; }
    const std::vector<VisualEffect*>& Effects() const { return effects_; }

    // For Camera.
    void Render(Camera& camera, bool onDemand);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(ShapeRenderer& r);
    void RemoveRenderer(ShapeRenderer& r);
    void AddLight(Light& l);
    void RemoveLight(Light& l);
    void AddEmitter(ParticleSystem& p);
    void RemoveEmitter(ParticleSystem& p);
    void AddEffect(VisualEffect& e);
    void RemoveEffect(VisualEffect& e);

private:
    struct Queued {
        Camera* camera;
        std::size_t order;
    };
    Scene& scene_;
    std::shared_ptr<RenderHook> hook_;
    std::vector<Camera*> cameras_;
    std::vector<ShapeRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> emitters_;
    std::vector<VisualEffect*> effects_;
    std::vector<Queued> frameQueue_;  // reused every frame
};

}  // namespace engine
