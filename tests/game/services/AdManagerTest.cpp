/*
 * Runs AdManager in a bare scene against a simulated ad network, whose outcomes the tests script
 * and whose call counters they read. Initialisation results, load results and show events reach
 * the service during ticks, so a request and its effect are checked on either side of a Tick call.
 * Fill, show script and latency are set before the ticks that depend on them. Covered are
 * start-up, the limited retries of interstitial and rewarded ads, the unlimited banner reload,
 * reward delivery, teardown and calls from another thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/services/AdManager.h"

namespace {

using engine::AdFormat;
using engine::AdShowEvent;
using engine::LogLevel;

// 64 frames make exactly one second of game time, so a count written as 64 * n below reads as n
// seconds.
constexpr float kDt = 1.0f / 64;

// A scene holding only the ad service, on a platform whose network the test scripts.
struct Ads {
    engine::Platform platform;
    // Shared with the platform, so a test can still read the counters after the service has been
    // destroyed.
    std::shared_ptr<engine::SimulatedAdNetwork> sim = std::make_shared<engine::SimulatedAdNetwork>();
    // Declared after the platform it points to: members are destroyed in reverse order, so the
    // scene and its components go while the platform still exists.
    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* object = nullptr;

    explicit Ads(bool install = true) {
        // The network is put in place before the scene is built on the platform. Without it the
        // simulated network above stays unconnected and its counters say nothing about the
        // service.
        if (install) platform.ads = sim;
        scene = std::make_unique<engine::Scene>(&platform, 3);
        object = scene->CreateObject("AdManager");
        object->AddComponent<AdManager>();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Tick(kDt);
    }
    // Start, initialisation and the first loads.
    void Ready() { Tick(4); }
    // Dereferences the current instance, so it may be used only while a service is alive; tests
    // that destroy it compare Instance() with null instead.
    AdManager& ads() { return *AdManager::Instance(); }
};

// The scene time of each load of `format` while ticking `frames` frames.
std::vector<float> LoadTimes(Ads& a, AdFormat format, int frames) {
    std::vector<float> times;
    // Starting from the present count keeps earlier loads out of the result. If several loads fall
    // into one frame, the inner loop records that frame's time once for each.
    int seen = a.sim->LoadCalls(format);
    for (int i = 0; i < frames; ++i) {
        a.Tick();
        for (; seen < a.sim->LoadCalls(format); ++seen) times.push_back(a.scene->Time().Time());
    }
    return times;
}

TEST(AdManager, TheDefaultNetworkEarnsARewardAFewFramesAfterTheShow) {
    Ads a(/*install=*/false);  // whatever a scene gets when nothing is installed
    engine::LogCapture log;
    a.Ready();
    int earned = 0;
    engine::AdReward got;
    // A true result means only that the show was accepted. The callback runs in a later tick and
    // writes to these locals by reference, so they must outlive the ticks that follow.
    ASSERT_TRUE(a.ads().ShowRewarded([&](const engine::AdReward& r) {
        ++earned;
        got = r;
    }));
    EXPECT_EQ(earned, 0) << "the grant waits for the main loop";
    a.Tick(3);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(got.amount, 1.0);
    EXPECT_EQ(got.type, "Reward");
    EXPECT_TRUE(log.Contains("[AdMob] Reward earned: 1 Reward", LogLevel::Info));
    EXPECT_TRUE(log.Contains("[AdMob] Rewarded closed -> preload next", LogLevel::Info));

    // The next ad is loaded behind it, so the player can watch again.
    a.Tick(2);
    EXPECT_TRUE(a.ads().ShowRewarded([&](const engine::AdReward&) { ++earned; }));
    a.Tick(3);
    EXPECT_EQ(earned, 2);
}

