#pragma once

namespace engine {

class Scene;
class Component;

// The fixed steps of one frame, in the order Scene::Tick runs them.
enum class FrameStep {
    MainLoopQueue,  // callbacks posted from other threads
    Input,          // pointer events to the UI
    Start,          // Start of components created since the last start step
    Triggers,       // trigger enter and exit from last frame's end positions
    Update,
    Routines,       // timed routines and delayed calls that are due
    Tweens,
    Navigation,     // agents move
    LateUpdate,     // render-texture requests are served after the components' LateUpdate
    Destroy,        // memory of destroyed objects released, destroy callbacks run
    Render,
    Count
};

// A per-scene service that runs at one step of the frame (tweens, routines, triggers,
// navigation, input, rendering). Scene::System<S>() creates it on first use;
// S declares `static constexpr FrameStep kStep`.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void Step(Scene& scene) = 0;
    // The scene's objects are about to be unloaded (scene change or teardown).
    virtual void OnSceneUnload(Scene&) {}
    // A load was refused and everything it made is dropped, with no callbacks.
    virtual void OnLoadAborted(Scene&) {}
    // A component stopped being enabled-and-active (right after its OnDisable).
    virtual void OnComponentDeactivated(Component&) {}
    // A component is about to be freed (after its OnDestroy, memory still valid).
    virtual void OnComponentDestroyed(Component&) {}
};

}  // namespace engine
