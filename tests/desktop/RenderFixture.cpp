/*
 * Builds one deterministic scene that the rendering tests share, and the helpers that turn its
 * objects into picture pixels and expected colours. BuildFixture fills a Scene and hands back raw
 * pointers to what it made, so a test can alter an object before drawing a frame. After the frame,
 * ScreenRectOf and PixelOf say where to look in the picture, while Expected, FullyLit and
 * CountDiffering say which colours should be there. Picture rows count down from the top but
 * engine screen coordinates count up from the bottom, so both locators need the height of the
 * picture being examined.
 */
#include "tests/desktop/RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "desktop/gl/ShapePass.h"
#include "engine/core/AssetDb.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace desktoptest {

using namespace engine;

namespace {
// Top-left placement in the 720 x 1280 reference canvas.
RectTransform* Place(Scene& scene, const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt->SetPivot({0.0f, 1.0f});
    rt->SetSizeDelta({w, h});
    // Anchor and pivot both sit at the parent's top-left corner, where UI y points up; negating y
    // lets callers give distances downwards, so y = 40 puts the top edge 40 units below the
    // parent's top.
    rt->SetAnchoredPosition({x, -y});
    return rt;
}

ShapeRenderer* AddShape(Scene& scene, const std::string& name, ShapeKind kind, const glm::vec3& at, const Color& color,
                        int layer = 0) {
    GameObject* o = scene.CreateObject(name);
    o->layer = layer;
    o->transform().SetPosition(at);
    auto* s = o->AddComponent<ShapeRenderer>();
    s->shape = kind;
    s->color = color;
    return s;
}

Text* AddText(Scene& scene, Transform* canvas, const std::string& name, const std::string& text, float x, float y, float w,
              float h, int size, const Color& color) {
    RectTransform* rt = Place(scene, name, canvas, x, y, w, h);
    auto* t = rt->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAnchor::MiddleLeft;
    return t;
}
}  // namespace

