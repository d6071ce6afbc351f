#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "app/GameSession.h"
#include "desktop/GameWindow.h"
#include "desktop/GlRenderer.h"
#include "desktop/ResidentSize.h"
#include "engine/core/AssetDb.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Frames drawn at 720 x 1280 with Mesa's software renderer (llvmpipe through SDL's
// offscreen driver): wall time per frame, including the wait for the rasterizer, the
// frame's draw calls, and the ratio to a bare frame (one camera clearing the screen)
// measured first in the same run, since this machine is shared and its speed drifts.
// The resident-size rows play the shipped game in a child process each, so one row's
// driver state does not inflate the next.

namespace {

using namespace engine;

ShapeRenderer* Shape(Scene& scene, ShapeKind kind, glm::vec3 at, glm::vec3 size, Color color) {
    GameObject* o = scene.CreateObject("Shape");
    o->transform().SetPosition(at);
    auto* s = o->AddComponent<ShapeRenderer>();
    s->shape = kind;
    s->size = size;
    s->color = color;
    return s;
}

RectTransform* UiRect(Scene& scene, Transform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    auto* rt = scene.CreateObject("Ui", parent)->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(Scene& scene, Transform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, const char* text, int fontSize) {
    auto* t = UiRect(scene, parent, anchor, size, position)->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Image* Picture(Scene& scene, Transform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, Sprite* sprite, Color c) {
    auto* img = UiRect(scene, parent, anchor, size, position)->gameObject().AddComponent<Image>();
    img->sprite = sprite;
    img->color = c;
    return img;
}

// Two floors of a restaurant well into the game: counters with burger stacks, burger
// makers, tables and seats, money piles, customers with order bubbles, staff; the HUD
// with balances, buttons and the joystick; a recipe preview into a render texture.
void BuildGrownRestaurant(Scene& scene, bool withUi) {
    GetScreen(scene) = {720, 1280};
    GetRenderSettings(scene).ambientLight = {0.55f, 0.55f, 0.6f, 1.0f};
    GetRenderSettings(scene).fog = true;
    GetRenderSettings(scene).fogMode = FogMode::Linear;
    GetRenderSettings(scene).fogStartDistance = 30.0f;
    GetRenderSettings(scene).fogEndDistance = 80.0f;

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.0f, 16.0f, -13.0f});
    cam->transform().LookAt({0.0f, 0.0f, 3.0f});
    auto* main = cam->AddComponent<Camera>();
    main->clearFlags = CameraClearFlags::SolidColor;
    GameObject* sun = scene.CreateObject("Sun");
    sun->transform().LookAt(glm::vec3(0.3f, -1.0f, 0.4f));
    sun->AddComponent<Light>()->type = LightType::Directional;

    auto* round = scene.Assets().Create<Sprite>("Round");
    round->shape = SpriteShape::RoundedBox;
    auto* dot = scene.Assets().Create<Sprite>("Dot");
    dot->shape = SpriteShape::Circle;

    const Color wood{0.6f, 0.4f, 0.25f, 1.0f}, bun{0.9f, 0.65f, 0.3f, 1.0f}, cash{0.3f, 0.75f, 0.35f, 1.0f};
    for (int floor = 0; floor < 2; ++floor) {
        const float y = floor * 6.0f, z0 = floor * 26.0f;
        Shape(scene, ShapeKind::Box, {0.0f, y - 0.1f, z0 + 8.0f}, {20.0f, 0.2f, 26.0f}, {0.85f, 0.82f, 0.75f, 1.0f});
        for (int w = 0; w < 4; ++w)
            Shape(scene, ShapeKind::Box, {w < 2 ? (w ? 10.0f : -10.0f) : 0.0f, y + 1.5f, w < 2 ? z0 + 8.0f : z0 + (w == 2 ? -5.0f : 21.0f)},
                  w < 2 ? glm::vec3(0.3f, 3.0f, 26.0f) : glm::vec3(20.0f, 3.0f, 0.3f), {0.95f, 0.9f, 0.8f, 1.0f});
        for (int c = 0; c < 6; ++c) {  // counters, each with three stacks of eight burgers
            const glm::vec3 at{-7.5f + c * 3.0f, y + 0.5f, z0 - 2.0f};
            Shape(scene, ShapeKind::Box, at, {2.4f, 1.0f, 1.0f}, wood);
            for (int s = 0; s < 3; ++s)
                for (int b = 0; b < 8; ++b)
                    Shape(scene, ShapeKind::Cylinder, at + glm::vec3(-0.7f + s * 0.7f, 0.6f + b * 0.18f, 0.0f), {0.5f, 0.16f, 0.5f}, bun);
        }
        for (int m = 0; m < 4; ++m) {  // burger makers with their output
            const glm::vec3 at{-8.0f, y + 0.75f, z0 + 2.0f + m * 3.0f};
            Shape(scene, ShapeKind::Box, at, {1.5f, 1.5f, 1.5f}, {0.7f, 0.2f, 0.2f, 1.0f});
            Shape(scene, ShapeKind::Cylinder, at + glm::vec3(0.0f, 1.0f, 0.0f), {0.8f, 0.5f, 0.8f}, {0.4f, 0.4f, 0.45f, 1.0f});
            for (int b = 0; b < 10; ++b)
                Shape(scene, ShapeKind::Cylinder, at + glm::vec3(1.2f, -0.6f + b * 0.18f, 0.0f), {0.5f, 0.16f, 0.5f}, bun);
        }
        for (int t = 0; t < 10; ++t) {  // tables with legs and four seats
            const glm::vec3 at{-3.0f + (t % 3) * 4.5f, y, z0 + 4.0f + (t / 3) * 4.0f};
            Shape(scene, ShapeKind::Box, at + glm::vec3(0.0f, 1.0f, 0.0f), {1.6f, 0.1f, 1.6f}, wood);
            for (int l = 0; l < 4; ++l)
                Shape(scene, ShapeKind::Cylinder, at + glm::vec3(l % 2 ? 0.6f : -0.6f, 0.5f, l / 2 ? 0.6f : -0.6f), {0.1f, 1.0f, 0.1f}, wood);
            for (int s = 0; s < 4; ++s)
                Shape(scene, ShapeKind::Box, at + glm::vec3(s % 2 ? 1.2f : -1.2f, 0.5f, s / 2 ? 0.5f : -0.5f), {0.6f, 0.1f, 0.6f},
                      {0.2f, 0.4f, 0.8f, 1.0f});
        }
        for (int p = 0; p < 90; ++p)  // money piles
            Shape(scene, ShapeKind::Box, {-6.0f + (p % 3) * 6.0f + (p / 30) * 0.2f, y + 0.05f + (p % 30) * 0.06f, z0 - 3.5f},
                  {0.8f, 0.05f, 0.4f}, cash);
        for (int k = 0; k < 18; ++k) {  // customers and staff
            const glm::vec3 at{-7.0f + (k % 6) * 2.8f, y, z0 - 4.2f - (k / 6) * 1.2f + (k >= 15 ? 10.0f : 0.0f)};
            Shape(scene, ShapeKind::Capsule, at + glm::vec3(0.0f, 0.7f, 0.0f), {0.6f, 1.4f, 0.5f}, {0.9f, 0.5f, 0.3f, 1.0f});
            Shape(scene, ShapeKind::Sphere, at + glm::vec3(0.0f, 1.65f, 0.0f), glm::vec3(0.5f), {1.0f, 0.85f, 0.7f, 1.0f});
            for (int b = 0; b < 3; ++b)
                Shape(scene, ShapeKind::Cylinder, at + glm::vec3(0.0f, 1.0f + b * 0.18f, 0.4f), {0.5f, 0.16f, 0.5f}, bun);
            if (!withUi || k >= 15) continue;
            // The order bubble over each customer's head.
            GameObject* bubble = scene.CreateObject("Bubble");
            bubble->AddComponent<RectTransform>()->SetSizeDelta({160.0f, 100.0f});
            bubble->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
            bubble->transform().SetPosition(at + glm::vec3(0.0f, 2.6f, 0.0f));
            bubble->transform().SetLocalScale(glm::vec3(0.01f));
            bubble->transform().LookAt(bubble->transform().Position() + cam->transform().Forward());
            Transform* bt = &bubble->transform();
            Picture(scene, bt, {0.5f, 0.5f}, {160.0f, 100.0f}, {0.0f, 0.0f}, round, Color::White());
            Picture(scene, bt, {0.5f, 0.5f}, {60.0f, 60.0f}, {-35.0f, 0.0f}, dot, bun);
            Label(scene, bt, {0.5f, 0.5f}, {80.0f, 60.0f}, {35.0f, 0.0f}, "x3", 44)->color = Color::Black();
        }
    }
    if (!withUi) return;

    // The recipe preview: a second camera filming a burger into a texture the HUD shows.
    auto* preview = scene.Assets().Create<RenderTexture>("Preview");
    for (int b = 0; b < 5; ++b) {
        auto* s = Shape(scene, ShapeKind::Cylinder, {200.0f, b * 0.2f, 0.0f}, {1.0f, 0.18f, 1.0f}, bun);
        s->gameObject().layer = 9;
    }
    GameObject* pcam = scene.CreateObject("PreviewCamera");
    pcam->transform().SetPosition({200.0f, 1.5f, -3.0f});
    pcam->transform().LookAt({200.0f, 0.4f, 0.0f});
    auto* pc = pcam->AddComponent<Camera>();
    pc->cullingMask = Camera::LayerBit(9);
    pc->clearFlags = CameraClearFlags::SolidColor;
    pc->backgroundColor = Color::Clear();
    pc->targetTexture = preview;
    main->ClearLayerBit(9);

    GameObject* hud = scene.CreateObject("HUD");
    hud->AddComponent<RectTransform>();
    auto* canvas = hud->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {720.0f, 1280.0f};
    Transform* h = &hud->transform();
    for (int i = 0; i < 2; ++i) {  // coins and gems
        const glm::vec2 at{-180.0f + i * 360.0f, -50.0f};
        Picture(scene, h, {0.5f, 1.0f}, {300.0f, 70.0f}, at, round, {0.0f, 0.0f, 0.0f, 0.5f});
        Picture(scene, h, {0.5f, 1.0f}, {56.0f, 56.0f}, at + glm::vec2(-110.0f, 0.0f), dot, {1.0f, 0.8f, 0.1f, 1.0f});
        Label(scene, h, {0.5f, 1.0f}, {200.0f, 60.0f}, at + glm::vec2(30.0f, 0.0f), i ? "1,250" : "12.5K", 40);
    }
    for (int i = 0; i < 8; ++i) {  // side buttons
        const glm::vec2 at{i < 4 ? 60.0f : -60.0f, -220.0f - (i % 4) * 120.0f};
        Picture(scene, h, {i < 4 ? 0.0f : 1.0f, 1.0f}, {100.0f, 100.0f}, at, round, {1.0f, 0.55f, 0.2f, 1.0f});
        Label(scene, h, {i < 4 ? 0.0f : 1.0f, 1.0f}, {100.0f, 30.0f}, at + glm::vec2(0.0f, -35.0f), i % 2 ? "상점" : "Shop", 22);
    }
    Label(scene, h, {0.5f, 0.5f}, {640.0f, 60.0f}, {0.0f, 200.0f}, "<color=#FFE040>테이블</color>을 구입하세요", 36);
    auto* raw = UiRect(scene, h, {1.0f, 0.0f}, {180.0f, 180.0f}, {-110.0f, 300.0f})->gameObject().AddComponent<RawImage>();
    raw->SetTexture(preview);
    Picture(scene, h, {0.5f, 0.0f}, {220.0f, 220.0f}, {0.0f, 220.0f}, dot, {1.0f, 1.0f, 1.0f, 0.35f});  // joystick ring
    Picture(scene, h, {0.5f, 0.0f}, {90.0f, 90.0f}, {0.0f, 220.0f}, dot, {1.0f, 1.0f, 1.0f, 0.8f});    // knob
}

struct Window {
    std::unique_ptr<desktop::GameWindow> window;
    explicit Window(Scene& scene) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        desktop::WindowConfig config;
        config.hidden = true;
        config.vsync = false;
        config.offscreenScreen = true;
        window = desktop::GameWindow::Open(config);
        if (window) window->Attach(scene);
    }
};

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Milliseconds of the bare frame, once it has run.
double bareFrameMs = 0.0;

