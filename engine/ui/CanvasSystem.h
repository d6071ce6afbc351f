#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

class Canvas;
class Selectable;
class ScrollRect;

// The scene's UI bookkeeping: the enabled canvases, selectables and scroll views
// (kept by their enable and disable callbacks), and the canvas update that runs after
// LateUpdate every frame and before pointer events are routed. One update:
//   1. root canvases take their box from the screen or their camera;
//   2. every rect transform below them writes its Transform;
//   3. every active layout is rebuilt (horizontal, then vertical);
//   4. scroll views clamp, glide and report their positions;
//   5. selectables tint their target graphics.
// Steps 2 and 3 are skipped for a canvas when they would change nothing: its hierarchy
// version (Transform::HierarchyVersion) and the fields its layout read (LayoutInputs)
// are as after its last pass, and that pass moved no box. The results are the same as
// running them every time; hidden panels cost nothing.
class CanvasSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::LateUpdate;
    explicit CanvasSystem(Scene& scene);

    // The frame's update: scroll views also glide by the frame's unscaled time.
    void Step(Scene& scene) override;
    // An extra update within a frame (forced, or before routing pointer events): no glide.
    void UpdateCanvases() { Update(0.0f); }

    // Active, enabled root canvases, bottom first: world-space ones, then camera ones (by
    // camera depth), then overlays; within a kind by sorting order, then enabling order.
    void RootCanvasesInDrawOrder(std::vector<Canvas*>& out) const;
    // The same with the nested canvases that override sorting placed among them: the
    // order the UI is drawn and hit in.
    void SortingCanvasesInDrawOrder(std::vector<Canvas*>& out) const;

    // Off runs steps 2 and 3 on every canvas in every update, as a reference to check
    // the skipping against.
    void SetIncrementalLayout(bool on) { incrementalLayout_ = on; }
    // Layout passes run so far (one per canvas laid out), for tests and benchmarks.
    std::uint64_t LayoutPassCount() const { return layoutPasses_; }

    const TextMetrics& Metrics() const { return *metrics_; }
    // Null puts back the built-in estimate.
    void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics);

    // For the components that register themselves.
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    void AddSelectable(Selectable& s);
    void RemoveSelectable(Selectable& s);
    void AddScrollRect(ScrollRect& s);
    void RemoveScrollRect(ScrollRect& s);

private:
    void Update(float dt);
    void InDrawOrder(std::vector<Canvas*>& out, bool withNested) const;

    Scene& scene_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<ScrollRect*> scrollRects_;
    std::vector<Canvas*> rootScratch_;
    struct SortKey {
        Canvas* canvas;
        int kind;
        float depth;  // camera canvases only
    };
    mutable std::vector<SortKey> sortScratch_;
    std::shared_ptr<const TextMetrics> metrics_;
    std::uint64_t layoutPasses_ = 0;
    bool updating_ = false;
    bool incrementalLayout_ = true;
};

}  // namespace engine
