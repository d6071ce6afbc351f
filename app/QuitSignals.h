#pragma once

// SIGINT, SIGTERM and SIGHUP ask the game to quit: the handler only records which one
// came, and the run loop finishes its frame, raises quit, saves and exits with the
// status a shell expects for that signal. A second signal of the same kind, arriving
// while the game is still quitting, ends the process at once as if nothing were
// installed.
namespace quit_signals {

// Installs the handlers. Call before the window opens: SDL keeps handlers it finds.
void Install();
// The signal that asked to quit, or 0.
int Pending();
// The exit status of a run ended by `signo`: 128 + signo.
int ExitStatus(int signo);
// Tests only: forgets a recorded signal.
void Clear();

}  // namespace quit_signals
