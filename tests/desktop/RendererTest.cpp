#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/GameWindow.h"
#include "desktop/GlRenderer.h"
#include "desktop/gl/LampField.h"
#include "desktop/ui/GlyphAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VisualEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/AssetDb.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "tests/desktop/RenderFixture.h"
#include "tests/support/ScopedEnv.h"

using namespace desktoptest;
using desktop::RgbImage;

namespace {

// An invisible offscreen window drawing `scene`, for tests that look at the renderer
// itself (counters, atlas, render textures) as well as the picture.
class Offscreen {
public:
    Offscreen(engine::Scene& scene, int width = 720, int height = 1280) : scene_(scene) {
        desktop::WindowConfig config;
        config.width = width;
        config.height = height;
        config.hidden = true;
        config.vsync = false;
        config.offscreenScreen = true;
        window_ = desktop::GameWindow::Open(config);
        if (window_) window_->Attach(scene);
    }
    ~Offscreen() { window_.reset(); }
    bool Ok() const { return window_ != nullptr; }
    RgbImage Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            window_->SyncScreen();
            scene_.Tick(1.0f / 64);
        }
        RgbImage img;
        window_->ReadScreen(img);
        return img;
    }
    desktop::GlRenderer& Renderer() { return window_->Renderer(); }

private:
    fixture::ScopedEnv video_{"SDL_VIDEODRIVER", "offscreen"};
    engine::Scene& scene_;
    std::unique_ptr<desktop::GameWindow> window_;
};

engine::ShapeRenderer* Box(engine::Scene& scene, const glm::vec3& at, const engine::Color& color) {
    auto* o = scene.CreateObject("Box");
    o->transform().SetPosition(at);
    auto* s = o->AddComponent<engine::ShapeRenderer>();
    s->color = color;
    return s;
}

bool Near(const std::array<std::uint8_t, 3>& got, const std::array<int, 3>& want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

TEST(Renderer, RenderTextureCameraFillsItsTexture) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    view.Frame();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(view.Renderer().ReadRenderTexture(*f.previewTexture, rgba));
    const auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * 64 + x) * 4]; };
    const std::uint8_t* centre = at(32, 32);
    EXPECT_GT(centre[0], 90);
    EXPECT_GT(centre[2], 90);
    EXPECT_LT(centre[1], 40);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(at(1, 1)[3], 0) << "the preview clears to transparent around the ball";
    EXPECT_EQ(f.previewTexture->Version(), 1u);
}

TEST(Renderer, RenderTextureOfAnotherSizeIsRemade) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    view.Frame();
    f.previewTexture->width = 32;
    f.previewTexture->height = 16;
    view.Frame();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(view.Renderer().ReadRenderTexture(*f.previewTexture, rgba));
    ASSERT_EQ(rgba.size(), 32u * 16u * 4u);
    const std::uint8_t* centre = &rgba[(8 * 32 + 16) * 4];
    EXPECT_GT(centre[0], 90);
    EXPECT_LT(centre[1], 40);
}

TEST(Renderer, OpaqueShapesShareOneDrawCall) {
    engine::Scene scene;
    BuildFixture(scene);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    view.Frame();
    const desktop::FrameStats few = view.Renderer().LastFrame();
    for (int i = 0; i < 60; ++i) {
        engine::ShapeRenderer* s = Box(scene, {-3.0f + 0.1f * i, 0.2f, 4.0f}, {0.8f, 0.6f, 0.2f, 1.0f});
        s->shape = static_cast<engine::ShapeKind>(i % 5);
    }
    view.Frame();
    const desktop::FrameStats many = view.Renderer().LastFrame();
    EXPECT_EQ(many.shapesDrawn, few.shapesDrawn + 60);
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_EQ(many.cameraRenders, 2);
}

