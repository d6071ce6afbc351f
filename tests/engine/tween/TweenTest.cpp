/*
 * Runs tweens through whole scene ticks and checks the values they write, the step in which they
 * complete and when their callbacks run. Ticks have one fixed length, so a duration translates
 * into a known number of steps: 0.25 s is 16. Table-driven tests build a new scene for each case,
 * so no tween or frame count carries over. The later tests start and kill tweens from inside
 * callbacks, while the tween system is in the middle of a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

// A power of two, so the steps add up without rounding: 16 of them are exactly 0.25. That lets the
// tests name the completing step and compare many floats with ==.
constexpr float kDt = 1.0f / 64;

// Stands in for a canvas group or a graphic: a float and a colour behind a getter/setter.
class TweenFader : public Component {
    ENGINE_COMPONENT(TweenFader, Component)
public:
    float alpha = 1.0f;
    Color color = Color::White();
    int sets = 0;  // setter calls
    // Lets a test start a tween from inside a frame's Update instead of between ticks.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};
ENGINE_REGISTER_COMPONENT(TweenFader)

TweenHandle FadeAlpha(TweenFader& f, float to, float duration) {
    // The closures run on later ticks, long after this call returns, so they hold a copy of the
    // pointer. The fader is also the tween's target, which ties the tween to the object the
    // closures touch.
    TweenFader* p = &f;
    return Tween::Float(
        f, [p] { return p->alpha; },
        [p](float a) {
            p->alpha = a;
            ++p->sets;
        },
        to, duration);
}

// GoogleTest builds a new fixture for each test, so each begins with a fresh scene, one box and no
// completions.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = scene.CreateObject("box");
        fader = box->AddComponent<TweenFader>();
    }
    void TickFrames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }

    // Owns the box and its fader; the pointers below are plain references into it and end with the
    // box.
    Scene scene;
    GameObject* box = nullptr;
    TweenFader* fader = nullptr;
    int completions = 0;
};

TEST_F(TweenTest, EndsOnExactlyTheEndValueAndCompletesOnce) {
    const glm::quat endRotation = math::Euler(12.5f, 200.0f, -7.25f);
    const Color endColor{0.1f, 0.7f, 0.3f, 0.35f};
    // The end checks use == on purpose. The last step has to write the end value itself, because
    // interpolating to it, as in a + (b - a) * 1, can round to a neighbour. Ends such as 0.1f and
    // 1.3f are not exact in binary, which makes such a slip likely to show.
    const struct {
        const char* name;
        std::function<TweenHandle(GameObject&, TweenFader&)> start;
        std::function<bool(GameObject&, TweenFader&)> atEnd;
    } cases[] = {
        {"move", [](GameObject& o, TweenFader&) { return Tween::Move(o.transform(), {1.3f, -2.7f, 0.1f}, 0.25f); },
         [](GameObject& o, TweenFader&) { return o.transform().Position() == glm::vec3(1.3f, -2.7f, 0.1f); }},
        {"move local under a moved parent",
         [](GameObject& o, TweenFader&) { return Tween::MoveLocal(o.transform(), {0.3f, 0.1f, -0.7f}, 0.25f); },
         [](GameObject& o, TweenFader&) { return o.transform().LocalPosition() == glm::vec3(0.3f, 0.1f, -0.7f); }},
        {"rotate", [&](GameObject& o, TweenFader&) { return Tween::Rotate(o.transform(), endRotation, 0.25f); },
         [&](GameObject& o, TweenFader&) { return o.transform().Rotation() == glm::normalize(endRotation); }},
        {"scale", [](GameObject& o, TweenFader&) { return Tween::Scale(o.transform(), glm::vec3(0.89394f), 0.25f); },
         [](GameObject& o, TweenFader&) { return o.transform().LocalScale() == glm::vec3(0.89394f); }},
        {"float", [](GameObject&, TweenFader& f) { return FadeAlpha(f, 0.1f, 0.25f); },
         [](GameObject&, TweenFader& f) { return f.alpha == 0.1f; }},
        {"colour",
         [&](GameObject&, TweenFader& f) {
             TweenFader* p = &f;
             return Tween::ColorTo(f, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, endColor, 0.25f);
         },
         [&](GameObject&, TweenFader& f) { return f.color == endColor; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        GameObject* parent = local.CreateObject("parent");
        parent->transform().SetLocalPosition({5.0f, 1.0f, -3.0f});
        // Only the local move gets the offset parent, so mixing up world and local positions would
        // miss its end by (5, 1, -3).
        GameObject* o = local.CreateObject("o", std::string(c.name).starts_with("move local") ? &parent->transform() : nullptr);
        o->transform().SetLocalPosition({0.7f, 0.2f, 0.9f});
        o->transform().SetLocalRotation(math::Euler(0.0f, 30.0f, 0.0f));
        auto* f = o->AddComponent<TweenFader>();
        f->alpha = 0.3f;
        int done = 0;
        c.start(*o, *f).OnComplete([&] { ++done; });
        // Of the 16 steps, 15 must leave the tween short of its end with no callback. The 16th
        // lands it, and 4 more must neither move the value nor complete it again.
        for (int i = 0; i < 15; ++i) local.Tick(kDt);
        EXPECT_FALSE(c.atEnd(*o, *f));
        EXPECT_EQ(done, 0);
        local.Tick(kDt);
        EXPECT_TRUE(c.atEnd(*o, *f));
        EXPECT_EQ(done, 1);
        for (int i = 0; i < 4; ++i) local.Tick(kDt);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(c.atEnd(*o, *f));
        EXPECT_EQ(local.System<TweenSystem>().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, OutQuadIsTheDefaultEaseAndLinearIsOnRequest) {
    // Alpha goes from 2 to 6 in 32 steps and is read after 8 and 16. Out-quad is 1 - (1 - t)^2, so
    // t = 0.25 gives 0.4375 and alpha 3.75, and t = 0.5 gives 0.75 and alpha 5. Linear gives 3 and
    // 4.
    const struct {
        const char* name;
        bool linear;
        float atQuarter, atHalf;
    } cases[] = {
        {"default out-quad", false, 2.0f + 4.0f * 0.4375f, 2.0f + 4.0f * 0.75f},
        {"linear", true, 3.0f, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        auto* f = local.CreateObject("o")->AddComponent<TweenFader>();
        f->alpha = 2.0f;
        TweenHandle h = FadeAlpha(*f, 6.0f, 0.5f);
        if (c.linear) h.SetEase(Ease::Linear);
        for (int i = 0; i < 8; ++i) local.Tick(kDt);
        EXPECT_EQ(f->alpha, c.atQuarter);
        for (int i = 0; i < 8; ++i) local.Tick(kDt);
        EXPECT_EQ(f->alpha, c.atHalf);
    }
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    // The delay and the run take 16 steps each. The setter must stay silent during the delay, or
    // it would overwrite the change made below.
    FadeAlpha(*fader, 0.0f, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    TickFrames(8);
    EXPECT_EQ(fader->alpha, 1.0f);
    EXPECT_EQ(fader->sets, 0);
    fader->alpha = 0.5f;  // changed while the tween waits: it starts from here
    TickFrames(8);        // the delay ends; no time of the tween has passed yet
    EXPECT_EQ(fader->alpha, 0.5f);
    TickFrames(8);
    // Halfway from 0.5 to 0. Had the start value of 1 been read when the tween was made, this
    // would be 0.5.
    EXPECT_EQ(fader->alpha, 0.25f);
    TickFrames(8);
    EXPECT_EQ(fader->alpha, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillLeavesTheValueAndRunsNoCallbackEvenInTheDelay) {
    // The kill comes after 24 steps, which is 0.375 s. Without a delay the fade has reached 1 -
    // 24/32 = 0.25; with the 0.5 s delay it has not begun, so alpha is still 1.
    const struct {
        const char* name;
        float delay;
        float expected;  // where the value was at the kill
    } cases[] = {
        {"running", 0.0f, 0.25f},
        {"still in its delay", 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        auto* f = local.CreateObject("o")->AddComponent<TweenFader>();
        // A control on another object: the kill must leave it running, so it still reaches 0 and
        // completes.
        auto* other = local.CreateObject("other")->AddComponent<TweenFader>();
        int done = 0, otherDone = 0;
        FadeAlpha(*f, 0.0f, 0.5f).SetDelay(c.delay).SetEase(Ease::Linear).OnComplete([&] { ++done; });
        FadeAlpha(*other, 0.0f, 0.5f).OnComplete([&] { ++otherDone; });
        for (int i = 0; i < 24; ++i) local.Tick(kDt);
        EXPECT_TRUE(Tween::IsTweening(*f));
        Tween::Kill(*f);
        EXPECT_FALSE(Tween::IsTweening(*f));
        // Long enough for the delayed tween to show itself if it survived, since it would complete
        // at step 64 and this runs to step 88.
        for (int i = 0; i < 64; ++i) local.Tick(kDt);
        EXPECT_EQ(f->alpha, c.expected);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(other->alpha, 0.0f);
        EXPECT_EQ(otherDone, 1);
    }
}

TEST_F(TweenTest, ANewTweenKeepsNothingOfAFinishedOneOfItsKind) {
    // Finished tweens are reused; what one was set up with must not leak into the next.
    const struct {
        const char* name;
        bool killed;
    } cases[] = {{"completed", false}, {"killed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        auto* f = local.CreateObject("o")->AddComponent<TweenFader>();
        int oldDone = 0, newDone = 0;
        auto held = std::make_shared<int>(0);  // the old closures hold it until they are dropped
        std::weak_ptr<int> watch = held;
        Tween::Float(
            *f, [held, f] { return f->alpha; }, [held, f](float a) { f->alpha = a; }, 0.5f, 0.25f)
            .SetDelay(0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([&oldDone] { ++oldDone; });
        // From here only the two closures keep the int alive, so watch expires exactly when both
        // have been dropped.
        held.reset();
        for (int i = 0; i < 8; ++i) local.Tick(kDt);
        if (c.killed) Tween::Kill(*f);
        // The killed tween gets one step to let go of its closures. The other needs 32 steps of
        // delay and 16 of running, and gets 72 in all.
        for (int i = 0; i < (c.killed ? 1 : 64); ++i) local.Tick(kDt);
        EXPECT_EQ(oldDone, c.killed ? 0 : 1);
        EXPECT_TRUE(watch.expired()) << "a finished tween lets go of its closures";

        // No delay, the default ease, its own callback: done after 0.25 s from 0 toward 1.
        f->alpha = 0.0f;
        FadeAlpha(*f, 1.0f, 0.25f).OnComplete([&newDone] { ++newDone; });
        local.Tick(kDt);
        // A delay left over from the old tween would keep alpha at 0, and a leftover linear ease
        // would give 1/16 = 0.0625. Out-quad gives 1 - (15/16)^2, about 0.121.
        EXPECT_NEAR(f->alpha, EaseAt(Ease::OutQuad, kDt / 0.25f), 1e-6f);
        for (int i = 0; i < 15; ++i) local.Tick(kDt);
        EXPECT_EQ(f->alpha, 1.0f);
        EXPECT_EQ(newDone, 1);
        EXPECT_EQ(oldDone, c.killed ? 0 : 1);
    }
}

TEST_F(TweenTest, ATweenOfADestroyedTargetIsDroppedWithoutCallback) {
    GameObject* later = scene.CreateObject("later");
    auto* delayed = later->AddComponent<TweenFader>();
    int done = 0, calls = 0;
    bool gone = false;
    // Counted outside the component, which is freed at the destroy step.
    auto count = [&] { calls += gone ? 1 : 0; };
    // Three situations are covered: a tween that is running, one still waiting in its delay, and
    // one aimed at a transform instead of a component added here.
    Tween::Float(*fader, [&] { count(); return 1.0f; }, [&](float) { count(); }, 0.0f, 0.25f)
        .OnComplete([&] { ++done; });
    Tween::Float(*delayed, [&] { count(); return 1.0f; }, [&](float) { count(); }, 0.0f, 0.25f)
        .SetDelay(0.25f)
        .OnComplete([&] { ++done; });
    Tween::Move(box->transform(), {1.0f, 0.0f, 0.0f}, 0.25f).OnComplete([&] { ++done; });
    TickFrames(4);
    scene.Destroy(box);
    scene.Destroy(later);
    // Getter and setter calls from the first 4 steps are allowed. Setting the flag before the next
    // tick makes any call after the two Destroy calls count as a failure.
    gone = true;
    // The delayed tween would need 32 steps from its creation, so 40 more would expose a survivor.
    TickFrames(40);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    box->transform().SetRotation(math::Euler(0.0f, 350.0f, 0.0f));
    // Going up through 360 is 20 degrees; going down from 350 to 10 would be 340.
    Tween::Rotate(box->transform(), math::Euler(0.0f, 10.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    for (int frame = 1; frame <= 64; ++frame) {
        scene.Tick(kDt);
        const glm::vec3 e = math::ToEuler(box->transform().Rotation());
        // Wraps back to 0 at the full turn: frame 32 gives 350 + 10 = 360, so 0.
        const float expectedYaw = std::fmod(350.0f + 20.0f * float(frame) / 64.0f, 360.0f);
        SCOPED_TRACE(frame);
        // Compares along the circle, so 359.995 against 0.001 counts as 0.006 apart, not nearly
        // 360.
        EXPECT_NEAR(math::DeltaAngle(e.y, expectedYaw), 0.0f, 0.01f);
        EXPECT_NEAR(math::DeltaAngle(e.x, 0.0f), 0.0f, 0.01f);
        EXPECT_NEAR(math::DeltaAngle(e.z, 0.0f), 0.0f, 0.01f);
    }
}

// Only the frames after the one a tween was made in count, so a zero-length tween
// completes at the next tween step and one made in Update does not gain that frame.
TEST_F(TweenTest, CompletesInTheFirstStepWhereLaterFramesAddUpToItsDuration) {
    // Made between ticks, the 0.25 s tween counts frames 1 to 16; made in frame 1's Update, it
    // counts 2 to 17. The zero-length tween made in Update still completes in frame 1, which needs
    // the tween step to come after Update within a tick.
    const struct {
        const char* name;
        float duration;
        bool fromUpdate;
        std::int64_t completedIn;
    } cases[] = {
        {"zero, made between ticks", 0.0f, false, 1},
        {"zero, made in frame 1's Update", 0.0f, true, 1},
        {"0.25 s, made between ticks", 0.25f, false, 16},
        {"0.25 s, made in frame 1's Update", 0.25f, true, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        auto* f = local.CreateObject("o")->AddComponent<TweenFader>();
        // Stays at -1 until the callback runs, which both ends the loop below and makes a tween
        // that never completes fail the comparison.
        std::int64_t completedIn = -1;
        auto make = [&] {
            FadeAlpha(*f, 0.5f, c.duration).OnComplete([&] { completedIn = local.Time().FrameCount(); });
        };
        // The hook runs in each frame's Update, so the frame check keeps it to a single tween.
        if (c.fromUpdate) f->onUpdate = [&] {
            if (local.Time().FrameCount() == 1) make();
        };
        else make();
        for (int i = 0; i < 20 && completedIn < 0; ++i) local.Tick(kDt);
        EXPECT_EQ(completedIn, c.completedIn);
        EXPECT_EQ(f->alpha, 0.5f);
    }
}

TEST_F(TweenTest, AZeroLengthChainAdvancesOneLinkPerStep) {
    // Each link starts the next from its callback: one per frame, never a spin in one step.
    std::vector<std::int64_t> completedIn;
    // The lambda refers to link by reference to pass it on again, so link has to stay in scope
    // until the last tick. The third completion ends the chain.
    std::function<void()> link = [&] {
        completedIn.push_back(scene.Time().FrameCount());
        if (completedIn.size() < 3) FadeAlpha(*fader, 0.0f, 0.0f).OnComplete(link);
    };
    FadeAlpha(*fader, 0.0f, 0.0f).OnComplete(link);
    // Two more ticks than the three links need, so an extra completion would be recorded.
    TickFrames(5);
    EXPECT_EQ(completedIn, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(TweenTest, CompletionCallbacksCanChainTweensAndKillOthers) {
    GameObject* badge = scene.CreateObject("badge");
    auto* badgeFader = badge->AddComponent<TweenFader>();
    int badgeDone = 0, chainedDone = 0;
    std::vector<GameObject*> extras;
    for (int i = 0; i < 16; ++i) extras.push_back(scene.CreateObject("extra" + std::to_string(i)));
    // Made after the first tween, so it would complete later in the same step.
    Tween::Scale(box->transform(), glm::vec3(2.0f), 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        // Both 0.25 s tweens are due in this step, so the kill must take effect inside the step
        // already under way and not from the next one.
        Tween::Kill(*badgeFader);
        Tween::Scale(box->transform(), glm::vec3(1.0f), 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++chainedDone; });
        // Enough new tweens to move the system's list.
        for (GameObject* e : extras) Tween::Move(e->transform(), {1.0f, 2.0f, 3.0f}, 0.25f);
    });
    FadeAlpha(*badgeFader, 0.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++badgeDone; });
    TickFrames(16);
    EXPECT_EQ(box->transform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(badgeDone, 0);
    // No exact value is expected here; what matters is that the killed tween never changes it
    // again.
    const float badgeAlpha = badgeFader->alpha;
    // The chained tween starts from where the first ended and runs on from the next step.
    TickFrames(8);
    // Halfway from 2 to 1. If the chained tween also counted the step it was made in, this would
    // be 1.4375.
    EXPECT_EQ(box->transform().LocalScale(), glm::vec3(1.5f));
    TickFrames(8);
    EXPECT_EQ(box->transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(chainedDone, 1);
    EXPECT_EQ(badgeFader->alpha, badgeAlpha);
    EXPECT_EQ(badgeDone, 0);
    for (GameObject* e : extras) EXPECT_EQ(e->transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenTest, APopInRestartedMidwayDropsTheOldTweenAndRestsAtItsValue) {
    auto popIn = [&](float startFactor, float rest) {
        // The order matters. Killing first keeps the old tween from writing over the new scale,
        // and setting the scale before making the tween gives it the right start.
        Tween::Kill(box->transform());
        box->transform().SetLocalScale(glm::vec3(startFactor));
        Tween::Scale(box->transform(), glm::vec3(rest), 0.1f).OnComplete([&] { ++completions; });
    };
    popIn(2.4761f, 1.0f);
    TickFrames(3);
    popIn(1.510222f, 0.89394f);
    EXPECT_EQ(box->transform().LocalScale(), glm::vec3(1.510222f));
    // 0.1 s is 6.4 steps, so the tween ends in the 7th with time to spare and must still rest on
    // the exact value. The first pop-in was killed after 3 steps, which is why there is one
    // completion.
    TickFrames(7);
    EXPECT_EQ(box->transform().LocalScale(), glm::vec3(0.89394f));
    EXPECT_EQ(completions, 1);
}

// Panels, flashes, toasts and the logo fade their canvas groups this one way. The group's
// earlier fade (say a closing fade that hides the panel when it completes) must never
// finish under a new one, and the object's other tweens (its pop-in) go on.
TEST_F(TweenTest, AFadeStartsWhereToldKillsOnlyTheGroupsTweensAndEndsOnItsEnd) {
    // With fromStart, the overload that takes a start value must set alpha during the call, even
    // when a delay follows. Without it the fade goes on from the 0.625 where the old one stopped,
    // and the from column is not used.
    const struct {
        const char* name;
        bool fromStart;
        float from, to, delay;
        float atCall;  // the alpha right after the call
    } cases[] = {
        {"from a start value", true, 0.0f, 1.0f, 0.0f, 0.0f},
        {"from where the killed fade left it", false, 0.0f, 0.0f, 0.0f, 0.625f},
        {"held at its start through a delay", true, 1.0f, 0.0f, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        GameObject* panel = local.CreateObject("panel");
        auto* group = panel->AddComponent<CanvasGroup>();
        group->alpha = 1.0f;
        int oldDone = 0, popDone = 0, done = 0;
        Tween::Fade(*group, 0.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++oldDone; });
        // The pop-in sits on the same object but targets its transform, so ending the group's
        // tweens must not touch it.
        panel->transform().SetLocalScale(glm::vec3(2.0f));
        Tween::Scale(panel->transform(), glm::vec3(1.0f), 0.5f).OnComplete([&] { ++popDone; });
        for (int i = 0; i < 6; ++i) local.Tick(kDt);  // the old fade stands at 1 - 6/16
        ASSERT_EQ(group->alpha, 0.625f);

        TweenHandle fade = c.fromStart ? Tween::Fade(*group, c.from, c.to, 0.25f) : Tween::Fade(*group, c.to, 0.25f);
        fade.SetDelay(c.delay).OnComplete([&] { ++done; });
        EXPECT_FLOAT_EQ(group->alpha, c.atCall);
        // 0.5 divided by 1/64 is exactly 32, so the cast cuts nothing off.
        const int delayFrames = static_cast<int>(c.delay / kDt);
        for (int i = 0; i < delayFrames; ++i) local.Tick(kDt);
        EXPECT_FLOAT_EQ(group->alpha, c.atCall);
        for (int i = 0; i < 15; ++i) local.Tick(kDt);
        EXPECT_EQ(done, 0);
        EXPECT_NE(group->alpha, c.to);
        local.Tick(kDt);
        EXPECT_EQ(group->alpha, c.to);
        EXPECT_EQ(done, 1);
        // The pop-in needs 32 steps from its start and has had 22 in the cases without a delay, so
        // this lets it finish. It also gives the old fade ample time to complete if it had
        // survived.
        for (int i = 0; i < 32; ++i) local.Tick(kDt);
        EXPECT_EQ(oldDone, 0) << "the killed fade completed";
        EXPECT_EQ(popDone, 1) << "the object's pop-in was killed with the fade";
        EXPECT_EQ(panel->transform().LocalScale(), glm::vec3(1.0f));
    }
}

}  // namespace
