#include "app/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/GameSession.h"
#include "app/QuitSignals.h"
#include "app/RunSummary.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SeatedCustomers.h"
#include "app/autopilot/ServedCustomers.h"
#include "engine/core/Log.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr long long kDefaultFrames = 60LL * 60 * 5;  // five game minutes

void DrawProgress(long long done, long long total) {
    int width = 40;
    int filled = static_cast<int>(width * done / (total ? total : 1));
    std::fprintf(stderr, "\r[%.*s%*s] %3lld%%", filled, "########################################", width - filled, "",
                 100 * done / (total ? total : 1));
    std::fflush(stderr);
}
}  // namespace

int RunHeadless(const AppOptions& options) {
    GameSession session;
    if (auto error = session.Open(options, /*headlessClock=*/true)) {
        std::fprintf(stderr, "burger-idle: %s\n", error->c_str());
        return 2;
    }
    long long frames = options.frames ? *options.frames
                       : options.minutes ? static_cast<long long>(*options.minutes * 60.0 * 60.0 + 0.5)
                                         : kDefaultFrames;
    bool progress = isatty(STDERR_FILENO);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point wallStart = Clock::now();
    Clock::time_point frameStart = wallStart;
    engine::Scene& scene = session.scene();
    scene.System<ServedCustomers>();
    scene.System<SeatedCustomers>();
    std::unique_ptr<Autopilot> pilot = options.autoplay ? std::make_unique<Autopilot>(scene) : nullptr;
    long long played = 0;
    // A signal ends the run after the frame it arrived in.
    while (played < frames && !quit_signals::Pending()) {
        session.Platform().clock.Advance(kFrameTime);
        // The autopilot's touches are routed at the input step of the frame that follows.
        if (pilot) pilot->Step();
        scene.Tick(kFrameTime);
        ++played;
        const Clock::time_point now = Clock::now();
        session.FrameDone(std::chrono::duration<double>(now - frameStart).count());
        frameStart = now;
        if (progress && (played % 600 == 1 || played == frames)) DrawProgress(played, frames);
    }
    if (progress) std::fputc('\n', stderr);
    const int signo = quit_signals::Pending();
    const int status = session.Finish(signo ? quit_signals::ExitStatus(signo) : 0);
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    std::fputs(FormatRunSummary(scene, played * double(kFrameTime), wall, pilot ? &pilot->Record() : nullptr).c_str(),
               stdout);
    std::fflush(stdout);
    return status;
}
