#pragma once
#include <string>

#include "app/AppOptions.h"

// Runs the game without a window: loads the scene, ticks it at 1/60 s with the device
// clock following game time, then saves and prints a summary. Returns the exit status.
int RunHeadless(const AppOptions& options);