// Opaque shapes are drawn in an order of their own choosing: whichever was made first,
// the nearer of two hides the farther where they overlap, and a see-through one in front
// of both tints what lies behind it.
TEST(Renderer, NearerShapesHideFartherOnesInEitherOrder) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "nearer made first" : "farther made first");
        engine::Scene scene;
        Fixture f = BuildFixture(scene);
        const glm::vec3 eye = f.main->transform().Position(), towards = f.main->transform().Forward();
        const glm::vec3 nearAt = eye + towards * 6.0f, farAt = eye + towards * 9.0f;
        const engine::Color nearColour{0.9f, 0.1f, 0.1f, 1.0f}, farColour{0.1f, 0.1f, 0.9f, 1.0f};
        const auto make = [&](bool nearer) {
            engine::ShapeRenderer* s = Box(scene, nearer ? nearAt : farAt, nearer ? nearColour : farColour);
            s->size = glm::vec3(nearer ? 1.0f : 3.0f);
        };
        make(nearFirst);
        make(!nearFirst);
        engine::ShapeRenderer* veil = Box(scene, eye + towards * 4.0f + f.main->transform().Right() * 0.2f,
                                          {1.0f, 1.0f, 1.0f, 0.5f});
        veil->size = glm::vec3(0.2f);
        Offscreen view(scene);
        ASSERT_TRUE(view.Ok());
        const RgbImage img = view.Frame();
        const glm::ivec2 centre = PixelOf(*f.main, nearAt, 1280);
        const auto red = img.At(centre.x, centre.y);
        EXPECT_TRUE(red[0] > 80 && red[1] < 40 && red[2] < 40) << "the nearer box at the centre";
        const glm::ivec2 edge = PixelOf(*f.main, farAt + f.main->transform().Up() * 1.2f, 1280);
        const auto blue = img.At(edge.x, edge.y);
        EXPECT_TRUE(blue[2] > 80 && blue[0] < 40 && blue[1] < 40) << "the farther box around it";
        const glm::ivec2 veiled = PixelOf(*f.main, veil->transform().Position(), 1280);
        const auto tinted = img.At(veiled.x, veiled.y);
        EXPECT_TRUE(tinted[0] > tinted[2] && tinted[1] > red[1] + 30 && tinted[2] > red[2] + 30)
            << "the nearer box, seen through the veil, paler: " << int(tinted[0]) << "," << int(tinted[1]) << "," << int(tinted[2]);
    }
}

TEST(Renderer, ShapesOutsideTheViewAreCulled) {
    engine::Scene scene;
    BuildFixture(scene);
    Box(scene, {0.0f, 0.0f, -30.0f}, {1.0f, 1.0f, 1.0f, 1.0f});  // behind the main camera
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    view.Frame();
    // The fixture's three boxes in the main view, its ball in the preview; the box behind is culled
    // by the main camera (the preview sees one layer only, so it never considers it).
    EXPECT_EQ(view.Renderer().LastFrame().shapesDrawn, 4);
    EXPECT_GE(view.Renderer().LastFrame().shapesCulled, 1);
}

TEST(Renderer, FogFollowsTheSceneSettings) {
    const engine::Color fogColor{0.9f, 0.6f, 0.1f, 1.0f};
    const struct {
        const char* name;
        engine::FogMode mode;
        float density, start, end;
        bool fogged;
    } cases[] = {
        {"linear, ending before the boxes", engine::FogMode::Linear, 0.0f, 0.0f, 1.0f, true},
        {"linear, starting beyond them", engine::FogMode::Linear, 0.0f, 500.0f, 600.0f, false},
        {"exponential, dense", engine::FogMode::Exponential, 5.0f, 0.0f, 0.0f, true},
        {"exponential squared, none", engine::FogMode::ExponentialSquared, 0.0f, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        Fixture f = BuildFixture(scene);
        engine::RenderSettings& s = engine::GetRenderSettings(scene);
        s.fog = true;
        s.fogColor = fogColor;
        s.fogMode = c.mode;
        s.fogDensity = c.density;
        s.fogStartDistance = c.start;
        s.fogEndDistance = c.end;
        Offscreen view(scene);
        ASSERT_TRUE(view.Ok());
        const RgbImage img = view.Frame();
        const glm::ivec2 top = PixelOf(*f.main, f.green->transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f), 1280);
        const auto want = c.fogged ? Expected(fogColor) : Expected(FullyLit(f.green->color));
        EXPECT_TRUE(Near(img.At(top.x, top.y), want, 8));
    }
}

