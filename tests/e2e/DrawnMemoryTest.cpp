#include <gtest/gtest.h>

#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "desktop/Desktop.h"
#include "desktop/ResidentSize.h"
#include "tests/support/GameRun.h"

namespace {


// Drawing frame after frame must not keep anything per frame: an autoplayed game drawn
// offscreen holds the same resident size after warm-up as a while later.
TEST(DrawnMemoryTest, ResidentSizeStaysFlatWhileTheGameIsDrawn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory resident on purpose";
#endif
    fixture::TempFolder dir;
    AppOptions o;
    o.saveDir = dir.str();
    o.lang = "en";
    o.fresh = true;
    o.seed = 5;
    o.clock = "2027-01-01T12:00";
    o.autoplay = true;
    GameSession session;
    ASSERT_FALSE(session.Open(o, true).has_value());
    constexpr int kWarmUp = 600, kFrames = 2400;
    int frame = 0;
    long warm = -1, late = -1;
    desktop::ScreenshotOptions s;
    s.step = [&](engine::Scene&, float dt) {
        if (++frame == kWarmUp) warm = desktop::ResidentKilobytes();
        if (frame == kFrames) late = desktop::ResidentKilobytes();
        return session.Step(dt);
    };
    const std::string png = (dir.Path() / "last.png").string();
    ASSERT_TRUE(desktop::RenderScreenshot(session.scene(), kFrames, png, s));
    ASSERT_GT(warm, 0);
    ASSERT_GT(late, 0);
    // Keeping each frame's buffers cost about 300 MB per thousand frames.
    EXPECT_LT(late - warm, 24 * 1024) << "resident " << warm / 1024 << " MB after " << kWarmUp << " frames, "
                                      << late / 1024 << " MB after " << kFrames;
}

}  // namespace
