#pragma once
#include "app/AppOptions.h"

// The game in a desktop window, on the saved game. Falls back to the headless game when
// there is no display. Returns the exit status.
int RunWindowed(const AppOptions& options);
// --screenshot FILE: renders --frames frames offscreen and writes a PNG.
int RunScreenshot(const AppOptions& options);