TEST(Renderer, UiScalesFromItsReferenceResolution) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    Offscreen view(scene, 360, 640);
    ASSERT_TRUE(view.Ok());
    const RgbImage img = view.Frame(2);
    ASSERT_EQ(img.width, 360);
    EXPECT_EQ(engine::GetScreen(scene).width, 360);
    // Half the reference size: the coin label's box is half as large and its glyphs are in it.
    const PixelRect r = ScreenRectOf(*f.coins->gameObject().GetComponent<engine::RectTransform>(), 640);
    EXPECT_NEAR(r.x1 - r.x0, 150, 2);
    EXPECT_GT(CountDiffering(img, r, kBackground), (r.x1 - r.x0) * (r.y1 - r.y0) / 20);
    EXPECT_EQ(CountDiffering(img, {r.x1 + 4, r.y0, r.x1 + 100, r.y1}, kBackground), 0);
}

TEST(Renderer, HangulJoinsTheAtlasOnceAndStays) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    view.Frame(2);
    const desktop::GlyphAtlas* atlas = view.Renderer().Atlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->Has(U'테', false));
    EXPECT_TRUE(atlas->Has(U'요', false));
    EXPECT_FALSE(atlas->Has(U'닭', false));
    const int rebuilds = atlas->Rebuilds();
    view.Frame(3);
    EXPECT_EQ(atlas->Rebuilds(), rebuilds) << "known text must not rebuild the atlas every frame";
    f.hint->text = "닭고기 버거";
    view.Frame();
    EXPECT_EQ(atlas->Rebuilds(), rebuilds + 1);
    EXPECT_TRUE(atlas->Has(U'닭', false));
    // A character the font does not have draws as the fallback and never rebuilds again and again.
    f.hint->text = "🍔";
    view.Frame(2);
    EXPECT_EQ(atlas->Rebuilds(), rebuilds + 1);
}

// A world-space canvas stands in the scene: drawn where the camera sees it, hidden
// behind nearer shapes, and left out by cameras that do not see its layer.
TEST(Renderer, WorldSpaceCanvasIsPartOfTheScene) {
    const struct {
        const char* name;
        bool boxInFront;
        bool hiddenLayer;
        bool visible;
    } cases[] = {{"in the open", false, false, true},
                 {"behind a box", true, false, false},
                 {"on a layer the camera skips", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        Fixture f = BuildFixture(scene);
        // A 100 x 100 unit label plate, 0.01 world units per unit, above the green box.
        auto* plate = scene.CreateObject("Plate");
        plate->layer = c.hiddenLayer ? kHiddenLayer : 0;
        plate->AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
        auto* canvas = plate->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        plate->transform().SetPosition({0.0f, 2.5f, 0.0f});
        plate->transform().SetLocalScale(glm::vec3(0.01f));
        plate->transform().LookAt(plate->transform().Position() + f.main->transform().Forward());
        auto* fill = scene.CreateObject("Fill", &plate->transform());
        auto* rt = fill->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        fill->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 0.0f, 1.0f};
        if (c.boxInFront) Box(scene, {0.0f, 3.5f, -3.0f}, {0.2f, 0.2f, 0.2f, 1.0f})->size = glm::vec3(2.5f);
        Offscreen view(scene);
        ASSERT_TRUE(view.Ok());
        const RgbImage img = view.Frame(2);
        const glm::ivec2 p = PixelOf(*f.main, plate->transform().Position(), 1280);
        const bool yellow = Near(img.At(p.x, p.y), {255, 255, 0}, 12);
        EXPECT_EQ(yellow, c.visible);
    }
}