// `frame` plays each frame (the game session's step); unset, the scene ticks. `bare`:
// this is the bare frame, which the others are measured against.
void RunFrames(benchmark::State& state, Scene& scene, const std::function<void()>& frame = nullptr,
               bool bare = false) {
    Window w(scene);
    if (!w.window) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const auto play = [&] {
        if (frame) frame();
        else scene.Tick(1.0f / 60);
    };
    for (int i = 0; i < 5; ++i) {  // atlas built, buffers grown
        play();
        glFinish();
    }
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    const double cpuBefore = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        play();
        glFinish();  // the software rasterizer's work belongs to the frame
        ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(frames ? frames : 1);
    // The rasterizer's threads included: the work a frame costs, whatever else the
    // machine's cores are busy with.
    state.counters["cpu_ms_all_threads"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(frames ? frames : 1);
    const desktop::FrameStats& s = w.window->Renderer().LastFrame();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["cameras"] = s.cameraRenders;
    state.counters["shapes_drawn"] = s.shapesDrawn;
    state.counters["ui_items"] = s.uiItems;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - before) / double(frames ? frames : 1);
    if (bare) bareFrameMs = ms;
    else if (bareFrameMs > 0.0) state.counters["x_bare"] = ms / bareFrameMs;
    state.SetItemsProcessed(frames);
}

