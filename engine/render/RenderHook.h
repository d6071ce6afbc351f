#pragma once

namespace engine {

class Camera;
class RenderTexture;
class Scene;

// What the desktop renderer plugs into a scene's RenderSystem. Headless runs have
// none; every render is still recorded in the RenderLog.
class RenderHook {
public:
    virtual ~RenderHook() = default;
    // Draws what `camera` sees into `target` (null: the screen).
    virtual void RenderCamera(Camera& camera, RenderTexture* target) = 0;
    // After the frame's cameras have rendered (the UI overlay, buffer swap).
    virtual void EndFrame(Scene&) {}
};

}  // namespace engine