TEST(Renderer, CameraCanvasIsDrawnByItsCamera) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    auto* o = scene.CreateObject("CameraCanvas");
    o->AddComponent<engine::RectTransform>();
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Ref<engine::Camera>(f.main);
    canvas->planeDistance = 5.0f;
    auto* child = scene.CreateObject("Corner", &o->transform());
    auto* rt = child->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetSizeDelta({100.0f, 100.0f});
    child->AddComponent<engine::Image>()->color = {0.0f, 1.0f, 1.0f, 1.0f};
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    const RgbImage img = view.Frame(2);
    // The lower-left corner of the screen, 100 units square.
    EXPECT_TRUE(Near(img.At(50, 1280 - 50), {0, 255, 255}, 8));
    EXPECT_TRUE(Near(img.At(150, 1280 - 50), Expected(kBackground), 4));
}

TEST(Renderer, NoCameraStillDrawsTheOverlay) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    f.main->SetEnabled(false);
    f.preview->SetEnabled(false);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    const RgbImage img = view.Frame(2);
    EXPECT_TRUE(Near(img.At(360, 1200), {0, 0, 0}, 0)) << "cleared, not last frame's leftovers";
    const PixelRect r = ScreenRectOf(*f.coins->gameObject().GetComponent<engine::RectTransform>(), 1280);
    EXPECT_GT(CountDiffering(img, r, engine::Color::Black()), 100);
}

// A HUD element `size` units square with its lower-left corner at `at` (screen pixels
// at the fixture's 720 x 1280 reference).
engine::GameObject* HudBox(engine::Scene& scene, const glm::vec2& at, float size) {
    engine::GameObject* canvas = scene.Find("Canvas");
    auto* o = scene.CreateObject("HudBox", &canvas->transform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetSizeDelta({size, size});
    rt->SetAnchoredPosition(at);
    return o;
}

// Row 0 of a Texture2D is its bottom row, and a render texture's picture is upright:
// pictures must not come out mirrored or upside down.
TEST(Renderer, TexturesShowUpright) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    // Left column red, right blue; bottom row dark, top row bright.
    auto* tex = scene.Assets().Create<engine::Texture2D>("Quarters");
    tex->Resize(2, 2);
    tex->SetPixel(0, 0, {0.5f, 0.0f, 0.0f, 1.0f});
    tex->SetPixel(1, 0, {0.0f, 0.0f, 0.5f, 1.0f});
    tex->SetPixel(0, 1, {1.0f, 0.0f, 0.0f, 1.0f});
    tex->SetPixel(1, 1, {0.0f, 0.0f, 1.0f, 1.0f});
    auto* sprite = scene.Assets().Create<engine::Sprite>("QuartersSprite");
    sprite->texture = tex;
    HudBox(scene, {20.0f, 20.0f}, 200.0f)->AddComponent<engine::RawImage>()->SetTexture(tex);
    HudBox(scene, {260.0f, 20.0f}, 200.0f)->AddComponent<engine::Image>()->sprite = sprite;
    // The preview ball, moved to the top of its camera's view.
    scene.Find("PreviewBall")->transform().SetPosition({100.0f, 1.0f, 0.0f});
    HudBox(scene, {500.0f, 20.0f}, 200.0f)->AddComponent<engine::RawImage>()->SetTexture(f.previewTexture);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    const RgbImage img = view.Frame(2);
    const int top = 1280 - 20 - 160, bottom = 1280 - 20 - 40;  // picture rows inside the boxes
    for (int x0 : {20, 260}) {
        SCOPED_TRACE(x0);
        // Texels are blended between their centres; sample near the corners.
        EXPECT_TRUE(Near(img.At(x0 + 20, top), {255, 0, 0}, 40));
        EXPECT_TRUE(Near(img.At(x0 + 180, top), {0, 0, 255}, 40));
        EXPECT_TRUE(Near(img.At(x0 + 20, bottom), {128, 0, 0}, 40));
        EXPECT_TRUE(Near(img.At(x0 + 180, bottom), {0, 0, 128}, 40));
    }
    const auto magentaish = [](const std::array<std::uint8_t, 3>& p) { return p[0] > 90 && p[2] > 90 && p[1] < 40; };
    int upper = 0, lower = 0;
    for (int y = 1280 - 220; y < 1280 - 20; ++y) (y < 1280 - 120 ? upper : lower) += magentaish(img.At(600, y));
    EXPECT_GT(upper, 10);
    EXPECT_EQ(lower, 0);
}

