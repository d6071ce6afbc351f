#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// Keeps preview cameras switched off and renders each one only when asked, at most
// maxRendersPerFrame per frame, after the frame's updates. A burst of requests is spread
// over frames in request order; a camera owed several renders keeps its place and takes
// them on consecutive frames before the cameras behind it.
class RT_CameraOnDemandRenderer : public engine::Component {
    ENGINE_COMPONENT(RT_CameraOnDemandRenderer, engine::Component)
public:
    static void Declare(engine::FieldList<RT_CameraOnDemandRenderer>& f);

    RT_CameraOnDemandRenderer();

    void Start() override;
    void LateUpdate() override;

    // Index outside rtCameras, or a camera that is not alive: nothing.
    void RenderOnce(int cameraIndex);
    void RenderOnce(engine::Camera* cam);
    // Fewer than 1 frame counts as 1.
    void RenderForFrames(int cameraIndex, int frames);
    void RenderForFrames(engine::Camera* cam, int frames);
    void RenderAllOnce();
    // True renders every frame again and drops what was owed; false only disables.
    void SetAutoRender(int cameraIndex, bool autoRender);
    void SetAutoRender(engine::Camera* cam, bool autoRender);

    // Renders still owed to the camera; 0 when none.
    int Get_PendingFrames(const engine::Camera* cam) const;

    std::vector<engine::Ref<engine::Camera>> rtCameras;
    bool disableAutoRenderOnStart = true;
    int maxRendersPerFrame = 1;

private:
    struct Pending {
        engine::Ref<engine::Camera> cam;
        int frames = 0;
    };

    void RequestRender(engine::Camera* cam, int frames);
    engine::Camera* ListedCamera(int cameraIndex) const;
    // Keyed by the handle's identity: a camera freed and another made at its address
    // must not inherit its renders.
    std::vector<Pending>::iterator Find(std::uint64_t key);
    std::vector<Pending>::const_iterator Find(std::uint64_t key) const;

    // In request order, which is the order of service.
    std::vector<Pending> _pendingFrames;
    // Shared by every instance: each after-update step runs to its end before the next.
    static inline std::vector<engine::Ref<engine::Camera>> _tempCams;
};
