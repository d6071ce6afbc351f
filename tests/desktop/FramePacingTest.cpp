#include <gtest/gtest.h>

#include "desktop/FramePacing.h"

namespace {

// A window whose swap does not wait for the display waits out the rest of the refresh;
// one whose swap did wait, or a slow frame, waits nothing.
TEST(FramePacingTest, WaitsOnlyWhatIsLeftOfTheDisplaysRefresh) {
    struct Case {
        const char* name;
        double frameSeconds;
        int refreshHz;
        int waitMs;
    } cases[] = {
        {"a 3 ms frame at 60 Hz", 0.003, 60, 13},
        {"a frame paced by the swap", 1.0 / 60, 60, 0},
        {"a slow frame", 0.040, 60, 0},
        {"within the wake-up margin", 0.0150, 60, 0},
        {"a 144 Hz display", 0.001, 144, 5},
        {"no refresh known: 60 Hz", 0.003, 0, 13},
        {"a nonsense refresh: 60 Hz", 0.003, 100000, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::FrameWaitMs(c.frameSeconds, c.refreshHz), c.waitMs);
    }
}

}  // namespace