TEST(Renderer, ChangedTexturePixelsAreUploadedAgain) {
    engine::Scene scene;
    BuildFixture(scene);
    auto* tex = scene.Assets().Create<engine::Texture2D>("Flag");
    tex->color = {1.0f, 0.0f, 0.0f, 1.0f};
    HudBox(scene, {20.0f, 20.0f}, 100.0f)->AddComponent<engine::RawImage>()->SetTexture(tex);
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    EXPECT_TRUE(Near(view.Frame().At(70, 1210), {255, 0, 0}, 4));
    tex->SetPixel(0, 0, {0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Near(view.Frame().At(70, 1210), {0, 255, 0}, 4));
}

TEST(Renderer, UiParticlesAreDrawnWhileTheyLive) {
    engine::Scene scene;
    BuildFixture(scene);
    auto* emitter = HudBox(scene, {300.0f, 100.0f}, 10.0f)->AddComponent<engine::UIParticleEmitter>();
    emitter->color = {1.0f, 1.0f, 0.0f, 1.0f};
    emitter->rate = 200.0f;
    emitter->duration = 0.1f;
    emitter->lifetime = 0.5f;
    emitter->startSpeed = 100.0f;
    emitter->startSize = 12.0f;
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    const PixelRect around{205, 1280 - 205 - 200, 405, 1280 - 205 + 200};
    const auto yellow = [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; };
    EXPECT_EQ(CountWhere(view.Frame(), around, yellow), 0);
    emitter->Play();
    EXPECT_GT(CountWhere(view.Frame(4), around, yellow), 50);
    EXPECT_EQ(CountWhere(view.Frame(64), around, yellow), 0) << "every particle has faded out";
}

}  // namespace

namespace {

// A grey floor seen from above under a dim ambient light and no sun, with one lamp
// 3 units over the floor at the origin.
struct LampScene {
    engine::Scene scene;
    engine::Camera* cam = nullptr;
    engine::Light* lamp = nullptr;
    explicit LampScene(engine::LightType type) {
        engine::GetScreen(scene) = {720, 1280};
        engine::GetRenderSettings(scene).ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
        engine::GameObject* c = scene.CreateObject("Main Camera");
        c->transform().SetPosition({0.0f, 20.0f, -0.01f});
        c->transform().LookAt({0.0f, 0.0f, 0.0f});
        cam = c->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        engine::ShapeRenderer* floor = Box(scene, {0.0f, -0.05f, 0.0f}, {0.6f, 0.6f, 0.6f, 1.0f});
        floor->size = {40.0f, 0.1f, 40.0f};
        engine::GameObject* l = scene.CreateObject("Lamp");
        l->transform().SetPosition({0.0f, 3.0f, 0.0f});
        l->transform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        lamp = l->AddComponent<engine::Light>();
        lamp->type = type;
        lamp->range = 6.0f;
        lamp->spotAngle = 60.0f;
        lamp->color = {1.0f, 0.8f, 0.5f, 1.0f};
    }
    int Brightness(const RgbImage& img, const glm::vec3& floorPoint) const {
        const glm::ivec2 p = PixelOf(*cam, floorPoint, 1280);
        const auto px = img.At(p.x, p.y);
        return px[0] + px[1] + px[2];
    }
};

}  // namespace

