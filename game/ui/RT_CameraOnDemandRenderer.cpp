/*
 * Queues renders per camera and serves them after the frame's updates. The RenderOnce,
 * RenderForFrames and RenderAllOnce calls end in RequestRender, which switches the camera off and
 * adds to its entry in _pendingFrames, or appends one. LateUpdate walks a snapshot of that table
 * and renders until the frame's limit is reached. Turning automatic rendering on removes the
 * camera's entry, since it then draws by itself.
 */
#include "game/ui/RT_CameraOnDemandRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"

ENGINE_REGISTER_COMPONENT(RT_CameraOnDemandRenderer)

namespace {

// A non-null pointer is not enough, as the camera or the object carrying it may already be marked
// destroyed.
bool Alive(const engine::Camera* cam) {
    return cam && !cam->IsDestroyed() && !cam->gameObject().IsDestroyed();
}

}  // namespace

void RT_CameraOnDemandRenderer::Declare(engine::FieldList<RT_CameraOnDemandRenderer>& f) {
    f.Field("rtCameras", &RT_CameraOnDemandRenderer::rtCameras).Required()
        .Field("disableAutoRenderOnStart", &RT_CameraOnDemandRenderer::disableAutoRenderOnStart)
        .Field("maxRendersPerFrame", &RT_CameraOnDemandRenderer::maxRendersPerFrame);
}

RT_CameraOnDemandRenderer::RT_CameraOnDemandRenderer() {
    // Room up front, so the after-update step never allocates in the steady state.
    _pendingFrames.reserve(32);
    // The list is static, so later instances find the room already there.
    if (_tempCams.capacity() < 64) _tempCams.reserve(64);
}

void RT_CameraOnDemandRenderer::Start() {
    // With the flag off, cameras keep their own state until the first request for them disables
    // them.
    if (!disableAutoRenderOnStart) return;
    for (const auto& ref : rtCameras)
        if (engine::Camera* cam = ref.Get(); Alive(cam)) cam->SetEnabled(false);
}

engine::Camera* RT_CameraOnDemandRenderer::ListedCamera(int cameraIndex) const {
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(rtCameras.size())) return nullptr;
    return rtCameras[static_cast<std::size_t>(cameraIndex)].Get();
}

std::vector<RT_CameraOnDemandRenderer::Pending>::iterator RT_CameraOnDemandRenderer::Find(std::uint64_t key) {
    return std::find_if(_pendingFrames.begin(), _pendingFrames.end(), [key](const Pending& p) { return p.cam.Key() == key; });
}

std::vector<RT_CameraOnDemandRenderer::Pending>::const_iterator RT_CameraOnDemandRenderer::Find(std::uint64_t key) const {
    return std::find_if(_pendingFrames.begin(), _pendingFrames.end(), [key](const Pending& p) { return p.cam.Key() == key; });
}

int RT_CameraOnDemandRenderer::Get_PendingFrames(const engine::Camera* cam) const {
    if (!cam) return 0;
    // The cast only serves to build a handle for its key; the camera is not changed.
    auto it = Find(engine::Ref<engine::Camera>(const_cast<engine::Camera*>(cam)).Key());
    return it == _pendingFrames.end() ? 0 : it->frames;
}

void RT_CameraOnDemandRenderer::RenderOnce(int cameraIndex) {
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(rtCameras.size())) return;
    RenderOnce(ListedCamera(cameraIndex));
}

void RT_CameraOnDemandRenderer::RenderOnce(engine::Camera* cam) {
    if (Alive(cam)) RequestRender(cam, 1);
}

void RT_CameraOnDemandRenderer::RenderForFrames(int cameraIndex, int frames) {
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(rtCameras.size())) return;
    RenderForFrames(ListedCamera(cameraIndex), frames);
}

void RT_CameraOnDemandRenderer::RenderForFrames(engine::Camera* cam, int frames) {
    if (Alive(cam)) RequestRender(cam, std::max(frames, 1));
}

void RT_CameraOnDemandRenderer::RenderAllOnce() {
    // Queued in list order. Unset entries are passed over by RenderOnce, and a camera listed twice
    // is owed two renders.
    for (const auto& ref : rtCameras) RenderOnce(ref.Get());
}

void RT_CameraOnDemandRenderer::SetAutoRender(int cameraIndex, bool autoRender) {
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(rtCameras.size())) return;
    SetAutoRender(ListedCamera(cameraIndex), autoRender);
}

void RT_CameraOnDemandRenderer::SetAutoRender(engine::Camera* cam, bool autoRender) {
    if (!Alive(cam)) return;
    cam->SetEnabled(autoRender);
    if (!autoRender) return;
    auto it = Find(engine::Ref<engine::Camera>(cam).Key());
    // Erasing from the middle keeps the others in their order of service.
    if (it != _pendingFrames.end()) _pendingFrames.erase(it);
}

void RT_CameraOnDemandRenderer::RequestRender(engine::Camera* cam, int frames) {
    // An enabled camera would also render on its own each frame. It stays off after the owed
    // renders, until SetAutoRender turns it on.
    if (cam->Enabled()) cam->SetEnabled(false);
    engine::Ref<engine::Camera> ref(cam);
    auto it = Find(ref.Key());
    // Requests add up in place: 2 owed plus 3 more makes 5, without losing the camera's turn.
    if (it != _pendingFrames.end()) it->frames += frames;
    else _pendingFrames.push_back({ref, frames});
}

void RT_CameraOnDemandRenderer::LateUpdate() {
    if (_pendingFrames.empty()) return;

    // A snapshot, so the walk below may change the table.
    _tempCams.clear();
    for (const Pending& p : _pendingFrames) _tempCams.push_back(p.cam);

    int rendered = 0;
    // With a limit of 1, camera A owed 2 and camera B owed 1, the frames go A, A, B. A limit of 0
    // or less renders nothing and keeps the queue.
    for (std::size_t i = 0; i < _tempCams.size() && rendered < maxRendersPerFrame; ++i) {
        // Looked up again by key, because each erase shifts the entries behind it and a position
        // from the snapshot would no longer match.
        auto it = Find(_tempCams[i].Key());
        if (it == _pendingFrames.end()) continue;
        engine::Camera* cam = it->cam.Get();
        // Dropped without counting, so the next owed camera still renders this frame.
        if (!Alive(cam) || it->frames <= 0) {
            _pendingFrames.erase(it);
            continue;
        }
        // The debt is paid before Render, so the iterator is not used again if rendering leads to
        // a change in the table.
        if (it->frames == 1) _pendingFrames.erase(it);
        else --it->frames;
        cam->Render();
        ++rendered;
    }
}
