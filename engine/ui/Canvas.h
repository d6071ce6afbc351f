#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInputs.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// How a screen-space canvas turns pixels into canvas units.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How ScaleWithScreenSize fits the reference resolution to a screen of another shape.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// The root of a UI tree. Its object carries a RectTransform (added when missing).
//
// A root canvas in screen space drives its own RectTransform every canvas update: the
// box is the target's pixel size divided by the scale factor, with the pivot at its centre.
//   Overlay: the box lies in the plane z = 0 with world units equal to screen pixels
//            (pixels from the lower-left corner), so a screen point is its own world point.
//   Camera:  the box stands `planeDistance` in front of `worldCamera`, facing it and
//            filling its view. Without a live camera it behaves as an overlay.
//   World:   nothing is driven; the box and the Transform are the scene's.
//
// Scale factor rule: ConstantPixelSize uses `scaleFactor`. ScaleWithScreenSize compares
// the target's size with `referenceResolution` on a log scale:
//   factor = 2 ^ lerp(log2(width / refWidth), log2(height / refHeight), matchWidthOrHeight)
// so match 0 keeps the reference width across the screen, 1 the reference height, and
// values between blend the two. With `screenMatchMode` Expand the factor is the smaller of
// the two ratios, so the whole reference box always fits on the screen (a portrait layout
// in a landscape window keeps every panel whole); Shrink takes the larger, so the
// reference box always fills it. World-space canvases always use 1.
//
// A Canvas below another one is a nested canvas: it is drawn in place in its root's
// tree and takes its mode and camera from the root. With `overrideSorting` it is drawn
// and hit apart from its root's tree instead, by its own sorting order among the root
// canvases of its root's kind (a HUD strip that must stay above a full-screen panel of a
// higher canvas). It keeps its root's mode, scale and space, hides with its parents and
// fades with their canvas groups; masks above it do not clip it.
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas, Component)
public:
    static void Declare(FieldList<Canvas>& f);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a screen-space camera canvas; the event camera of a world canvas
    // (the scene's main camera when none is set).
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    // Among canvases of the same kind, higher draws on top and is hit first.
    int sortingOrder = 0;
    // A nested canvas only: sort by `sortingOrder` instead of drawing in place.
    bool overrideSorting = false;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    bool IsRootCanvas() const;
    // A root, or a nested canvas drawn apart from its root's tree.
    bool SortsOnItsOwn() const { return overrideSorting || IsRootCanvas(); }
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    // The root's mode, with a camera canvas that has no live camera counted as an overlay.
    RenderMode Mode() const;
    // Mode() of a canvas known to be a root, without the walk up to find the root.
    RenderMode ModeAsRoot() const;
    // The camera that turns screen points into this canvas's space: null for an overlay.
    Camera* EventCamera() const;
    // Size in pixels of what the canvas covers (the screen, or the camera's pixel rect).
    glm::vec2 PixelSize() const;
    // Pixels per canvas unit (see the rule above); 1 for world canvases.
    float ScaleFactor() const;
    RectTransform* rectTransform() const;

    // Brings every canvas of the scene up to date now: root boxes from the screen and
    // cameras, rect transforms written, layouts rebuilt, button tints. The same runs
    // every frame after LateUpdate and before pointer events are routed.
    static void ForceUpdateCanvases(Scene& scene);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // For CanvasSystem.
    void UpdateRootTransform();
    // Whether a layout now could change anything: something it reads changed since the
    // last one, or the last one still moved boxes (a second pass may move them again).
    bool LayoutMayChange() const;
    // After a layout that began at hierarchy version `versionBefore`.
    void LayoutDone(std::uint64_t versionBefore);
    void MarkLayoutStale() { layoutStale_ = true; }

private:
    // The root canvas and the rect transform, looked up again only after the shape of
    // some tree changed (Transform::StructureStamp): the canvas update asks every canvas
    // every frame.
    mutable std::uint64_t rootStamp_ = 0;
    mutable Ref<Canvas> rootCanvas_;
    mutable std::uint64_t rectStamp_ = 0;
    mutable Ref<RectTransform> rect_;

    LayoutInputs layoutInputs_;
    std::uint64_t layoutVersion_ = 0;
    bool layoutStale_ = true;
};

}  // namespace engine