// Point and spot lamps light the floor under them, fade with distance and stop at their
// range; a spot lights only its cone. The floor away from them keeps the ambient level.
TEST(Renderer, LampsLightTheFloorWithinTheirReach) {
    const struct {
        const char* name;
        engine::LightType type;
        float lit;    // floor distance from under the lamp that its light reaches
        float unlit;  // beyond its reach (range for a point, the cone for a spot)
    } cases[] = {{"point", engine::LightType::Point, 2.0f, 6.5f}, {"spot", engine::LightType::Spot, 1.0f, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LampScene s(c.type);
        Offscreen view(s.scene);
        ASSERT_TRUE(view.Ok());
        const RgbImage img = view.Frame();
        const int ambient = 3 * std::lround(0.6f * 0.1f * 255.0f);
        const int under = s.Brightness(img, {0.0f, 0.0f, 0.0f});
        const int near = s.Brightness(img, {c.lit, 0.0f, 0.0f});
        const int beyond = s.Brightness(img, {c.unlit, 0.0f, 0.0f});
        EXPECT_GT(under, ambient + 120) << "bright under the lamp";
        EXPECT_GT(under, near);
        EXPECT_GT(near, ambient + 30) << "still lit nearby";
        EXPECT_NEAR(beyond, ambient, 6) << "no light beyond its reach";
        // The lamp's warm colour: more red than blue where it shines.
        const glm::ivec2 p = PixelOf(*s.cam, {0.0f, 0.0f, 0.0f}, 1280);
        EXPECT_GT(img.At(p.x, p.y)[0], img.At(p.x, p.y)[2] + 40);
    }
}

// A disabled lamp, or one whose colour the day has turned to black, lights nothing.
TEST(Renderer, LampsOffOrBlackLightNothing) {
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "black");
        LampScene s(engine::LightType::Point);
        if (disable) s.lamp->SetEnabled(false);
        else s.lamp->color = engine::Color::Black();
        Offscreen view(s.scene);
        ASSERT_TRUE(view.Ok());
        EXPECT_NEAR(s.Brightness(view.Frame(), {0.0f, 0.0f, 0.0f}), 3 * std::lround(0.6f * 0.1f * 255.0f), 6);
    }
}

// The day fading every lamp alike dims the pools at once without summing the lamps
// again; a lamp that changes unlike the others is summed again within a few frames, and
// its new colour shows.
TEST(Renderer, LampsFollowTheirColoursAsTheDayTurns) {
    LampScene s(engine::LightType::Point);
    Offscreen view(s.scene);
    ASSERT_TRUE(view.Ok());
    const int ambient = 3 * std::lround(0.6f * 0.1f * 255.0f);
    const int full = s.Brightness(view.Frame(), {0.0f, 0.0f, 0.0f});
    ASSERT_GT(full, ambient + 120);

    s.lamp->color = {0.5f, 0.4f, 0.25f, 1.0f};  // half of its colour
    const int half = s.Brightness(view.Frame(), {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(half - ambient, (full - ambient) / 2, 8);
    EXPECT_EQ(view.Renderer().LastFrame().lampSums, 0) << "a fade alike costs no new sum";

    s.lamp->color = {0.2f, 0.4f, 1.0f, 1.0f};  // another hue
    const RgbImage img = view.Frame(desktop::LampField::kColourFrames + 1);
    const glm::ivec2 p = PixelOf(*s.cam, {0.0f, 0.0f, 0.0f}, 1280);
    EXPECT_GT(img.At(p.x, p.y)[2], img.At(p.x, p.y)[0] + 40) << "the lamp's new colour";
}

// However bright the light, a lit colour keeps its hue and never clips a channel.
TEST(Renderer, BrightLightKeepsTheHueOffWhite) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    engine::GetRenderSettings(scene).ambientLight = {1.2f, 1.2f, 1.2f, 1.0f};
    f.red->color = {1.0f, 0.5f, 0.2f, 1.0f};
    f.green->color = engine::Color::White();
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    const RgbImage img = view.Frame();
    const auto at = [&](engine::ShapeRenderer* s) {
        const glm::ivec2 p = PixelOf(*f.main, s->transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f), 1280);
        return img.At(p.x, p.y);
    };
    const auto orange = at(f.red), white = at(f.green);
    EXPECT_LE(orange[0], 248);
    EXPECT_NEAR(orange[1] / double(orange[0]), 0.5, 0.02);
    EXPECT_NEAR(orange[2] / double(orange[0]), 0.2, 0.02);
    EXPECT_LE(white[0], 248);
    EXPECT_GT(white[0], 235);
}

