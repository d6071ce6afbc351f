/*
 * Turns the command line into an AppOptions with CLI11. Plain settings are bound straight to the
 * caller's struct, while frames, minutes and seed pass through locals and are copied only if their
 * option was given. An empty result means the game should run; a number is the status to exit with
 * at once.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// A count of game time: a plain number, 0 or more (NaN and infinities are refused too).
CLI::Validator AmountOfTime() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // strtod must consume the whole text: "12x" stops at the x and is refused, and so is
            // an empty text, where end never moves.
            if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.0)
                return "must be a number, 0 or more; got " + text;
            return {};
        },
        "0 or more");
}
}  // namespace

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& o) {
    CLI::App app{"burger-idle: run a burger restaurant"};
    app.set_version_flag("--version", std::string("burger-idle ") + BURGER_VERSION);
    app.add_flag("--headless", o.headless, "Run without a window");
    long long frames = 0;
    double minutes = 0;
    auto* framesOpt = app.add_option("--frames", frames, "Number of 1/60 s frames to run, then exit")
                          ->check(AmountOfTime());
    auto* minutesOpt = app.add_option("--minutes", minutes, "Game minutes to run headless, then exit")
                           ->check(AmountOfTime());
    // Giving both lengths is a parse error, so the run ends with 2.
    framesOpt->excludes(minutesOpt);
    app.add_option("--scene", o.scenePath, "Scene file to load instead of the default restaurant");
    std::uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the game's random generator");
    app.add_option("--save-dir", o.saveDir, "Folder of the save file (default: the normal save location)");
    app.add_option("--lang", o.lang, "Language of the game's texts")->check(CLI::IsMember({"ko", "en"}));
    app.add_flag("--autoplay", o.autoplay, "Let the autopilot play");
    app.add_flag("--fresh", o.fresh, "Start a new game whatever is saved");
    app.add_option("--clock", o.clock, "Device clock's local start time, YYYY-MM-DDTHH:MM[:SS]");
    app.add_option("--screenshot", o.screenshot, "Render --frames frames offscreen and write this PNG");
    try {
        // Help and version requests are themselves ParseErrors in CLI11, so their handlers must
        // stay ahead of the general one, which would turn their 0 into 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    // count() tells an option that was left out from one given as zero: "--frames 0" stores 0, no
    // option leaves the optional empty.
    if (framesOpt->count()) o.frames = frames;
    if (minutesOpt->count()) o.minutes = minutes;
    if (seedOpt->count()) o.seed = seed;
    return std::nullopt;
}
