/*
 * Checks delayed calls: when they run, how they are cancelled by name or by owner, and what
 * becomes of them when the owner is hidden or destroyed. Tests queue callbacks with Invoke and
 * step the scene. Record makes a callback that adds its label and the current frame to calls, so
 * comparing that list checks order, timing and number together. The name given to Invoke serves to
 * find calls again in IsInvoking and CancelInvoke.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"

using namespace engine;

namespace {

// A power of two, so floats add it up without rounding and 0.25 s is exactly 16 ticks. A step such
// as 0.01 would build up rounding errors and could move a call by a frame.
constexpr float kDt = 1.0f / 64;

class InvokeOwner : public Component {
    ENGINE_COMPONENT(InvokeOwner, Component)
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function throws, and most owners here never set one.
        if (onUpdate) onUpdate();
    }
};
ENGINE_REGISTER_COMPONENT(InvokeOwner)

class InvokeTest : public ::testing::Test {
protected:
    InvokeOwner* MakeOwner(const std::string& name) { return scene.CreateObject(name)->AddComponent<InvokeOwner>(); }
    std::function<void()> Record(const std::string& what) {
        // The frame count is read when the callback runs, not when it is made, so the label shows
        // the frame of the call itself.
        return [this, what] { calls.push_back(what + "@" + std::to_string(scene.Time().FrameCount())); };
    }
    void TickFrames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }

    Scene scene;
    std::vector<std::string> calls;
};

TEST_F(InvokeTest, SeveralPendingCallsOfOneNameEachRunOnceWhenDue) {
    InvokeOwner* owner = MakeOwner("ads");
    Invoke(*owner, "LoadRewarded", 0.25f, Record("load a"));
    // A second call under the same name is queued beside the first and does not replace it.
    Invoke(*owner, "LoadRewarded", 0.5f, Record("load b"));
    Invoke(*owner, "ReloadBannerSafe", 0.25f, Record("banner"));
    EXPECT_TRUE(IsInvoking(*owner, "LoadRewarded"));
    TickFrames(15);
    EXPECT_TRUE(calls.empty());
    scene.Tick(kDt);
    // 0.25 s * 64 ticks per second is frame 16. The two calls due together run in the order they
    // were queued.
    EXPECT_EQ(calls, (std::vector<std::string>{"load a@16", "banner@16"}));
    EXPECT_TRUE(IsInvoking(*owner, "LoadRewarded"));
    EXPECT_FALSE(IsInvoking(*owner, "ReloadBannerSafe"));
    TickFrames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"load a@16", "banner@16", "load b@32"}));
    EXPECT_FALSE(IsInvoking(*owner));
}

TEST_F(InvokeTest, DelaysCountScaledTimeFromTheFrameAfterTheCall) {
    // An expectedFrame of -1 means the call did not run within 100 ticks. Queued from Update in
    // frame 1, a delay starts to count in frame 2, so 0.25 s ends in frame 1 + 16 = 17. At half
    // time scale a tick adds only 1/128 s, so 32 are needed.
    const struct {
        const char* name;
        float timeScale;
        float delay;
        bool fromUpdate;
        std::int64_t expectedFrame;
    } cases[] = {
        {"0.25 s between ticks", 1.0f, 0.25f, false, 16},
        {"0.25 s from frame 1's Update", 1.0f, 0.25f, true, 17},
        {"zero delay waits for the next frame", 1.0f, 0.0f, true, 2},
        {"half time scale doubles it", 0.5f, 0.25f, false, 32},
        {"time scale 0 holds it", 0.0f, 0.25f, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        local.Time().SetTimeScale(c.timeScale);
        auto* owner = local.CreateObject("o")->AddComponent<InvokeOwner>();
        std::int64_t ranIn = -1;
        // Update runs every frame, so this flag keeps the test to a single Invoke.
        bool made = false;
        auto make = [&] {
            made = true;
            Invoke(*owner, "Call", c.delay, [&] { ranIn = local.Time().FrameCount(); });
        };
        if (c.fromUpdate) owner->onUpdate = [&] {
            if (!made) make();
        };
        else make();
        for (int i = 0; i < 100 && ranIn < 0; ++i) local.Tick(kDt);
        EXPECT_EQ(ranIn, c.expectedFrame);
    }
}

TEST_F(InvokeTest, CancelByNameOrByOwnerTouchesOnlyThatOwner) {
    InvokeOwner* owner = MakeOwner("owner");
    InvokeOwner* other = MakeOwner("other");
    Invoke(*owner, "Load", 0.25f, Record("load 1"));
    Invoke(*owner, "Load", 0.25f, Record("load 2"));
    Invoke(*owner, "Banner", 0.25f, Record("banner"));
    Invoke(*other, "Load", 0.25f, Record("other load"));
    CancelInvoke(*owner, "Load");
    EXPECT_FALSE(IsInvoking(*owner, "Load"));
    EXPECT_TRUE(IsInvoking(*owner, "Banner"));
    EXPECT_TRUE(IsInvoking(*other, "Load"));
    TickFrames(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"banner@16", "other load@16"}));

    calls.clear();
    Invoke(*owner, "Load", 0.25f, Record("load 3"));
    Invoke(*owner, "Banner", 0.25f, Record("banner 2"));
    Invoke(*other, "Banner", 0.25f, Record("other banner"));
    // Without a name, all pending calls of this owner go, while the other owner's banner stays and
    // runs 16 frames later, in frame 32.
    CancelInvoke(*owner);
    EXPECT_FALSE(IsInvoking(*owner));
    TickFrames(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"other banner@32"}));
}

TEST_F(InvokeTest, ACallCanScheduleTheNextOneAndCancelOthers) {
    InvokeOwner* owner = MakeOwner("ads");
    // The ads' retry pattern: each failure schedules a load 2, 4, then 8 s later.
    int retry = 0;
    // Declared as std::function because the lambda passes itself on by name, which auto would not
    // allow in its own initialiser.
    std::function<void()> load = [&] {
        calls.push_back("load@" + std::to_string(scene.Time().FrameCount()));
        if (retry < 3) {
            ++retry;
            Invoke(*owner, "Load", float(1 << retry), load);
        }
    };
    Invoke(*owner, "Load", 0.0f, load);
    // A call that cancels another one due in the same step.
    Invoke(*owner, "Canceller", 0.5f, [&] { CancelInvoke(*owner, "Doomed"); });
    Invoke(*owner, "Doomed", 0.5f, Record("doomed"));
    TickFrames(60, 0.25f);
    // With ticks of 0.25 s, the waits of 2, 4 and 8 s are 8, 16 and 32 frames: 1, 9, 25, 57.
    // Canceller and Doomed both fall due in frame 2; Canceller was queued first, and its cancel
    // takes effect within the same step, so no "doomed" entry appears.
    EXPECT_EQ(calls, (std::vector<std::string>{"load@1", "load@9", "load@25", "load@57"}));
    EXPECT_FALSE(IsInvoking(*owner));
}

TEST_F(InvokeTest, CallsAreDroppedWhenTheOwnerIsDestroyedButNotWhenHidden) {
    InvokeOwner* doomed = MakeOwner("doomed");
    InvokeOwner* hidden = MakeOwner("hidden");
    Invoke(*doomed, "Call", 0.25f, Record("doomed"));
    Invoke(*hidden, "Call", 0.25f, Record("hidden"));
    TickFrames(4);
    scene.Destroy(&doomed->gameObject());
    // Still in memory until the destroy step, but already gone: ignored.
    Invoke(*doomed, "Call", 0.0f, Record("after destroy"));
    EXPECT_FALSE(IsInvoking(*doomed));
    hidden->gameObject().SetActive(false);
    // Together with the 4 earlier ticks this makes 16, so the hidden owner's call runs on its
    // original frame: time spent inactive still counts towards the delay.
    TickFrames(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden@16"}));
}

}  // namespace
