#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "desktop/RgbImage.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace desktoptest {

inline constexpr int kPreviewLayer = 9;
inline constexpr int kHiddenLayer = 8;

// A small restaurant-like scene: three coloured boxes under a camera and a
// directional light, a box on a layer the camera does not see, a preview camera
// filming a sphere into a render texture, and a HUD canvas (reference 720 x 1280)
// with labels, fills, a clipped view and the preview.
struct Fixture {
    engine::Camera* main = nullptr;
    engine::Camera* preview = nullptr;
    engine::RenderTexture* previewTexture = nullptr;
    engine::ShapeRenderer* red = nullptr;
    engine::ShapeRenderer* green = nullptr;
    engine::ShapeRenderer* blue = nullptr;
    engine::ShapeRenderer* hidden = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* hint = nullptr;
    engine::Text* rich = nullptr;
    engine::Image* halfFill = nullptr;
    engine::Image* quarterDial = nullptr;
    engine::Image* faded = nullptr;
    engine::RectTransform* clipView = nullptr;
    engine::Image* overflowing = nullptr;
    engine::RawImage* previewImage = nullptr;
};

inline const engine::Color kBackground{0.1f, 0.1f, 0.2f, 1.0f};

Fixture BuildFixture(engine::Scene& scene);

// A UI element's box in picture pixels: x from the left, y from the top.
struct PixelRect {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};
PixelRect ScreenRectOf(const engine::RectTransform& rt, int screenHeight);
// A world point's pixel in the picture, through the camera.
glm::ivec2 PixelOf(const engine::Camera& cam, const glm::vec3& world, int screenHeight);

// Pixels of the rectangle differing from `bg` by more than `tolerance` in some channel.
int CountDiffering(const desktop::RgbImage& img, const PixelRect& r, const engine::Color& bg, int tolerance = 24);
// Pixels of the rectangle for which `pred(r, g, b)` holds.
template <class Pred>
int CountWhere(const desktop::RgbImage& img, const PixelRect& r, Pred pred) {
    int n = 0;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, img.height); ++y)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, img.width); ++x) {
            const auto p = img.At(x, y);
            if (pred(p[0], p[1], p[2])) ++n;
        }
    return n;
}
std::array<int, 3> Expected(const engine::Color& c);
// A surface of colour `c` in full light (ambient plus sun 1), as the shader's shoulder shows it.
engine::Color FullyLit(const engine::Color& c);
std::string ArtifactPath(const std::string& name);

}  // namespace desktoptest