TEST(AdManager, OnceInitialisedItLoadsABottomBannerAnInterstitialAndARewardedAd) {
    Ads a;
    engine::LogCapture log;
    // The first tick starts initialisation, but its completion is handled in a later frame, which
    // is why no banner exists yet.
    a.Tick(1);
    EXPECT_EQ(a.sim->InitializeCalls(), 1);
    EXPECT_EQ(a.sim->BannersCreated(), 0) << "nothing loads before initialisation completes";
    a.Tick(3);
    EXPECT_EQ(a.sim->BannersCreated(), 1);
    EXPECT_EQ(a.sim->LastBannerPosition(), engine::AdPosition::Bottom);
    EXPECT_EQ(a.sim->LastBannerSize().width, 320);
    EXPECT_EQ(a.sim->LastBannerSize().height, 50);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) EXPECT_EQ(a.sim->LoadCalls(f), 1);
    EXPECT_TRUE(log.Contains("[AdMob] Banner loaded", LogLevel::Info));
    EXPECT_TRUE(log.Contains("[AdMob] Interstitial loaded", LogLevel::Info));
    EXPECT_TRUE(log.Contains("[AdMob] Rewarded loaded", LogLevel::Info));
    EXPECT_TRUE(a.ads().CanShowRewarded());
    EXPECT_TRUE(a.ads().CanShowInterstitial());
}

TEST(AdManager, WithoutInitialisationNothingLoadsAndNothingShows) {
    Ads a;
    a.sim->SetInitializes(false);
    // Just over three seconds, far longer than the few frames a normal start needs, so the zero
    // loads are not a matter of timing.
    a.Tick(200);
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Rewarded), 0);
    EXPECT_FALSE(a.ads().ShowRewarded(nullptr));
}

TEST(AdManager, ASecondCopyDestroysItselfAndTheFirstKeepsItsAds) {
    Ads a;
    a.Ready();
    AdManager* first = AdManager::Instance();
    engine::GameObject* second = a.scene->CreateObject("AdManager (reloaded)");
    // The copy finds the existing instance while it is being added, so its object is already
    // marked destroyed when this call returns, before any tick.
    second->AddComponent<AdManager>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(AdManager::Instance(), first);
    // Lets the copy's removal run. Its teardown must neither clear the shared instance nor release
    // the ads the first service holds.
    a.Tick(10);
    EXPECT_EQ(a.sim->InitializeCalls(), 1);
    EXPECT_EQ(a.sim->BannersCreated(), 1);
    EXPECT_EQ(a.sim->LiveAds(AdFormat::Banner), 1);
    EXPECT_TRUE(first->CanShowRewarded());
}

TEST(AdManager, TheServiceSurvivesASceneUnload) {
    Ads a;
    a.Ready();
    // The service's object has to outlive the unload together with the rewarded ad it has loaded;
    // a new start would lose that ad.
    a.scene->UnloadAll();
    a.Tick();
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_FALSE(a.object->IsDestroyed());
    EXPECT_TRUE(a.ads().CanShowRewarded());
}

TEST(AdManager, AShowBeforeAnyRewardedAdHasLoadedIsRefusedForGood) {
    Ads a;
    engine::LogCapture log;
    a.Tick(1);  // started, the loads not yet answered
    int earned = 0;
    EXPECT_FALSE(a.ads().ShowRewarded([&](const engine::AdReward&) { ++earned; }));
    EXPECT_TRUE(log.Contains("[AdMob] Rewarded not ready", LogLevel::Info));
    // The ad arrives during these frames, yet the earlier callback stays silent: a refused request
    // is dropped, not queued for the next ad.
    a.Tick(20);
    ASSERT_TRUE(a.ads().CanShowRewarded());
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Rewarded), 1) << "a refused show starts no load";
}

TEST(AdManager, InterstitialNotReadyIsLoggedAndRefused) {
    Ads a;
    // Only this format gets no ad, so its load has failed by the time the show is asked for.
    a.sim->SetFill(AdFormat::Interstitial, false);
    engine::LogCapture log;
    a.Ready();
    EXPECT_FALSE(a.ads().ShowInterstitial());
    EXPECT_TRUE(log.Contains("[AdMob] Interstitial not ready", LogLevel::Info));
}