// The returned pointers refer to objects created in `scene`, so they must not be used after it is
// gone.
Fixture BuildFixture(Scene& scene) {
    Fixture f;
    GetScreen(scene) = {720, 1280};
    RenderSettings& settings = GetRenderSettings(scene);
    settings.ambientLight = {0.5f, 0.5f, 0.5f, 1.0f};
    settings.fog = false;

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.0f, 6.0f, -8.0f});
    cam->transform().LookAt({0.0f, 2.0f, 0.0f});
    f.main = cam->AddComponent<Camera>();
    f.main->clearFlags = CameraClearFlags::SolidColor;
    f.main->backgroundColor = kBackground;
    // Without these two bits cleared, the main camera would also consider the hidden box, which
    // stands within its view, and the preview ball.
    f.main->ClearLayerBit(kHiddenLayer);
    f.main->ClearLayerBit(kPreviewLayer);

    // Straight down: top faces get ambient + light = 1, upright faces ambient only.
    GameObject* sun = scene.CreateObject("Sun");
    // The light looks along the vertical, so the up hint is Z; a Y hint would be parallel to the
    // view direction and leave the roll undefined.
    sun->transform().LookAt(sun->transform().Position() + glm::vec3(0.0f, -1.0f, 0.0f), {0.0f, 0.0f, 1.0f});
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.5f;

    f.red = AddShape(scene, "RedBox", ShapeKind::Box, {-2.5f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    f.green = AddShape(scene, "GreenBox", ShapeKind::Box, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    f.blue = AddShape(scene, "BlueBox", ShapeKind::Box, {2.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    // Centred between the red and green boxes, so a camera that wrongly drew this layer would show
    // yellow in plain sight.
    f.hidden = AddShape(scene, "HiddenBox", ShapeKind::Box, {-1.25f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, kHiddenLayer);

    // The preview films a magenta ball far from the restaurant.
    AddShape(scene, "PreviewBall", ShapeKind::Sphere, {100.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 1.0f}, kPreviewLayer);
    f.previewTexture = scene.Assets().Create<RenderTexture>("PreviewTexture");
    f.previewTexture->width = 64;
    f.previewTexture->height = 64;
    GameObject* pcam = scene.CreateObject("PreviewCamera");
    pcam->transform().SetPosition({100.0f, 0.0f, -3.0f});
    f.preview = pcam->AddComponent<Camera>();
    // Sees the preview layer alone, so boxes added on other layers never reach the preview
    // texture.
    f.preview->cullingMask = Camera::LayerBit(kPreviewLayer);
    f.preview->clearFlags = CameraClearFlags::SolidColor;
    f.preview->backgroundColor = Color::Clear();
    f.preview->targetTexture = f.previewTexture;

    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {720.0f, 1280.0f};
    canvas->matchWidthOrHeight = 0.5f;
    Transform* ct = &canvasObject->transform();

    f.coins = AddText(scene, ct, "Coins", "12.5K", 40, 40, 300, 90, 64, Color::White());
    f.hint = AddText(scene, ct, "Hint", "테이블을 구입하세요", 40, 150, 640, 70, 44, Color::White());
    // The tag overrides the label's own colour for the first word only; the rest falls back to the
    // green set here.
    f.rich = AddText(scene, ct, "Rich", "<color=#FF0000>RED</color> GREEN", 40, 240, 640, 70, 48, {0.0f, 1.0f, 0.0f, 1.0f});

    f.halfFill = Place(scene, "HalfFill", ct, 40, 330, 200, 100)->gameObject().AddComponent<Image>();
    f.halfFill->type = ImageType::Filled;
    f.halfFill->fillMethod = FillMethod::Horizontal;
    // Half of the 200 unit width is painted, leaving the other 100 units showing the background.
    f.halfFill->fillAmount = 0.5f;

    auto* dot = scene.Assets().Create<Sprite>("Dot");
    dot->shape = SpriteShape::Circle;
    f.quarterDial = Place(scene, "QuarterDial", ct, 300, 330, 100, 100)->gameObject().AddComponent<Image>();
    f.quarterDial->sprite = dot;
    f.quarterDial->type = ImageType::Filled;
    f.quarterDial->fillMethod = FillMethod::Radial360;
    f.quarterDial->fillOrigin = 2;  // top
    f.quarterDial->fillClockwise = true;
    // A quarter turn clockwise from the top covers the upper right quadrant of the disc.
    f.quarterDial->fillAmount = 0.25f;

    f.faded = Place(scene, "Faded", ct, 460, 330, 100, 100)->gameObject().AddComponent<Image>();
    f.faded->color = {1.0f, 1.0f, 1.0f, 0.5f};

    f.clipView = Place(scene, "ClipView", ct, 40, 460, 200, 100);
    f.clipView->gameObject().AddComponent<RectMask2D>();
    // Offsets are relative to the 200 x 100 clip view: the image spans -100 to 300 across and -100
    // to 200 down, so it sticks out by 100 units on every side and the mask has something to cut
    // on each edge.
    RectTransform* big = Place(scene, "Overflowing", &f.clipView->transform(), -100, -100, 400, 300);
    f.overflowing = big->gameObject().AddComponent<Image>();
    f.overflowing->color = {1.0f, 0.0f, 0.0f, 1.0f};

    f.previewImage = Place(scene, "Preview", ct, 500, 460, 150, 150)->gameObject().AddComponent<RawImage>();
    f.previewImage->SetTexture(f.previewTexture);
    return f;
}

PixelRect ScreenRectOf(const RectTransform& rt, int screenHeight) {
    const Canvas* canvas = rt.GetCanvas();
    const Camera* cam = canvas ? canvas->EventCamera() : nullptr;
    const auto c = rt.WorldCorners();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& w : c) {
        // With no event camera the corners are taken as screen pixels already.
        const glm::vec3 s = cam ? cam->WorldToScreenPoint(w) : w;
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    // Flipping y swaps the extremes, so the highest corner gives the first row. Rounding goes
    // outwards to keep partly covered pixels: at height 1280, corners from y 1150 to 1240 give
    // rows 40 to 130, the end being exclusive.
    return {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(screenHeight - hi.y)),
            static_cast<int>(std::ceil(hi.x)), static_cast<int>(std::ceil(screenHeight - lo.y))};
}

glm::ivec2 PixelOf(const Camera& cam, const glm::vec3& world, int screenHeight) {
    const glm::vec3 s = cam.WorldToScreenPoint(world);
    // The result is not clamped to the picture, so the point has to be in view before the pixel is
    // read.
    return {static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(screenHeight - s.y))};
}

int CountDiffering(const desktop::RgbImage& img, const PixelRect& r, const Color& bg, int tolerance) {
    const auto e = Expected(bg);
    return CountWhere(img, r, [&](int cr, int cg, int cb) {
        // A difference equal to the tolerance still counts as background, and alpha plays no part.
        return std::abs(cr - e[0]) > tolerance || std::abs(cg - e[1]) > tolerance || std::abs(cb - e[2]) > tolerance;
    });
}

std::array<int, 3> Expected(const Color& c) {
    // Clamps before scaling, then rounds halves up: 0.5 becomes 127.5 and so 128, and 1.2 becomes
    // 255.
    const auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b)};
}

std::string ArtifactPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(BURGER_ARTIFACT_DIR) / "desktop";
    // Does nothing when the directory already exists, and throws if it cannot be made.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

engine::Color FullyLit(const engine::Color& c) {
    // Uses the shape pass's own mapping, so expectations follow it when the curve changes; alpha
    // bypasses it.
    const glm::vec3 shown = desktop::ShapePass::Shown({c.r, c.g, c.b});
    return {shown.r, shown.g, shown.b, c.a};
}

}  // namespace desktoptest
