#include <cstdio>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitStatus = ParseAppOptions(argc, argv, options)) return *exitStatus;
    if (options.headless) return RunHeadless(options);
    // The window comes with the desktop front end; until then every run is headless.
    std::fprintf(stderr, "burger-idle: no window in this build yet; running headless\n");
    return RunHeadless(options);
}