// Every load of the kind fails: retries 2, 4 and 8 s after the failures, then none.
TEST(AdManager, FailedLoadsRetryAfterTwoFourAndEightSecondsThenGiveUp) {
    struct Case {
        AdFormat format;
        const char* failure;
    };
    for (Case c : {Case{AdFormat::Interstitial, "[AdMob] Interstitial load failed: No fill."},
                   Case{AdFormat::Rewarded, "[AdMob] Rewarded load failed: No fill."}}) {
        SCOPED_TRACE(c.failure);
        Ads a;
        a.sim->SetFill(c.format, false);
        engine::LogCapture log;
        // The retries take 2 + 4 + 8 = 14 s, so watching for 40 s leaves about 26 s in which a
        // fourth retry would be seen.
        std::vector<float> times = LoadTimes(a, c.format, 64 * 40);
        // Stops the test on a wrong count, because the loop below indexes up to times[3].
        ASSERT_EQ(times.size(), 4u) << "the load and three retries";
        const float delays[] = {2.0f, 4.0f, 8.0f};
        for (int i = 0; i < 3; ++i) {
            const float gap = times[i + 1] - times[i];
            // The failure reaches the main loop a frame after the load; the wait then counts from the next frame.
            EXPECT_GE(gap, delays[i]);
            EXPECT_LE(gap, delays[i] + 3 * kDt);
        }
        // One warning for the first load and one for each of the three retries. The other formats
        // fill normally and add none.
        EXPECT_EQ(log.Count(LogLevel::Warning), 4);
        EXPECT_TRUE(log.Contains(c.failure, LogLevel::Warning));
    }
}

TEST(AdManager, AfterGivingUpEveryRewardedShowIsRefused) {
    Ads a;
    a.sim->SetFill(AdFormat::Rewarded, false);
    // 20 s is past the last retry at about 14 s, so the service has given up before fill is
    // switched back on.
    a.Tick(64 * 20);
    a.sim->SetFill(AdFormat::Rewarded, true);  // the network recovers, but nothing asks it
    a.Tick(64 * 20);
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Rewarded), 4);
    engine::LogCapture log;
    EXPECT_FALSE(a.ads().ShowRewarded(nullptr));
    EXPECT_TRUE(log.Contains("[AdMob] Rewarded not ready"));
}

TEST(AdManager, ASuccessfulLoadResetsTheRetryCount) {
    Ads a;
    a.sim->SetFill(AdFormat::Rewarded, false);
    // The queued results are used before the fill setting: two failures, then a success. Loads
    // fall at about 0, 2 and 6 s, so the ad is held well before the 10 s are over. Once the queue
    // is empty, loads fail again.
    a.sim->QueueLoads(AdFormat::Rewarded, {false, false, true});
    a.Tick(64 * 10);
    ASSERT_EQ(a.sim->LoadCalls(AdFormat::Rewarded), 3);
    ASSERT_TRUE(a.ads().ShowRewarded(nullptr));
    // Three loads so far, one on close and three retries make 7. If the two earlier failures still
    // counted, only one retry would be left and the total would stop at 5.
    a.Tick(64 * 30);
    // The close's load and again three retries.
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Rewarded), 7);
}

