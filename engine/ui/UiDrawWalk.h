#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;
class Scene;

enum class UiDrawKind { Image, RawImage, Text, Particles };

// One graphic to draw. Pointers are valid until the scene next changes (within the
// renderer's call).
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    const Graphic* graphic = nullptr;  // cast by kind: Image, RawImage, Text, UIParticleEmitter
    const Canvas* canvas = nullptr;    // the root canvas
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    const Camera* camera = nullptr;    // the canvas's camera (null for an overlay)
    // Lower-left, upper-left, upper-right, lower-right of the graphic's box.
    std::array<glm::vec3, 4> worldCorners{};
    // Bounds of the box in the root canvas's local space.
    Rect canvasRect;
    // Bounds on screen, pixels from the lower-left corner (screen-space canvases only).
    Rect screenRect;
    // The graphic's colour times its selectable tint, alpha times every canvas group
    // above it. A label's runs take their own colours through TextRun::FinalColor(color).
    Color color;
    // Set when a Mask or RectMask2D above clips the graphic: the clip in the root
    // canvas's space and on screen.
    bool clipped = false;
    Rect canvasClip;
    Rect screenClip;
    int depth = 0;  // drawing index within its canvas
};

// The walk the desktop renderer draws the UI with: every root canvas bottom first, with
// the nested canvases that override sorting among them
// (CanvasSystem::SortingCanvasesInDrawOrder), and in each the active, enabled graphics in
// tree order (a parent under its children, later siblings on top). Graphics with no
// RectTransform, with a final alpha of 0, wholly clipped away, or the hidden graphic of
// a Mask are left out.
class UiDrawWalk {
public:
    // Clears `out` and fills it; reusing one vector keeps the walk free of allocation.
    static void Collect(Scene& scene, std::vector<UiDrawItem>& out);
    // The active, enabled graphics under a canvas in drawing order, drawn or not, less
    // those of nested canvases drawn apart (raycasts use it).
    static void GraphicsInDrawOrder(const Canvas& root, std::vector<Graphic*>& out);
};

}  // namespace engine
