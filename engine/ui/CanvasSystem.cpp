#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

CanvasSystem::CanvasSystem(Scene& scene) : scene_(scene), metrics_(std::make_shared<TextMetrics>()) {
    canvases_.reserve(8);
    rootScratch_.reserve(8);
    sortScratch_.reserve(8);
    selectables_.reserve(64);
}

void CanvasSystem::Step(Scene&) { Update(scene_.Time().UnscaledDeltaTime()); }

void CanvasSystem::SetTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
    metrics_ = metrics ? std::move(metrics) : std::make_shared<TextMetrics>();
    // Label sizes depend on the metrics.
    for (Canvas* c : canvases_) c->MarkLayoutStale();
}

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

int KindOrder(RenderMode m) {
    switch (m) {
        case RenderMode::WorldSpace: return 0;
        case RenderMode::ScreenSpaceCamera: return 1;
        case RenderMode::ScreenSpaceOverlay: return 2;
    }
    return 2;
}
}  // namespace

void CanvasSystem::AddCanvas(Canvas& c) { AddOnce(canvases_, c); }
void CanvasSystem::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }
void CanvasSystem::AddSelectable(Selectable& s) { AddOnce(selectables_, s); }
void CanvasSystem::RemoveSelectable(Selectable& s) { std::erase(selectables_, &s); }
void CanvasSystem::AddScrollRect(ScrollRect& s) { AddOnce(scrollRects_, s); }
void CanvasSystem::RemoveScrollRect(ScrollRect& s) { std::erase(scrollRects_, &s); }

void CanvasSystem::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) const { InDrawOrder(out, false); }

void CanvasSystem::SortingCanvasesInDrawOrder(std::vector<Canvas*>& out) const { InDrawOrder(out, true); }

void CanvasSystem::InDrawOrder(std::vector<Canvas*>& out, bool withNested) const {
    // The sort keys are worked out once per canvas: each takes a walk up the hierarchy.
    sortScratch_.clear();
    for (Canvas* c : canvases_) {
        if (!c->IsActiveAndEnabled()) continue;
        // A nested canvas sorts among its root's kind.
        const Canvas* r = c->RootCanvas();
        if (r != c && !(withNested && c->overrideSorting)) continue;
        const RenderMode mode = r->ModeAsRoot();
        const float depth = mode == RenderMode::ScreenSpaceCamera ? r->worldCamera->depth : 0.0f;
        sortScratch_.push_back({c, KindOrder(mode), depth});
    }
    auto below = [](const SortKey& a, const SortKey& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    };
    // Insertion sort: stable, so equal keys keep the order the canvases were enabled in,
    // and unlike std::stable_sort it never allocates.
    for (std::size_t i = 1; i < sortScratch_.size(); ++i)
        for (std::size_t j = i; j > 0 && below(sortScratch_[j], sortScratch_[j - 1]); --j)
            std::swap(sortScratch_[j], sortScratch_[j - 1]);
    out.clear();
    for (const SortKey& k : sortScratch_) out.push_back(k.canvas);
}

void CanvasSystem::Update(float dt) {
    // A layout or scroll callback that forces an update of its own must not recurse.
    if (updating_) return;
    updating_ = true;
    RootCanvasesInDrawOrder(rootScratch_);
    for (Canvas* c : rootScratch_) {
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        c->UpdateRootTransform();
        rt->SyncSelf();
        // A layout over unchanged inputs that changed nothing last time changes nothing.
        if (incrementalLayout_ && !c->LayoutMayChange()) continue;
        ++layoutPasses_;
        const std::uint64_t before = c->transform().HierarchyVersion();
        rt->SyncTree();
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
        c->LayoutDone(before);
    }
    for (std::size_t i = 0; i < scrollRects_.size(); ++i) scrollRects_[i]->CanvasUpdate(dt);
    for (Selectable* s : selectables_) s->ApplyTint();
    updating_ = false;
}

}  // namespace engine
