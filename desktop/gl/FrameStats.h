#pragma once

namespace desktop {

// What one frame cost the GPU side, for the benchmark and the tests.
struct FrameStats {
    int drawCalls = 0;       // every glDraw* call
    int cameraRenders = 0;   // cameras drawn (texture targets included)
    int camerasCovered = 0;  // screen cameras left out under an opaque full-screen overlay
    int shapesDrawn = 0;     // shape renderers that passed the culling mask and the frustum
    int shapesCulled = 0;    // skipped by the frustum test
    int uiItems = 0;         // UI graphics painted
    int uiVertices = 0;
    int particles = 0;       // billboards of particle systems and visual effects
    int lampSums = 0;        // times the lamps' light was summed again (LampField)
    long long triangles = 0;  // of shapes and UI, as submitted (before back-face culling)
};

}  // namespace desktop
