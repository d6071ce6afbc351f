/*
 * Plays a scene with one ReviewRequestAfterPlaytime frame by frame and checks when a simulated
 * review service is called and which keys are stored. Launch replaces the scene, while the
 * platform's store and the service stay with the Device, so a test can relaunch and see what the
 * earlier run left behind. The tested flow is a wait, a check of the stored keys, a request, a
 * launch of the review and then the marking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/services/SimulatedReviewService.h"
#include "game/services/ReviewRequestAfterPlaytime.h"

namespace {

using engine::LogLevel;
using engine::ReviewErrorCode;

// A quarter second has an exact binary form, so frame times add up without drift and Play can stop
// just short of a limit.
constexpr float kDt = 0.25f;
constexpr const char* kEver = "REVIEW_REQUESTED_EVER";
constexpr const char* kVersion = "REVIEW_REQUESTED_VERSION";

// The device across launches: its store and its review service outlive each run.
struct Device {
    engine::Platform platform;
    std::shared_ptr<engine::SimulatedReviewService> review = std::make_shared<engine::SimulatedReviewService>();
    std::unique_ptr<engine::Scene> scene;

    Device() {
        platform.review = review;
        platform.system.SetAppVersion("1.0.0");
    }
    void Launch(const std::string& fields = "") {
        scene = std::make_unique<engine::Scene>(&platform);
        const std::string json =
            R"({"objects": [{"name": "Review", "components": [{"type": "ReviewRequestAfterPlaytime")" +
            (fields.empty() ? "" : ", " + fields) + "}]}]}";
        engine::SceneLoadResult r = engine::SceneLoader(*scene).LoadString(json, "review.json");
        ASSERT_TRUE(r) << r.message;
    }
    void Play(float seconds) {
        // The frame count is truncated: 239 s gives 956 frames, and anything under 0.25 s gives
        // none.
        for (int i = 0, n = static_cast<int>(seconds / kDt); i < n; ++i) scene->Tick(kDt);
    }
    engine::PrefsStore& prefs() { return platform.prefs; }
};

TEST(ReviewRequestAfterPlaytime, TheReviewIsAskedForAfterFourMinutesOfPlayAndMarked) {
    Device d;
    d.Launch();
    d.prefs().SetInt("Money", 5);  // an unwritten change of someone else's
    // 239 s falls short of the default wait and the next 2 s cross it. Request and launch both
    // happen within that stretch because the simulated service answers at once by default.
    d.Play(239.0f);
    EXPECT_EQ(d.review->RequestCalls(), 0);
    d.Play(2.0f);
    EXPECT_EQ(d.review->RequestCalls(), 1);
    EXPECT_EQ(d.review->LaunchCalls(), 1);
    EXPECT_EQ(d.prefs().GetInt(kEver), 1);
    EXPECT_FALSE(d.prefs().HasKey(kVersion));
    EXPECT_TRUE(d.prefs().SaveRequested()) << "the store is written at the end of the frame";

    d.Play(600.0f);
    d.Launch();
    d.Play(600.0f);
    EXPECT_EQ(d.review->RequestCalls(), 1) << "once per installation";
}

TEST(ReviewRequestAfterPlaytime, TheFlagsAndTheStoredKeysDecideWhetherALaunchAsks) {
    struct Case {
        const char* name;
        std::string fields;
        std::optional<int> ever;           // stored before the launch
        std::optional<std::string> version;
        bool asks;
        int everAfter;                     // 0: key absent
        const char* versionAfter;          // nullptr: key absent
    };
    // The flags pick the keys that are compared and written. Per version, the stored text must
    // equal 1.0.0 exactly, so a trailing space makes it another version. With both flags off, the
    // stored 1 and 1.0.0 neither stop the request nor change; with both on, both keys are written.
    const std::vector<Case> cases = {
        {"defaults, asked before", "", 1, std::nullopt, false, 1, nullptr},
        {"defaults, a stored 2 is not 1", "", 2, std::nullopt, true, 1, nullptr},
        {"per version, same version", R"("onlyOnceEver": false, "onlyOncePerVersion": true)", std::nullopt,
         "1.0.0", false, 0, "1.0.0"},
        {"per version, after an update", R"("onlyOnceEver": false, "onlyOncePerVersion": true)", std::nullopt,
         "0.9.0", true, 0, "1.0.0"},
        {"per version, case matters", R"("onlyOnceEver": false, "onlyOncePerVersion": true)", std::nullopt,
         "1.0.0 ", true, 0, "1.0.0"},
        {"per version ignores the ever flag", R"("onlyOnceEver": false, "onlyOncePerVersion": true)", 1,
         std::nullopt, true, 1, "1.0.0"},
        {"both flags off", R"("onlyOnceEver": false)", 1, "1.0.0", true, 1, "1.0.0"},
        {"both flags on", R"("onlyOncePerVersion": true)", std::nullopt, std::nullopt, true, 1, "1.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device d;
        if (c.ever) d.prefs().SetInt(kEver, *c.ever);
        if (c.version) d.prefs().SetString(kVersion, *c.version);
        d.Launch(c.fields);
        d.Play(241.0f);
        EXPECT_EQ(d.review->RequestCalls(), c.asks ? 1 : 0);
        if (c.everAfter) EXPECT_EQ(d.prefs().GetInt(kEver), c.everAfter);
        else EXPECT_FALSE(d.prefs().HasKey(kEver));
        if (c.versionAfter) EXPECT_EQ(d.prefs().GetString(kVersion), c.versionAfter);
        else EXPECT_FALSE(d.prefs().HasKey(kVersion));
    }
}

TEST(ReviewRequestAfterPlaytime, WithBothFlagsOffEveryLaunchAsksAndAsksForAWriteWithoutMarking) {
    Device d;
    for (int launch = 1; launch <= 3; ++launch) {
        d.Launch(R"("onlyOnceEver": false)");
        d.prefs().SetFloat("Volume", 0.5f);
        d.Play(241.0f);
        EXPECT_EQ(d.review->RequestCalls(), launch);
        EXPECT_TRUE(d.prefs().SaveRequested());
    }
    EXPECT_FALSE(d.prefs().HasKey(kEver));
    EXPECT_FALSE(d.prefs().HasKey(kVersion));
}

TEST(ReviewRequestAfterPlaytime, AnErrorInEitherStepIsLoggedAndStillCountsAsAsked) {
    struct Case {
        ReviewErrorCode request, launch;
        int launches;
        const char* warning;
    };
    // A failed request ends the flow before the launch step, hence 0 launches; a failed launch has
    // been called once. Both paths still reach the marking, which is what stops the second run
    // from asking.
    for (Case c : {Case{ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, 0,
                        "[Review] RequestReviewFlow error: PlayStoreNotFound"},
                   Case{ReviewErrorCode::NoError, ReviewErrorCode::InternalError, 1,
                        "[Review] LaunchReviewFlow error: InternalError"}}) {
        SCOPED_TRACE(c.warning);
        Device d;
        d.review->SetRequestError(c.request);
        d.review->SetLaunchError(c.launch);
        engine::LogCapture log;
        d.Launch();
        d.Play(241.0f);
        EXPECT_EQ(d.review->LaunchCalls(), c.launches);
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(d.prefs().GetInt(kEver), 1);
        d.Launch();
        d.Play(300.0f);
        EXPECT_EQ(d.review->RequestCalls(), 1) << "no retry";
    }
}

TEST(ReviewRequestAfterPlaytime, TheTwoStepsAreAwaitedAcrossFrames) {
    Device d;
    d.review->SetCompleteAtOnce(false);
    d.Launch();
    d.Play(241.0f);
    ASSERT_EQ(d.review->RequestCalls(), 1);
    // Ten more seconds change nothing while the request is pending. Each CompletePending ends one
    // step, and the flow moves on in the frame after it: first the launch, then the mark.
    d.Play(10.0f);
    EXPECT_EQ(d.review->LaunchCalls(), 0);
    EXPECT_FALSE(d.prefs().HasKey(kEver)) << "marked only once the review has ended";
    d.review->CompletePending();
    d.Play(kDt);
    EXPECT_EQ(d.review->LaunchCalls(), 1);
    EXPECT_FALSE(d.prefs().HasKey(kEver));
    d.review->CompletePending();
    d.Play(kDt);
    EXPECT_EQ(d.prefs().GetInt(kEver), 1);
}

TEST(ReviewRequestAfterPlaytime, TheWaitDoesNotAddUpAcrossLaunches) {
    Device d;
    d.Launch();
    d.Play(200.0f);
    d.Launch();  // quit before the end: nothing marked
    EXPECT_FALSE(d.prefs().HasKey(kEver));
    // That makes 400 s in total but only 200 s in this run, so nothing is asked. Another 41 s
    // bring this run to 241 s.
    d.Play(200.0f);
    EXPECT_EQ(d.review->RequestCalls(), 0);
    d.Play(41.0f);
    EXPECT_EQ(d.review->RequestCalls(), 1);
}

TEST(ReviewRequestAfterPlaytime, TheWaitCountsScaledTimeAndTheSceneDataSetsIt) {
    Device d;
    d.Launch(R"("requestAfterSeconds": 10)");
    // The scale is set on the new scene, after the launch. At half speed 19 s of frames count as
    // 9.5 s and 21 s as 10.5 s, on either side of the 10 s wait.
    d.scene->Time().SetTimeScale(0.5f);
    d.Play(19.0f);
    EXPECT_EQ(d.review->RequestCalls(), 0);
    d.Play(2.0f);
    EXPECT_EQ(d.review->RequestCalls(), 1);
}

TEST(ReviewRequestAfterPlaytime, ARequestMadeDuringTheWaitIsNotRepeated) {
    Device d;
    d.Launch();
    d.Play(100.0f);
    // Set while the wait is already running: the key is read when the wait ends, so a check at
    // launch alone would still ask here.
    d.prefs().SetInt(kEver, 1);
    d.Play(200.0f);
    EXPECT_EQ(d.review->RequestCalls(), 0);
}

}  // namespace
