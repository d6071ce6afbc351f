/*
 * Parses the options, then hands over to one of three runners, whose result is the exit status; a
 * screenshot request goes before headless.
 */
#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/QuitSignals.h"
#include "app/WindowRunner.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitStatus = ParseAppOptions(argc, argv, options)) return *exitStatus;
    quit_signals::Install();
    if (!options.screenshot.empty()) return RunScreenshot(options);
    if (options.headless) return RunHeadless(options);
    return RunWindowed(options);
}
