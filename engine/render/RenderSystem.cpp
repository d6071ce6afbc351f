/*
 * Components add and remove themselves in the lists kept here, and Step sorts a copy of the
 * cameras, renders the active ones and lets the hook end the frame. Step and on-demand calls share
 * Render, so both leave the same trace in the texture and the log.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace engine {

RenderSystem::RenderSystem(Scene& scene) : scene_(scene) {
    cameras_.reserve(16);
    renderers_.reserve(256);
    lights_.reserve(16);
    emitters_.reserve(16);
    effects_.reserve(64);
    frameQueue_.reserve(16);
}

// A repeated add neither duplicates the item nor moves it, so the list keeps the order of first
// adding.
template <class T>
static void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void RenderSystem::AddCamera(Camera& camera) { AddOnce(cameras_, &camera); }

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }
void RenderSystem::AddRenderer(ShapeRenderer& r) { AddOnce(renderers_, &r); }
void RenderSystem::RemoveRenderer(ShapeRenderer& r) { std::erase(renderers_, &r); }
void RenderSystem::AddLight(Light& l) { AddOnce(lights_, &l); }
void RenderSystem::RemoveLight(Light& l) { std::erase(lights_, &l); }
void RenderSystem::AddEmitter(ParticleSystem& p) { AddOnce(emitters_, &p); }
void RenderSystem::RemoveEmitter(ParticleSystem& p) { std::erase(emitters_, &p); }
void RenderSystem::AddEffect(VisualEffect& e) { AddOnce(effects_, &e); }
void RenderSystem::RemoveEffect(VisualEffect& e) { std::erase(effects_, &e); }

void RenderSystem::Render(Camera& camera, bool onDemand) {
    if (camera.IsDestroyed() || camera.gameObject().IsDestroyed()) return;
    RenderTexture* target = camera.targetTexture;
    const std::int64_t frame = scene_.Time().FrameCount();
    // Marked and logged before the hook runs, so renders count without a hook and a hook that
    // reads the version sees the new one.
    if (target) target->MarkRendered(frame);
    renderLog.Add({frame, Ref<Camera>(&camera), target, onDemand});
    if (hook_) hook_->RenderCamera(camera, target);
}

void RenderSystem::Step(Scene&) {
    // A snapshot: a hook may enable or disable cameras while it draws.
    frameQueue_.clear();
    // The index is stored because std::sort is not stable; it settles equal depths by list order.
    for (std::size_t i = 0; i < cameras_.size(); ++i) frameQueue_.push_back({cameras_[i], i});
    std::sort(frameQueue_.begin(), frameQueue_.end(), [](const Queued& a, const Queued& b) {
        const bool aScreen = a.camera->targetTexture == nullptr, bScreen = b.camera->targetTexture == nullptr;
        // True when a draws to a texture and b to the screen, so textures are filled before a
        // screen camera shows them.
        if (aScreen != bScreen) return bScreen;
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.order < b.order;
    });
    // Tested just before each render, since an earlier camera's hook call may have disabled this
    // one.
    for (const Queued& q : frameQueue_)
        if (q.camera->IsActiveAndEnabled()) Render(*q.camera, false);
    if (hook_) hook_->EndFrame(scene_);
}

Screen& GetScreen(Scene& scene) { return scene.System<RenderSystem>().screen; }

}  // namespace engine
