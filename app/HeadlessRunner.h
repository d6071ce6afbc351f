#pragma once
#include <string>

#include "app/AppOptions.h"

// Runs the game without a window: loads the scene, ticks it at 1/60 s with the device
// clock following game time, then saves and prints a summary. Returns the exit status.
int RunHeadless(const AppOptions& options);

// The frames a headless run plays: --frames, --minutes of 1/60 s frames, or five game
// minutes; more minutes than a count of frames holds play until the run is stopped.
long long HeadlessFrames(const AppOptions& options);
