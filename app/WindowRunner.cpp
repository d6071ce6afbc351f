/*
 * Connects a game session to the desktop layer, either as a live window or as an offscreen render
 * to a picture. In both cases the desktop code drives the loop and calls back into
 * GameSession::Step, whose false result carries a quit signal back to it. Once a session is open,
 * every path ends in Finish, so the save is written whatever the outcome.
 */
#include "app/WindowRunner.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/QuitSignals.h"
#include "desktop/Desktop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/restaurant/player/PlayerJoystick.h"

namespace {

// The keyboard steers by touching the joystick's area, as a finger would.
engine::RectTransform* JoystickArea(engine::Scene& scene) {
    auto* joystick = scene.FindObjectOfType<PlayerJoystick>();
    // Null when the scene has no joystick.
    return joystick ? joystick->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    // Tested before a session is opened, because RunHeadless opens its own and would need the same
    // save folder's lock.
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
    desktop::WindowOptions w;
    if (options.frames) w.maxFrames = *options.frames;
    // The callbacks refer to the local session, so they are valid only while this function runs;
    // RunWindow is called within it.
    w.onFocusLost = [&] { session.FocusLost(); };
    w.onFocusGained = [&] { session.FocusGained(); };
    w.step = [&](engine::Scene&, float dt) { return session.Step(dt); };
    w.keyboardStickTarget = JoystickArea;
    return session.Finish(desktop::RunWindow(session.scene(), w));
}

int RunScreenshot(const AppOptions& options) {
    GameSession session;
    if (auto error = session.Open(options, /*headlessClock=*/true)) {
        std::fprintf(stderr, "burger-idle: %s\n", error->c_str());
        return 2;
    }
    desktop::ScreenshotOptions s;
    s.step = [&](engine::Scene&, float dt) { return session.Step(dt); };
    long long frames = options.frames ? *options.frames : 1;
    // The renderer takes an int, so a larger count is capped instead of wrapping: 3000000000
    // becomes 2147483647.
    const int shown = static_cast<int>(std::min<long long>(frames, std::numeric_limits<int>::max()));
    bool ok = desktop::RenderScreenshot(session.scene(), shown, options.screenshot, s);
    // A run a signal stopped short ends with the signal's status, picture or not.
    if (!ok && !quit_signals::Pending()) {
        std::fprintf(stderr, "burger-idle: could not render the screenshot %s\n", options.screenshot.c_str());
        // Finish still raises quit and saves the game although the picture failed.
        return session.Finish(1);
    }
    return session.Finish(0);
}
