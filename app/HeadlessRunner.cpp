/*
 * Plays a whole game without a window, as fast as the machine allows, in fixed steps of 1/60 s.
 * The number of frames is settled first, then the session is stepped until that count or a quit
 * signal, finished, and summed up. The summary goes to stdout, while progress and errors go to
 * stderr, so the output can be piped.
 */
#include "app/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <limits>
#include <cstdio>

#include "app/GameSession.h"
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
    // With 150 of 600 frames done, 40 * 150 / 600 gives 10 marks and 30 columns of padding.
    int filled = static_cast<int>(width * done / (total ? total : 1));
    std::fprintf(stderr, "\r[%.*s%*s] %3lld%%", filled, "########################################", width - filled, "",
                 100 * done / (total ? total : 1));
    std::fflush(stderr);
}
}  // namespace

long long HeadlessFrames(const AppOptions& options) {
    if (options.frames) return *options.frames;
    if (!options.minutes) return kDefaultFrames;
    // A minute is 3600 frames, and the added half rounds to the nearest: 0.001 minutes is 3.6
    // frames, so 4 are played.
    const double wanted = *options.minutes * 60.0 * 60.0 + 0.5;
    // Converting a double beyond the range of long long is undefined, so the limit is tested
    // first, a little below the true maximum; an infinite product also ends up at the maximum.
    return wanted < 9.0e18 ? static_cast<long long>(wanted) : std::numeric_limits<long long>::max();
}

int RunHeadless(const AppOptions& options) {
    GameSession session;
    if (auto error = session.Open(options, /*headlessClock=*/true)) {
        std::fprintf(stderr, "burger-idle: %s\n", error->c_str());
        return 2;
    }
    const long long frames = HeadlessFrames(options);
    bool progress = isatty(STDERR_FILENO);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point wallStart = Clock::now();
    engine::Scene& scene = session.scene();
    // FormatRunSummary only looks these two up, so they are requested here, before the first
    // frame.
    scene.System<ServedCustomers>();
    scene.System<SeatedCustomers>();
    long long played = 0;
    while (played < frames && session.Step(kFrameTime)) {
        ++played;
        // Draws at frames 1, 601, 1201 and so on, and at the last one.
        if (progress && (played % 600 == 1 || played == frames)) DrawProgress(played, frames);
    }
    if (progress) std::fputc('\n', stderr);
    const int status = session.Finish(0);
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const Autopilot* pilot = session.Pilot();
    // Game time comes from the frames really played, so a run cut short after 600 frames reports
    // 10.0 s.
    std::fputs(FormatRunSummary(scene, played * double(kFrameTime), wall, pilot ? &pilot->Record() : nullptr).c_str(),
               stdout);
    std::fflush(stdout);
    return status;
}