// A preview camera lights what it films the same way whatever the scene's light: a
// dark night leaves the panel's picture readable.
TEST(Renderer, PreviewsAreLitTheSameAtNight) {
    std::array<std::uint8_t, 4> seen[2]{};
    for (int night = 0; night < 2; ++night) {
        engine::Scene scene;
        Fixture f = BuildFixture(scene);
        if (night) {
            engine::GetRenderSettings(scene).ambientLight = {0.02f, 0.02f, 0.05f, 1.0f};
            for (engine::Light* l : scene.FindObjectsOfType<engine::Light>()) l->intensity = 0.0f;
        }
        Offscreen view(scene);
        ASSERT_TRUE(view.Ok());
        view.Frame();
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(view.Renderer().ReadRenderTexture(*f.previewTexture, rgba));
        std::copy_n(&rgba[(32 * 64 + 32) * 4], 4, seen[night].begin());
    }
    for (int c = 0; c < 4; ++c) EXPECT_EQ(seen[0][c], seen[1][c]) << "channel " << c;
    EXPECT_GT(seen[1][0], 150);
}

// Particle systems and one-shot effects are drawn as dots of their colour around where
// they play, only while they play.
TEST(Renderer, ParticlesAndEffectsAreDrawnWhileTheyPlay) {
    engine::Scene scene;
    Fixture f = BuildFixture(scene);
    const glm::vec3 spot{-1.0f, 2.5f, -2.0f};  // in front of the boxes, in view
    engine::GameObject* po = scene.CreateObject("Sparks");
    po->transform().SetPosition(spot);
    auto* ps = po->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 200.0f;
    ps->startLifetime = 1.0f;
    ps->startSpeed = 0.8f;
    ps->startSize = 0.15f;
    ps->startColor = {0.0f, 1.0f, 1.0f, 1.0f};
    ps->Stop();  // it played on being added
    engine::GameObject* fo = scene.CreateObject("Puff");
    fo->transform().SetPosition(spot + glm::vec3(2.0f, 0.0f, 0.0f));
    auto* fx = fo->AddComponent<engine::VisualEffect>();
    fx->duration = 0.5f;
    fx->count = 20;
    fx->size = 0.2f;
    fx->speed = 1.0f;
    fx->color = {1.0f, 0.0f, 1.0f, 1.0f};
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());

    const auto countNear = [&](const RgbImage& img, const glm::vec3& at, auto pred) {
        const glm::ivec2 p = PixelOf(*f.main, at, 1280);
        return CountWhere(img, {p.x - 70, p.y - 70, p.x + 70, p.y + 70}, pred);
    };
    const auto cyan = [](int r, int g, int b) { return r < 80 && g > 150 && b > 150; };
    const auto magenta = [](int r, int g, int b) { return r > 150 && g < 80 && b > 150; };

    RgbImage img = view.Frame();
    EXPECT_EQ(view.Renderer().LastFrame().particles, 0) << "nothing plays yet";
    EXPECT_EQ(countNear(img, spot, cyan), 0);

    ps->Play();
    fx->Play();
    img = view.Frame(16);  // a quarter of a second
    EXPECT_GT(view.Renderer().LastFrame().particles, 20);
    EXPECT_GT(countNear(img, spot, cyan), 30) << "the system's particles around it";
    EXPECT_GT(countNear(img, fx->transform().Position(), magenta), 30) << "the effect's burst";

    ps->Stop();
    img = view.Frame(32);  // the effect's half second is over too
    EXPECT_EQ(view.Renderer().LastFrame().particles, 0);
    EXPECT_EQ(countNear(img, spot, cyan), 0);
    EXPECT_EQ(countNear(img, fx->transform().Position(), magenta), 0);
}

