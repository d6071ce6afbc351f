/*
 * Runs a scene either in a live window or for a fixed number of hidden frames that end in a PNG.
 * Both paths open a GameWindow, attach the scene to it, and then for each frame update the
 * placeholders, sync the screen size and play a step, detaching at the end. The live loop adds
 * events, audio, presenting and pacing around that. Whatever is swapped into the scene's platform
 * is owned by locals of RunWindow, so leaving the function restores it.
 */
#include "desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "desktop/AdPlaceholder.h"
#include "desktop/BannerPlaceholder.h"
#include "desktop/FramePacing.h"
#include "desktop/GameWindow.h"
#include "desktop/GlRenderer.h"
#include "desktop/MixerAudioBackend.h"
#include "desktop/PointerInput.h"
#include "desktop/RgbImage.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"

namespace desktop {

namespace {
// After a 2 s stall the game advances by 0.1 s rather than jumping the whole gap.
constexpr float kMaxFrameTime = 0.1f;

// A variable set to an empty string counts as unset.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// A frame played by the app's step, or a plain tick; false: stop before it.
bool Play(const std::function<bool(engine::Scene&, float)>& step, engine::Scene& scene, float dt) {
    if (step) return step(scene, dt);
    scene.Tick(dt);
    return true;
}

// Puts an audio backend into the platform for as long as it lives, then the old one back.
class AudioInstall {
public:
    // `previous_` is captured in the initializer list, before the body replaces the platform's
    // backend.
    AudioInstall(engine::Platform& platform, bool wanted) : platform_(platform), previous_(platform.audio) {
        if (!wanted) return;
        backend_ = std::make_shared<MixerAudioBackend>();
        platform_.audio = backend_;
    }
    ~AudioInstall() {
        if (backend_) platform_.audio = previous_;
    }
    void Pump() {
        if (backend_) backend_->Pump();
    }

private:
    engine::Platform& platform_;
    std::shared_ptr<engine::AudioBackend> previous_;
    std::shared_ptr<MixerAudioBackend> backend_;
};
}  // namespace

bool HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER"); }

int RunWindow(engine::Scene& scene, const WindowOptions& opts) {
    WindowConfig config;
    config.title = opts.title;
    config.width = opts.width;
    config.height = opts.height;
    config.resizable = opts.resizable;
    config.vsync = opts.vsync;
    auto window = GameWindow::Open(config);
    if (!window) return 1;
    // Locals are destroyed in reverse order: the placeholders leave the scene first, then the old
    // audio backend returns, and the window closes last.
    AudioInstall audio(scene.Platform(), opts.audio);
    AdPlaceholder ads(scene, opts.adPlaceholder);
    BannerPlaceholder banner(scene);
    window->Attach(scene);

    PointerInput input;
    input.wheelStep = opts.wheelStep;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Read just before the loop, so the time spent opening the window isn't charged to the first
    // frame.
    Uint64 last = SDL_GetPerformanceCounter();
    long long frames = 0;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Input is told first, so the app's callback runs after the pointer state has been
                // dealt with.
                input.FocusLost(scene);
                if (opts.onFocusLost) opts.onFocusLost();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                if (opts.onFocusGained) opts.onFocusGained();
            } else {
                input.Handle(e, scene, window->View());
            }
        }
        // A quit skips the rest of the frame: no step is played after it.
        if (!running) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        // Divided in double, because large tick counts would lose precision in float.
        const float measured = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        const float dt = std::min(measured, kMaxFrameTime);
        input.Update(scene, opts.keyboardStickTarget);
        // The placeholders and the screen size are settled before the step, so the frame about to
        // be played already sees them.
        ads.Update(dt);
        banner.Update();
        window->SyncScreen();
        if (!Play(opts.step, scene, dt)) break;
        audio.Pump();
        window->Present();
        if (opts.maxFrames > 0 && ++frames >= opts.maxFrames) break;
        SDL_DisplayMode mode{};
        // A failed query gives 0, which FrameWaitMs treats as 60 Hz.
        const int refresh = SDL_GetWindowDisplayMode(window->Sdl(), &mode) == 0 ? mode.refresh_rate : 0;
        // Counted from the start of the frame and including Present, so a swap that blocked for
        // the display leaves nothing to wait for. At 60 Hz, 4 ms spent leaves 12.67 ms, cut to a
        // 12 ms delay.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        if (const int wait = FrameWaitMs(spent, refresh)) SDL_Delay(static_cast<Uint32>(wait));
        // A minimised window draws nothing; do not spin.
        if (SDL_GetWindowFlags(window->Sdl()) & SDL_WINDOW_MINIMIZED) SDL_Delay(50);
    }
    window->Detach();
    return 0;
}

bool RenderScreenshot(engine::Scene& scene, int frames, const std::string& pngPath, const ScreenshotOptions& opts) {
    // Offscreen unless the caller chose a driver: Mesa's EGL needs no display or GPU.
    const bool choseDriver = !EnvSet("SDL_VIDEODRIVER");
    if (choseDriver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowConfig config;
    config.width = opts.width;
    config.height = opts.height;
    config.resizable = false;
    config.hidden = true;
    config.vsync = false;
    config.offscreenScreen = true;
    auto window = GameWindow::Open(config);
    // Falls back only when the driver was picked here; a driver chosen by the caller is never
    // overridden.
    if (!window && choseDriver && (EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"))) {
        engine::Log::Warning("[Desktop] offscreen GL is not available; drawing in a hidden window instead");
        unsetenv("SDL_VIDEODRIVER");
        window = GameWindow::Open(config);
    }
    // Undone on success and failure alike. Left in place, it would make HasDisplay() report true
    // and steer later windows to the offscreen driver.
    if (choseDriver) unsetenv("SDL_VIDEODRIVER");
    if (!window) {
        engine::Log::Error("[Desktop] no GL context for the screenshot");
        return false;
    }
    window->Attach(scene);
    BannerPlaceholder banner(scene);
    // A count of zero or less still plays one frame. If the step returns false, the picture is
    // whatever the earlier frames drew.
    for (int i = 0; i < std::max(frames, 1); ++i) {
        banner.Update();
        window->SyncScreen();
        if (!Play(opts.step, scene, opts.dt)) break;
    }
    RgbImage image;
    // Read while the window is still attached; the result is checked only after Detach, so the
    // failure path detaches too.
    const bool read = window->ReadScreen(image);
    window->Detach();
    if (!read) {
        engine::Log::Error("[Desktop] nothing was drawn to the screen for the screenshot");
        return false;
    }
    return WritePng(pngPath, image);
}

}  // namespace desktop