TEST(AdManager, TheRewardCallbackRunsOnceAndOnlyWhenTheRewardIsEarned) {
    struct Case {
        const char* name;
        std::vector<AdShowEvent> script;
        int grants;
        const char* log;
        LogLevel level;
    };
    // The reward belongs to the show, not to the order of events: a report after the close still
    // grants, a second report does not, and a close or failure without a report grants nothing.
    const std::vector<Case> cases = {
        {"earned then closed", {AdShowEvent::Opened, AdShowEvent::Earned, AdShowEvent::Closed}, 1,
         "[AdMob] Rewarded closed -> preload next", LogLevel::Info},
        {"closed before the reward", {AdShowEvent::Opened, AdShowEvent::Impression, AdShowEvent::Closed}, 0,
         "[AdMob] Rewarded closed -> preload next", LogLevel::Info},
        {"failed to open", {AdShowEvent::FailedToOpen}, 0,
         "[AdMob] Rewarded open failed: The ad could not be shown. -> preload next", LogLevel::Warning},
        {"reward reported twice", {AdShowEvent::Earned, AdShowEvent::Earned, AdShowEvent::Closed}, 1,
         "[AdMob] Reward earned: 1 Reward", LogLevel::Info},
        {"closed, then the late reward", {AdShowEvent::Closed, AdShowEvent::Earned}, 1,
         "[AdMob] Reward earned: 1 Reward", LogLevel::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads a;
        a.sim->SetShowScript(AdFormat::Rewarded, c.script);
        // The log capture starts only after this, so the messages looked for come from the show
        // and not from start-up.
        a.Ready();
        engine::LogCapture log;
        int grants = 0;
        ASSERT_TRUE(a.ads().ShowRewarded([&](const engine::AdReward&) { ++grants; }));
        // A single tick is enough to deliver the whole scripted list of events.
        a.Tick(1);
        EXPECT_EQ(grants, c.grants);
        EXPECT_TRUE(log.Contains(c.log, c.level));
        // Closed or failed, the next ad is asked for at once.
        EXPECT_EQ(a.sim->LoadCalls(AdFormat::Rewarded), 2);
        a.Tick(10);
        // Further frames must neither repeat the grant nor take it back, and the ad requested on
        // closing has become ready meanwhile.
        EXPECT_EQ(grants, c.grants);
        EXPECT_TRUE(a.ads().CanShowRewarded());
    }
}

TEST(AdManager, AShowWithoutACallbackStillLogsTheReward) {
    Ads a;
    a.Ready();
    engine::LogCapture log;
    a.sim->SetReward({2.5, "gems"});
    // A null callback is a valid argument; the reward is logged before or without anyone to hand
    // it to. The amount is printed without padding, as 2.5 here and as 1 for a whole number.
    EXPECT_TRUE(a.ads().ShowRewarded(nullptr));
    a.Tick(2);
    EXPECT_TRUE(log.Contains("[AdMob] Reward earned: 2.5 gems", LogLevel::Info));
    EXPECT_TRUE(log.Contains("[AdMob] Rewarded paid: 1000 USD", LogLevel::Info));
}

TEST(AdManager, TheSameAdCannotBeShownTwice) {
    Ads a;
    // With no close in the script, no next ad is requested, so after the first show nothing is
    // left that could be shown.
    a.sim->SetShowScript(AdFormat::Rewarded, {AdShowEvent::Opened});  // stays on screen
    a.Ready();
    EXPECT_TRUE(a.ads().ShowRewarded(nullptr));
    a.Tick(2);
    engine::LogCapture log;
    EXPECT_FALSE(a.ads().ShowRewarded(nullptr));
    EXPECT_TRUE(log.Contains("[AdMob] Rewarded not ready"));
}

TEST(AdManager, AFailingBannerIsReloadedAsTheSameViewEveryTwoSeconds) {
    Ads a;
    a.sim->SetFill(AdFormat::Banner, false);
    engine::LogCapture log;
    // Reloads at about 2 s intervals over 21 s give at least ten loads, well past the four at
    // which the other two formats stop.
    std::vector<float> times = LoadTimes(a, AdFormat::Banner, 64 * 21);
    ASSERT_GE(times.size(), 10u) << "no limit on banner reloads";
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 2.0f);
        EXPECT_LE(times[i] - times[i - 1], 2.0f + 3 * kDt);
    }
    EXPECT_EQ(a.sim->BannersCreated(), 1);
    EXPECT_TRUE(log.Contains("[AdMob] Banner load failed: No fill.", LogLevel::Warning));

    // Once loaded it starts nothing of its own; a failed refresh brings one reload.
    a.sim->SetFill(AdFormat::Banner, true);
    // Gives the reload that was still waiting time to run and succeed, so the count taken next is
    // a settled one.
    a.Tick(64 * 3);
    const int loads = a.sim->LoadCalls(AdFormat::Banner);
    a.Tick(64 * 10);
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Banner), loads);
    // Asserted because the rest means nothing unless the network really had a loaded banner whose
    // refresh could fail.
    ASSERT_TRUE(a.sim->FailBannerRefresh());
    a.Tick(64 * 3);
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Banner), loads + 1);
    EXPECT_EQ(a.sim->BannersCreated(), 1);
}

