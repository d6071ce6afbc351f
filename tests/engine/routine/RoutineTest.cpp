/*
 * Drives coroutine routines through a Scene by hand and checks when they run, wait, nest and end.
 * Each test attaches a RoutineOwner, starts a small routine on it and calls Tick, which runs
 * Update before the step that resumes waiting routines. The routines report through pointers to a
 * journal, a frame number or a counter, so those targets must outlive the routine's use of them.
 * FrameProbe locals count destroyed frames, which tells a freed routine from one merely left
 * asleep. The frame count is 0 until the first Tick, and many expected numbers build on that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"

using namespace engine;

namespace {

// A power of two, so sums of it are exact in float: 16 frames give exactly 0.25. With a step such
// as 1/60, rounding could move the end of a timed wait by a frame.
constexpr float kDt = 1.0f / 64;

// Owns routines in these tests; runs `onUpdate` in its Update when set.
class RoutineOwner : public Component {
    ENGINE_COMPONENT(RoutineOwner, Component)
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function throws, so owners without a callback skip it.
        if (onUpdate) onUpdate();
    }
};
ENGINE_REGISTER_COMPONENT(RoutineOwner)

// Lives as a local in a routine; counts frames destroyed (stopped routines must not leak).
struct FrameProbe {
    explicit FrameProbe(int* destroyed) : destroyed_(destroyed) {}
    // Runs when the coroutine frame goes, whether the routine reached its end or was destroyed at
    // a wait. The pointer must still be valid then, even during the scene's teardown.
    ~FrameProbe() { ++*destroyed_; }
    int* destroyed_;
};

struct FakeOperation {
    bool done = false;
    bool IsDone() const { return done; }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineOwner* MakeOwner(const std::string& name, Transform* parent = nullptr) {
        return scene.CreateObject(name, parent)->AddComponent<RoutineOwner>();
    }
    std::int64_t Frame() const { return scene.Time().FrameCount(); }
    void TickFrames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }

    // Members are destroyed in reverse order, so `journal` goes before `scene`, and the locals of
    // a test body go before both. A routine still waiting then is destroyed with the scene, so no
    // destructor in its frame may write to them.
    Scene scene;
    std::vector<std::string> journal;
};

// ---------------------------------------------------------------- shared routines

Routine Note(std::vector<std::string>* journal, std::string before, std::string after) {
    // The strings are taken by value because a coroutine copies its parameters into its frame;
    // references to the caller's temporaries would dangle after the start call.
    journal->push_back(before);
    co_await NextFrame{};
    journal->push_back(after);
}

Routine RecordResumeFrame(const Scene* scene, std::int64_t* resumedAt) {
    co_await NextFrame{};
    *resumedAt = scene->Time().FrameCount();
}

// The first pass runs inside StartRoutine, so after n ticks `count` is n + 1. The loop has no
// exit: `probe` is destroyed when the routine is stopped or torn down.
Routine CountFrames(int* count, int* destroyed) {
    FrameProbe probe(destroyed);
    for (;;) {
        ++*count;
        co_await NextFrame{};
    }
}

// ---------------------------------------------------------------- starting and frames

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartCall) {
    RoutineOwner* owner = MakeOwner("owner");
    RoutineHandle h = StartRoutine(*owner, Note(&journal, "before", "after"));
    EXPECT_TRUE(h);
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(IsRoutineRunning(*owner, h));
    scene.Tick(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(IsRoutineRunning(*owner, h));
}

// Starts the same recorder from three points of a frame. The Update case is the delicate one: the
// routine step of that frame still lies ahead when the wait begins, yet it must not end the wait.
TEST_F(RoutineTest, NextFrameNeverResumesInTheFrameItBegan) {
    enum class From { BetweenTicks, Update, AnotherRoutine };
    const struct {
        const char* name;
        From from;
    } cases[] = {{"between ticks", From::BetweenTicks}, {"update", From::Update}, {"another routine", From::AnotherRoutine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        auto* owner = local.CreateObject("owner")->AddComponent<RoutineOwner>();
        // Leaves the frame count at 1, so the case between ticks starts in frame 1 and resumes in
        // 2, while the other two start in frame 2 and resume in 3.
        local.Tick(kDt);
        std::int64_t startedIn = -1, resumedAt = -1;
        auto start = [&] {
            startedIn = local.Time().FrameCount();
            StartRoutine(*owner, RecordResumeFrame(&local, &resumedAt));
        };
        if (c.from == From::BetweenTicks) start();
        if (c.from == From::Update) owner->onUpdate = [&] {
            if (startedIn < 0) start();
        };
        // The lambda captures nothing and takes `start` as a parameter: parameters are copied into
        // the coroutine frame, but captures stay in the closure, a temporary that is gone when the
        // routine resumes.
        if (c.from == From::AnotherRoutine) {
            // The starter resumes in frame 2's routine step and starts the recorder there.
            StartRoutine(*owner, [](std::function<void()> start) -> Routine {
                co_await NextFrame{};
                start();
            }(start));
        }
        // The cap makes a routine that never resumes fail the check below with -1 instead of
        // looping forever.
        for (int i = 0; i < 4 && resumedAt < 0; ++i) local.Tick(kDt);
        ASSERT_GE(startedIn, 0);
        EXPECT_EQ(resumedAt, startedIn + 1);
    }
}

Routine WaitScaledOrReal(bool real, float seconds, const Scene* scene, std::int64_t* resumedAt) {
    if (real) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    *resumedAt = scene->Time().FrameCount();
}

// A wait of t ends in the routine step where the float sum of the frame times of the
// frames after the one it began in reaches t.
TEST_F(RoutineTest, TimedWaitsEndWhenTheSumOfLaterFrameTimesReachesTheAmount) {
    // Worked out: 0.25 s at 1/64 s per frame takes 16 frames. At time scale 0.5 each frame adds
    // only 1/128 s to a scaled wait, hence 32, while a real-time wait ignores the scale and stays
    // at 16. The amounts and steps are binary fractions, so the sums carry no rounding error.
    const struct {
        const char* name;
        bool real;
        float timeScale;
        float seconds;
        float dt;
        bool startInUpdate;
        int framesAfterStart;  // -1: still waiting after 200 frames
    } cases[] = {
        {"scaled 0.25 s", false, 1.0f, 0.25f, kDt, false, 16},
        {"scaled, started in Update: its own frame does not count", false, 1.0f, 0.25f, kDt, true, 16},
        {"scaled at time scale 0.5", false, 0.5f, 0.25f, kDt, false, 32},
        {"real at time scale 0.5", true, 0.5f, 0.25f, kDt, false, 16},
        {"real at time scale 0", true, 0.0f, 0.25f, kDt, true, 16},
        {"scaled at time scale 0 never ends", false, 0.0f, 0.25f, kDt, false, -1},
        {"one frame's worth", false, 1.0f, 1.0f / 64, kDt, false, 1},
        {"zero waits one frame", false, 1.0f, 0.0f, kDt, true, 1},
        {"negative waits one frame", true, 1.0f, -1.0f, kDt, false, 1},
        {"frame longer than the wait", false, 1.0f, 0.25f, 0.5f, false, 1},
        {"exact in quarter frames", true, 1.0f, 1.0f, 0.25f, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        local.Time().SetTimeScale(c.timeScale);
        auto* owner = local.CreateObject("owner")->AddComponent<RoutineOwner>();
        std::int64_t startedIn = -1, resumedAt = -1;
        auto start = [&] {
            startedIn = local.Time().FrameCount();
            StartRoutine(*owner, WaitScaledOrReal(c.real, c.seconds, &local, &resumedAt));
        };
        if (c.startInUpdate) owner->onUpdate = [&] {
            if (startedIn < 0) start();
        };
        else start();
        // The longest wait that ends takes 32 frames, so 200 leaves ample room and also bounds the
        // row that never ends.
        for (int i = 0; i < 200 && resumedAt < 0; ++i) local.Tick(c.dt);
        if (c.framesAfterStart < 0) {
            EXPECT_EQ(resumedAt, -1);
        } else {
            EXPECT_EQ(resumedAt - startedIn, c.framesAfterStart);
        }
    }
}

// Frames 1 to 3 each start eight routines, 24 in all. The last batch starts in frame 3 and resumes
// in frame 4, so five ticks cover it.
TEST_F(RoutineTest, RoutinesStartedInsideARoutineStepAllRunNoneIsLost) {
    RoutineOwner* owner = MakeOwner("owner");
    std::vector<std::int64_t> startedIn, resumedAt;
    // Each frame the spawner starts eight more (enough to make the list grow mid-step).
    StartRoutine(*owner, [](RoutineOwner* owner, Scene* scene, std::vector<std::int64_t>* startedIn,
                            std::vector<std::int64_t>* resumedAt) -> Routine {
        for (int frame = 0; frame < 3; ++frame) {
            co_await NextFrame{};
            for (int i = 0; i < 8; ++i) {
                startedIn->push_back(scene->Time().FrameCount());
                // The slot is added before the start call, and its index rather than its address
                // is passed on, because later push_back calls can move the elements.
                resumedAt->push_back(-1);
                StartRoutine(*owner, [](const Scene* scene, std::vector<std::int64_t>* out, std::size_t slot) -> Routine {
                    co_await NextFrame{};
                    (*out)[slot] = scene->Time().FrameCount();
                }(scene, resumedAt, resumedAt->size() - 1));
            }
        }
    }(owner, &scene, &startedIn, &resumedAt));
    TickFrames(5);
    ASSERT_EQ(startedIn.size(), 24u);
    for (std::size_t i = 0; i < startedIn.size(); ++i) EXPECT_EQ(resumedAt[i], startedIn[i] + 1) << "routine " << i;
}

// ---------------------------------------------------------------- nested routines

Routine Child(std::vector<std::string>* journal, int* destroyed, bool waits) {
    FrameProbe probe(destroyed);
    journal->push_back("c1");
    if (waits) co_await NextFrame{};
    journal->push_back("c2");
}

Routine Parent(std::vector<std::string>* journal, int* destroyed, bool childWaits) {
    FrameProbe probe(destroyed);
    journal->push_back("p1");
    // The child runs inside this await, in a frame with its own probe, so a parent and child that
    // both end add 2 to `destroyed`.
    co_await Child(journal, destroyed, childWaits);
    journal->push_back("p2");
    co_await NextFrame{};
    journal->push_back("p3");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndGoesOnWhenItEnds) {
    RoutineOwner* owner = MakeOwner("owner");
    int destroyed = 0;
    StartRoutine(*owner, Parent(&journal, &destroyed, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"p1", "c1"}));
    scene.Tick(kDt);
    // The parent goes on in the same step the child ends in.
    EXPECT_EQ(journal, (std::vector<std::string>{"p1", "c1", "c2", "p2"}));
    EXPECT_EQ(destroyed, 1);  // the child's frame
    scene.Tick(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"p1", "c1", "c2", "p2", "p3"}));
    EXPECT_EQ(destroyed, 2);
}

// With no wait in the child, the start call gets as far as p2, and the parent's own NextFrame is
// the only one left to tick through.
TEST_F(RoutineTest, AChildThatNeverWaitsDoesNotCostAFrame) {
    RoutineOwner* owner = MakeOwner("owner");
    int destroyed = 0;
    StartRoutine(*owner, Parent(&journal, &destroyed, false));
    EXPECT_EQ(journal, (std::vector<std::string>{"p1", "c1", "c2", "p2"}));
    scene.Tick(kDt);
    EXPECT_EQ(journal.back(), "p3");
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, StoppingAParentDestroysTheChildItWaitsFor) {
    RoutineOwner* owner = MakeOwner("owner");
    int destroyed = 0;
    RoutineHandle h = StartRoutine(*owner, Parent(&journal, &destroyed, true));
    // The parent is suspended on the child here, so this one call has to free both frames, before
    // any tick. Freeing only the parent would leave `destroyed` at 1.
    StopRoutine(*owner, h);
    EXPECT_EQ(destroyed, 2);
    scene.Tick(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"p1", "c1"}));
}

// ---------------------------------------------------------------- polled waits

Routine AwaitOperation(FakeOperation* op, std::vector<std::string>* journal, const Scene* scene) {
    // Awaits the caller's object through a pointer, so `op` must stay alive until the wait ends.
    co_await *op;
    journal->push_back("done in frame " + std::to_string(scene->Time().FrameCount()));
}

Routine AwaitSharedOperation(std::shared_ptr<FakeOperation> op, std::vector<std::string>* journal) {
    // The shared_ptr is a parameter and so lives in the frame, which keeps the operation alive for
    // the whole wait.
    co_await op;
    journal->push_back("shared done");
}

Routine AwaitPredicate(const int* value, std::vector<std::string>* journal) {
    co_await WaitUntil([value] { return *value >= 3; });
    journal->push_back("value reached " + std::to_string(*value));
}

TEST_F(RoutineTest, APolledOperationResumesInTheFrameItReportsDone) {
    RoutineOwner* owner = MakeOwner("owner");
    FakeOperation op;
    StartRoutine(*owner, AwaitOperation(&op, &journal, &scene));
    TickFrames(3);
    EXPECT_TRUE(journal.empty());
    // Done during frame 5's Update: the routine step of frame 5 sees it.
    owner->onUpdate = [&] {
        if (scene.Time().FrameCount() == 5) op.done = true;
    };
    // Frames 4 to 6. The single entry shows that frame 6 does not resume the finished routine
    // again.
    TickFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"done in frame 5"}));
}

TEST_F(RoutineTest, AnOperationAlreadyDoneDoesNotSuspend) {
    RoutineOwner* owner = MakeOwner("owner");
    FakeOperation op{true};
    StartRoutine(*owner, AwaitOperation(&op, &journal, &scene));
    // No tick has happened, so frame 0 means that the whole routine ran inside StartRoutine.
    EXPECT_EQ(journal, (std::vector<std::string>{"done in frame 0"}));
}

TEST_F(RoutineTest, SharedOperationsAndPredicatesArePolledEachStep) {
    RoutineOwner* owner = MakeOwner("owner");
    auto op = std::make_shared<FakeOperation>();
    int value = 0;
    StartRoutine(*owner, AwaitSharedOperation(op, &journal));
    StartRoutine(*owner, AwaitPredicate(&value, &journal));
    owner->onUpdate = [&] { ++value; };
    // Two Updates bring `value` to 2, one short of the limit. The third tick raises it to 3 before
    // the routine step, so both waits end in that step, in the order they were started.
    TickFrames(2);
    EXPECT_TRUE(journal.empty());
    op->done = true;
    scene.Tick(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"shared done", "value reached 3"}));
}

// ---------------------------------------------------------------- stopping

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutineAndFreesItsFrameAtOnce) {
    RoutineOwner* owner = MakeOwner("owner");
    RoutineOwner* other = MakeOwner("other");
    int countA = 0, countB = 0, destroyedA = 0, destroyedB = 0;
    RoutineHandle a = StartRoutine(*owner, CountFrames(&countA, &destroyedA));
    RoutineHandle b = StartRoutine(*owner, CountFrames(&countB, &destroyedB));
    TickFrames(2);
    // One pass in the start call plus one for each tick. `b` goes on through all four ticks to 5,
    // while `a` must stay at 3 after its stop.
    EXPECT_EQ(countA, 3);
    // Another owner cannot stop it with the handle.
    StopRoutine(*other, a);
    EXPECT_TRUE(IsRoutineRunning(*owner, a));
    StopRoutine(*owner, a);
    EXPECT_EQ(destroyedA, 1);
    EXPECT_FALSE(IsRoutineRunning(*owner, a));
    TickFrames(2);
    EXPECT_EQ(countA, 3);
    EXPECT_EQ(countB, 5);
    EXPECT_TRUE(IsRoutineRunning(*owner, b));
    StopRoutine(*owner, a);  // a second stop is harmless
    EXPECT_EQ(destroyedA, 1);
    // Stopped before the counters go out of scope: the scene outlives this body.
    StopRoutine(*owner, b);
    EXPECT_EQ(destroyedB, 1);
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfOneOwnerOnly) {
    RoutineOwner* owner = MakeOwner("owner");
    RoutineOwner* other = MakeOwner("other");
    // Both of `owner`'s routines share `destroyed`, so stopping them must raise it by 2.
    // `countOther` reaches 4 from the start call and three ticks.
    int count1 = 0, count2 = 0, countOther = 0, destroyed = 0, destroyedOther = 0;
    StartRoutine(*owner, CountFrames(&count1, &destroyed));
    StartRoutine(*owner, CountFrames(&count2, &destroyed));
    StartRoutine(*other, CountFrames(&countOther, &destroyedOther));
    scene.Tick(kDt);
    StopAllRoutines(*owner);
    EXPECT_EQ(destroyed, 2);
    TickFrames(2);
    EXPECT_EQ(count1, 2);
    EXPECT_EQ(count2, 2);
    EXPECT_EQ(countOther, 4);
    EXPECT_EQ(destroyedOther, 0);
    // Stopped before the counters go out of scope: the scene outlives this body.
    StopAllRoutines(*other);
    EXPECT_EQ(destroyedOther, 1);
}

TEST_F(RoutineTest, RoutinesStopWhenTheirOwnerIsDestroyedHiddenOrDisabled) {
    // Each row ends the owner's activity in another way; the parent row does so without any call
    // on the owner itself. The destroy rows have no `undo`, as there is nothing left to show
    // again.
    const struct {
        const char* name;
        std::function<void(Scene&, RoutineOwner&)> act;
        std::function<void(RoutineOwner&)> undo;  // showing it again must not revive it
    } cases[] = {
        {"object destroyed", [](Scene& s, RoutineOwner& o) { s.Destroy(&o.gameObject()); }, nullptr},
        {"component destroyed", [](Scene& s, RoutineOwner& o) { s.Destroy(&o); }, nullptr},
        {"object hidden", [](Scene&, RoutineOwner& o) { o.gameObject().SetActive(false); },
         [](RoutineOwner& o) { o.gameObject().SetActive(true); }},
        {"parent hidden", [](Scene&, RoutineOwner& o) { o.transform().Parent()->gameObject().SetActive(false); },
         [](RoutineOwner& o) { o.transform().Parent()->gameObject().SetActive(true); }},
        {"component disabled", [](Scene&, RoutineOwner& o) { o.SetEnabled(false); },
         [](RoutineOwner& o) { o.SetEnabled(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        GameObject* parent = local.CreateObject("parent");
        auto* owner = local.CreateObject("owner", &parent->transform())->AddComponent<RoutineOwner>();
        int count = 0, destroyed = 0;
        RoutineHandle h = StartRoutine(*owner, CountFrames(&count, &destroyed));
        local.Tick(kDt);
        ASSERT_EQ(count, 2);
        c.act(local, *owner);
        // Asked of the system by handle alone, since two rows have just told the scene to destroy
        // the owner. The answer must be no before the next tick.
        EXPECT_FALSE(local.System<RoutineSystem>().IsRunning(h));
        local.Tick(kDt);
        EXPECT_EQ(count, 2);
        // Read after the tick, so this asks that the frame is gone by then, not that `act` freed
        // it on the spot.
        EXPECT_EQ(destroyed, 1);
        if (c.undo) {
            c.undo(*owner);
            local.Tick(kDt);
            local.Tick(kDt);
            EXPECT_EQ(count, 2);
        }
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefusedWithAWarning) {
    RoutineOwner* owner = MakeOwner("sleepy");
    owner->gameObject().SetActive(false);
    LogCapture cap;
    RoutineHandle h = StartRoutine(*owner, Note(&journal, "before", "after"));
    // A refusal gives an empty handle, and the body does not run even to its first wait, so
    // "before" is missing too.
    EXPECT_FALSE(h);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(cap.Contains("[Routine] cannot start a routine on 'sleepy'", LogLevel::Warning));
}

TEST_F(RoutineTest, ARoutineStoppedWhileRunningGoesOnToItsNextWaitThenEnds) {
    RoutineOwner* owner = MakeOwner("owner");
    int destroyed = 0;
    RoutineHandle self;
    // Stops itself; and a child routine it starts stops it too.
    auto body = [](RoutineOwner* owner, RoutineHandle* self, std::vector<std::string>* journal,
                   int* destroyed) -> Routine {
        FrameProbe probe(destroyed);
        // Code before the first wait runs inside StartRoutine, when `self` has not been assigned
        // yet. Only after this wait does `*self` hold the routine's own handle.
        co_await NextFrame{};
        journal->push_back("stopping");
        StopRoutine(*owner, *self);
        journal->push_back("after stop");
        // Does not come back: the frame is destroyed in this same step, which is why `destroyed`
        // is 1 right after the tick.
        co_await NextFrame{};
        journal->push_back("never");
    };
    self = StartRoutine(*owner, body(owner, &self, &journal, &destroyed));
    scene.Tick(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"stopping", "after stop"}));
    EXPECT_EQ(destroyed, 1);
    scene.Tick(kDt);
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    destroyed = 0;
    RoutineHandle parent;
    parent = StartRoutine(*owner, [](RoutineOwner* owner, RoutineHandle* parent, std::vector<std::string>* journal,
                                     int* destroyed) -> Routine {
        FrameProbe probe(destroyed);
        co_await NextFrame{};
        // The inner routine runs to its end inside this call, so the stop arrives while the parent
        // is in the middle of its own step.
        StartRoutine(*owner, [](RoutineOwner* owner, RoutineHandle* parent) -> Routine {
            StopRoutine(*owner, *parent);
            // Without a co_return or co_await the lambda would be a plain function, not a
            // coroutine.
            co_return;
        }(owner, parent));
        journal->push_back("parent goes on");
        co_await NextFrame{};
        journal->push_back("never");
    }(owner, &parent, &journal, &destroyed));
    TickFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent goes on"}));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, APredicateThatStopsItsOwnRoutineEndsItSafely) {
    RoutineOwner* owner = MakeOwner("owner");
    int destroyed = 0;
    StartRoutine(*owner, [](RoutineOwner* owner, std::vector<std::string>* journal, int* destroyed) -> Routine {
        FrameProbe probe(destroyed);
        // Asked once when awaited, then from the routine step.
        co_await WaitUntil([owner, asked = 0]() mutable {
            // `asked` lives in the closure and counts across polls, hence `mutable`. The first
            // poll says no so that the routine suspends; the second comes in frame 1.
            if (++asked == 1) return false;
            StopAllRoutines(*owner);
            // True would normally resume the routine, but the stop wins and "never" is not
            // written.
            return true;
        });
        journal->push_back("never");
    }(owner, &journal, &destroyed));
    scene.Tick(kDt);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, SceneTeardownDestroysWaitingFrames) {
    int destroyed = 0, count = 0;
    {
        Scene local;
        auto* owner = local.CreateObject("owner")->AddComponent<RoutineOwner>();
        StartRoutine(*owner, CountFrames(&count, &destroyed));
        StartRoutine(*owner, Parent(&journal, &destroyed, true));
        local.Tick(kDt);
        EXPECT_EQ(destroyed, 1);  // Parent's child ended
    }
    // The child's frame plus the two still waiting at teardown, those of CountFrames and Parent.
    // The counter sits outside the block because the probes write to it while the scene is torn
    // down.
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
