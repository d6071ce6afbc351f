#pragma once

namespace desktop {

// Milliseconds to wait after a frame that took `frameSeconds`, so the window's frames come
// no faster than its display refreshes (`refreshHz`, 0 when unknown: 60). A buffer swap
// that waits for the display has paced the frame already and nothing is added; without
// one (a driver that ignores the swap interval, a virtual display) the loop would
// otherwise draw as fast as it can and keep every core busy.
inline int FrameWaitMs(double frameSeconds, int refreshHz) {
    const int hz = refreshHz >= 24 && refreshHz <= 480 ? refreshHz : 60;
    const double left = 1.0 / hz - frameSeconds;
    // Short of a couple of milliseconds a sleep would oversleep the next refresh.
    return left > 0.002 ? static_cast<int>(left * 1000.0) : 0;
}

}  // namespace desktop