struct ShippedGame {
    std::filesystem::path saveDir = std::filesystem::temp_directory_path() / ("burger-render-bench-" + std::to_string(getpid()));
    GameSession session;
    std::optional<std::string> error;

    explicit ShippedGame(const char* lang, bool autoplay = true) {
        AppOptions options;
        options.saveDir = saveDir.string();
        options.fresh = true;
        options.seed = 1;
        options.lang = lang;
        options.clock = "2027-01-01T12:00";
        options.autoplay = autoplay;
        error = session.Open(options, true);
    }
    ~ShippedGame() {
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
    }
    void Step() { session.Step(1.0f / 60); }
    // Headless, so the restaurant grows before anything is drawn.
    void Play(long long frames) {
        for (long long i = 0; i < frames; ++i) Step();
    }
};


// Resident size of a fresh autoplayed game after that many frames, drawn offscreen
// (drawn 1) or headless (drawn 0), measured in a child process of its own. These rows
// run first, while this process has opened no GL context a child would inherit.
void BM_ResidentSize(benchmark::State& state) {
    const long long frames = state.range(0);
    const bool drawn = state.range(1) != 0;
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            long kb = -1;
            {
                ShippedGame game("en");
                if (!game.error) {
                    std::unique_ptr<Window> w;
                    if (drawn) w = std::make_unique<Window>(game.session.scene());
                    if (!drawn || w->window) {
                        game.Play(frames);
                        kb = desktop::ResidentKilobytes();
                    }
                }
            }
            const ssize_t written = write(pipeFds[1], &kb, sizeof kb);
            _exit(written == sizeof kb ? 0 : 1);
        }
        close(pipeFds[1]);
        long kb = -1;
        const ssize_t got = read(pipeFds[0], &kb, sizeof kb);
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (got != sizeof kb || kb < 0) return state.SkipWithError("the child game did not report");
        state.counters["rss_mb"] = static_cast<double>(kb) / 1024.0;
    }
}
BENCHMARK(BM_ResidentSize)
    ->ArgNames({"frames", "drawn"})
    ->Args({600, 1})
    ->Args({6000, 1})
    ->Args({6000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One camera clearing the screen: what a frame costs before anything is drawn.
void BM_BareFrame(benchmark::State& state) {
    Scene scene;
    GetScreen(scene) = {720, 1280};
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    RunFrames(state, scene, nullptr, true);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);

// A hand-built floor far busier than the game's camera ever shows (444 shapes).
// Argument ui: 1 with the HUD, order bubbles and a recipe preview; 0 the shapes alone.
void BM_RenderBusyFloor(benchmark::State& state) {
    Scene scene;
    BuildGrownRestaurant(scene, state.range(0) != 0);
    RunFrames(state, scene);
}
BENCHMARK(BM_RenderBusyFloor)->ArgName("ui")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A new game as it opens: the face editor over the restaurant, its preview camera
// filming the face every frame.
void BM_RenderNewGame(benchmark::State& state) {
    ShippedGame game("ko", false);
    if (game.error) return state.SkipWithError(game.error->c_str());
    RunFrames(state, game.session.scene(), [&] { game.Step(); });
}
// A fixed number of frames, so every run draws the same ones.
BENCHMARK(BM_RenderNewGame)->Iterations(600)->Unit(benchmark::kMillisecond);

// The shipped restaurant after the autopilot has played it for that many minutes of game
// time, drawn while the autopilot goes on playing.
void BM_RenderGrownRestaurant(benchmark::State& state) {
    ShippedGame game("en");
    if (game.error) return state.SkipWithError(game.error->c_str());
    game.Play(state.range(0) * 60 * 60);
    RunFrames(state, game.session.scene(), [&] { game.Step(); });
}
BENCHMARK(BM_RenderGrownRestaurant)->ArgName("played_minutes")->Arg(20)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