// A white label over a white panel cannot be read; its outline rings every glyph dark.
TEST(Renderer, AnOutlinedLabelIsRingedInItsEffectColour) {
    int dark[2] = {0, 0};
    for (int outlined = 0; outlined < 2; ++outlined) {
        engine::Scene scene;
        Fixture f = BuildFixture(scene);
        engine::Transform* canvas = &f.coins->transform().Parent()->gameObject().transform();
        auto* back = scene.CreateObject("White", canvas)->AddComponent<engine::RectTransform>();
        back->SetSizeDelta({720.0f, 1280.0f});
        back->gameObject().AddComponent<engine::Image>()->color = engine::Color::White();
        back->transform().SetSiblingIndex(0);
        auto* label = scene.CreateObject("Label", canvas)->AddComponent<engine::RectTransform>();
        label->SetSizeDelta({400.0f, 100.0f});
        auto* text = label->gameObject().AddComponent<engine::Text>();
        text->text = "Buy a Table";
        text->fontSize = 48;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = engine::Color::White();
        if (outlined) {
            auto* o = label->gameObject().AddComponent<engine::Outline>();
            o->effectColor = engine::Color::Black();
            o->effectDistance = {2.0f, -2.0f};
        }
        Offscreen view(scene);
        ASSERT_TRUE(view.Ok());
        const RgbImage img = view.Frame();
        dark[outlined] = CountWhere(img, ScreenRectOf(*label, 1280), [](int r, int g, int b) { return r + g + b < 200; });
    }
    EXPECT_EQ(dark[0], 0) << "white on white shows nothing";
    EXPECT_GT(dark[1], 400) << "the ring around the glyphs";
}

// A panel's layers paint in their order whatever each needs: an opaque box over a
// see-through one over an opaque one, and a label over the top box, each shows where it
// lies on top.
TEST(Renderer, PanelLayersPaintInTheirOrder) {
    engine::Scene scene;
    engine::GetScreen(scene) = {720, 1280};
    scene.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Black();
    auto* root = scene.CreateObject("Canvas")->AddComponent<engine::Canvas>();
    const auto box = [&](const char* name, glm::vec2 at, glm::vec2 size, engine::Color color) {
        auto* rt = scene.CreateObject(name, &root->transform())->AddComponent<engine::RectTransform>();
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        rt->gameObject().AddComponent<engine::Image>()->color = color;
        return rt;
    };
    box("Red", {-100.0f, 0.0f}, {300.0f, 300.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    box("Veil", {0.0f, 0.0f}, {300.0f, 300.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
    engine::RectTransform* blue = box("Blue", {100.0f, 0.0f}, {300.0f, 300.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    auto* label = scene.CreateObject("Label", &blue->transform())->AddComponent<engine::RectTransform>();
    label->SetSizeDelta({300.0f, 300.0f});
    auto* text = label->gameObject().AddComponent<engine::Text>();
    text->text = "MMMM";
    text->fontSize = 80;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = {0.0f, 1.0f, 0.0f, 1.0f};
    Offscreen view(scene);
    ASSERT_TRUE(view.Ok());
    const RgbImage img = view.Frame();
    // Screen centre (360, 640): red from 110, the veil from 210, blue from 310 to 560.
    const struct {
        const char* where;
        int x;
        std::array<int, 3> want;
    } cases[] = {{"red alone", 160, {255, 0, 0}}, {"veil over red", 260, {255, 128, 128}}, {"blue over the veil", 320, {0, 0, 255}},
                 {"blue alone", 540, {0, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_TRUE(Near(img.At(c.x, 500), c.want, 3)) << int(img.At(c.x, 500)[0]) << "," << int(img.At(c.x, 500)[1]) << ","
                                                     << int(img.At(c.x, 500)[2]);
    }
    const auto green = [](int r, int g, int b) { return g > 200 && r < 60 && b < 60; };
    EXPECT_GT(CountWhere(img, ScreenRectOf(*label, 1280), green), 1500) << "the label's glyphs over the blue box";
}