// A refresh failure on top of a failed load, or news of a view already replaced, must not
// start a second chain of reloads: one reload waits at a time, for the view held.
TEST(AdManager, OneBannerReloadWaitsAtATimeAndAReplacedViewIsNotHeard) {
    Ads a;
    a.sim->SetFill(AdFormat::Banner, false);
    a.Ready();
    int loads = 0;
    // A failure is injected every second while a reload is due only every two, so 20 s bring 9 or
    // 10 loads. If these extra failures each started a wait of their own, the count would go above
    // that.
    for (int second = 0; second < 20; ++second) {
        a.sim->FailBannerRefresh();
        const int before = a.sim->LoadCalls(AdFormat::Banner);
        a.Tick(64);
        loads += a.sim->LoadCalls(AdFormat::Banner) - before;
    }
    EXPECT_GE(loads, 9);
    EXPECT_LE(loads, 10) << "a reload every 2 s, not one more per failure";

    // A failure still on its way when the view is replaced: the new view is not reloaded.
    a.sim->SetFill(AdFormat::Banner, true);
    a.Tick(64 * 3);
    engine::LogCapture log;
    ASSERT_TRUE(a.sim->FailBannerRefresh());
    // The failure is reported but not yet handled when the held view is swapped. It reaches the
    // main loop in the ticks below, where it belongs to a view no longer held, so it causes
    // neither a reload nor a log line.
    a.ads().LoadBanner(engine::AdPosition::Bottom);
    const int afterReplace = a.sim->LoadCalls(AdFormat::Banner);
    a.Tick(64 * 5);
    EXPECT_EQ(a.sim->LoadCalls(AdFormat::Banner), afterReplace);
    EXPECT_FALSE(log.Contains("[AdMob] Banner load failed: No fill.", LogLevel::Warning));
}

// The network's latency runs on game time, stepped by the service each frame.
TEST(AdManager, ANetworkWithLatencyAnswersThatManyGameSecondsLater) {
    Ads a;
    // Initialisation is answered at about 3 s, and the loads it sets off at about 6 s. Hence no
    // banner after 2 s, a banner but no rewarded ad after 4 s, and both after 7 s.
    a.sim->Configure({1.0, 3.0f}, 1);
    a.Tick(64 * 2);
    EXPECT_EQ(a.sim->BannersCreated(), 0) << "initialisation takes 3 s";
    a.Tick(64 * 2);
    EXPECT_EQ(a.sim->BannersCreated(), 1);
    EXPECT_FALSE(a.ads().CanShowRewarded()) << "the first rewarded ad takes 3 s more";
    a.Tick(64 * 3);
    EXPECT_TRUE(a.ads().CanShowRewarded());
}

TEST(AdManager, LoadBannerReplacesTheHeldView) {
    Ads a;
    a.Ready();
    // The old view is destroyed as part of the call, so there are never two live banners; the
    // counters are read without a tick in between.
    a.ads().LoadBanner(engine::AdPosition::Top);
    EXPECT_EQ(a.sim->BannersCreated(), 2);
    EXPECT_EQ(a.sim->DestroyCalls(AdFormat::Banner), 1);
    EXPECT_EQ(a.sim->LiveAds(AdFormat::Banner), 1);
    EXPECT_EQ(a.sim->LastBannerPosition(), engine::AdPosition::Top);
}

