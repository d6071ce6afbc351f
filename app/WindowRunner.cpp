#include "app/WindowRunner.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/QuitSignals.h"
#include "app/autopilot/Autopilot.h"
#include "desktop/Desktop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/restaurant/player/PlayerJoystick.h"

namespace {

// The keyboard steers by touching the joystick's area, as a finger would.
engine::RectTransform* JoystickArea(engine::Scene& scene) {
    auto* joystick = scene.FindObjectOfType<PlayerJoystick>();
    return joystick ? joystick->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    if (!desktop::HasDisplay()) {
        std::fprintf(stderr,
                     "burger-idle: no display found; running the game headless instead "
                     "(see the README for watching it with --screenshot)\n");
        return RunHeadless(options);
    }
    GameSession session;
    if (auto error = session.Open(options, /*headlessClock=*/false)) {
        std::fprintf(stderr, "burger-idle: %s\n", error->c_str());
        return 2;
    }
    std::unique_ptr<Autopilot> pilot = options.autoplay ? std::make_unique<Autopilot>(session.scene()) : nullptr;
    desktop::WindowOptions w;
    if (options.frames) w.maxFrames = *options.frames;
    // The window raises pause and quit itself; ours is only to write the file: on focus
    // loss, on close, and between frames as the session decides.
    w.onSave = [&](desktop::SaveReason why) {
        if (why == desktop::SaveReason::Close) session.Quit(/*raise=*/false);
        else session.WriteSave();
    };
    w.autosaveSeconds = 0.0f;
    w.afterTick = [&](engine::Scene&, double wallSeconds) { session.FrameDone(wallSeconds); };
    w.keyboardStickTarget = JoystickArea;
    w.beforeTick = [&](engine::Scene&, float) {
        // A signal closes the window after the frame it arrived in.
        if (quit_signals::Pending()) return false;
        if (pilot) pilot->Step();
        return true;
    };
    int status = desktop::RunWindow(session.scene(), w);
    if (const int signo = quit_signals::Pending()) status = quit_signals::ExitStatus(signo);
    return session.Finish(status);
}

int RunScreenshot(const AppOptions& options) {
    GameSession session;
    if (auto error = session.Open(options, /*headlessClock=*/true)) {
        std::fprintf(stderr, "burger-idle: %s\n", error->c_str());
        return 2;
    }
    std::unique_ptr<Autopilot> pilot = options.autoplay ? std::make_unique<Autopilot>(session.scene()) : nullptr;
    desktop::ScreenshotOptions s;
    s.beforeTick = [&](engine::Scene&, float dt) {
        if (quit_signals::Pending()) return false;
        session.Platform().clock.Advance(dt);
        if (pilot) pilot->Step();
        return true;
    };
    s.afterTick = [&](engine::Scene&, double wallSeconds) { session.FrameDone(wallSeconds); };
    long long frames = options.frames ? *options.frames : 1;
    const int shown = static_cast<int>(std::min<long long>(frames, std::numeric_limits<int>::max()));
    bool ok = desktop::RenderScreenshot(session.scene(), shown, options.screenshot, s);
    int status = 0;
    if (const int signo = quit_signals::Pending()) {
        status = quit_signals::ExitStatus(signo);
    } else if (!ok) {
        std::fprintf(stderr, "burger-idle: could not render the screenshot %s\n", options.screenshot.c_str());
        status = 1;
    }
    return session.Finish(status);
}
