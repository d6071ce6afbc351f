#include "app/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/GameSession.h"
#include "app/RunSummary.h"
#include "app/autopilot/Autopilot.h"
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
    auto wallStart = std::chrono::steady_clock::now();
    engine::Scene& scene = session.scene();
    scene.System<ServedCustomers>();
    std::unique_ptr<Autopilot> pilot = options.autoplay ? std::make_unique<Autopilot>(scene) : nullptr;
    for (long long f = 0; f < frames; ++f) {
        session.Platform().clock.Advance(kFrameTime);
        // The autopilot's touches are routed at the input step of the frame that follows.
        if (pilot) pilot->Step();
        scene.Tick(kFrameTime);
        if (progress && (f % 600 == 0 || f + 1 == frames)) DrawProgress(f + 1, frames);
    }
    if (progress) std::fputc('\n', stderr);
    session.Quit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::fputs(FormatRunSummary(scene, frames * double(kFrameTime), wall).c_str(), stdout);
    return 0;
}