TEST(AdManager, DestroyingTheServiceReleasesWhatItHolds) {
    Ads a;
    a.sim->SetFill(AdFormat::Interstitial, false);  // not held: skipped
    a.Ready();
    a.scene->Destroy(a.object);
    // Destruction is carried out by the tick. Teardown then clears the instance and releases one
    // banner and one rewarded ad; the interstitial never loaded, so there is nothing to destroy
    // for it.
    a.Tick();
    EXPECT_EQ(AdManager::Instance(), nullptr);
    EXPECT_EQ(a.sim->DestroyCalls(AdFormat::Banner), 1);
    EXPECT_EQ(a.sim->DestroyCalls(AdFormat::Rewarded), 1);
    EXPECT_EQ(a.sim->DestroyCalls(AdFormat::Interstitial), 0);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) EXPECT_EQ(a.sim->LiveAds(f), 0);
}

TEST(AdManager, ARewardThatArrivesAfterTheServiceIsGoneGrantsNothing) {
    Ads a;
    a.Ready();
    int grants = 0;
    ASSERT_TRUE(a.ads().ShowRewarded([&](const engine::AdReward&) { ++grants; }));
    // The show was accepted, but its events have not been handled yet. They come due after the
    // service is gone and must not reach the callback or the destroyed object.
    a.scene->Destroy(a.object);
    a.Tick(5);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(AdManager::Instance(), nullptr);
}

// A network that answers initialisation later, from a thread of its own.
class ThreadedInit : public engine::SimulatedAdNetwork {
public:
    // Keeps the completion callback and does not call it, so the test chooses when initialisation
    // ends and on which thread.
    void Initialize(std::function<void(const engine::AdInitStatus&)> onComplete) override { pending = std::move(onComplete); }
    std::function<void(const engine::AdInitStatus&)> pending;
};

TEST(AdManager, ACallbackFromAnotherThreadRunsOnTheMainLoop) {
    auto net = std::make_shared<ThreadedInit>();
    engine::Platform platform;
    platform.ads = net;
    engine::Scene scene(&platform);
    scene.CreateObject("AdManager")->AddComponent<AdManager>();
    scene.Tick(kDt);
    // Calling an empty std::function throws, and an exception leaving the thread function would
    // end the whole process, so the test stops here first.
    ASSERT_TRUE(net->pending);
    std::thread sdk([&] { net->pending(engine::AdInitStatus{}); });
    // After the join the callback has fully returned, so the counter can be read without a race
    // and a zero shows that the work was only queued. The next tick carries it out.
    sdk.join();
    EXPECT_EQ(net->BannersCreated(), 0) << "nothing of the service ran on the network's thread";
    scene.Tick(kDt);
    EXPECT_EQ(net->BannersCreated(), 1);
}

TEST(AdManager, UnitIdsComeFromConfigurationAndStayOutOfTheLog) {
    // Declared outside both blocks so that it also records what the services log while they are
    // torn down.
    engine::LogCapture log;
    {
        Ads a;
        a.Ready();
        EXPECT_EQ(a.sim->LastUnitId(AdFormat::Rewarded), "ca-app-pub-3940256099942544/5224354917");
        EXPECT_EQ(a.sim->LastUnitId(AdFormat::Banner), "ca-app-pub-3940256099942544/6300978111");
    }
    {
        Ads a;
        // Changed after the service was added but before its first tick, and still used: the ids
        // are read no earlier than start-up. Only the rewarded id is replaced, so the interstitial
        // keeps its default.
        a.platform.adUnits.rewarded = "ca-app-pub-1111222233334444/5555666677";
        a.Ready();
        EXPECT_EQ(a.sim->LastUnitId(AdFormat::Rewarded), "ca-app-pub-1111222233334444/5555666677");
        EXPECT_EQ(a.sim->LastUnitId(AdFormat::Interstitial), "ca-app-pub-3940256099942544/1033173712");
        a.ads().ShowRewarded(nullptr);
        a.Tick(3);
    }
    // Without any entries the loop below would pass without having checked anything.
    ASSERT_FALSE(log.Entries().empty());
    // Searching for the prefix the ids above have in common covers the default ids and the
    // replaced one in a single check.
    for (const engine::LogEntry& e : log.Entries()) EXPECT_EQ(e.message.find("ca-app-pub"), std::string::npos) << e.message;
}

}  // namespace
