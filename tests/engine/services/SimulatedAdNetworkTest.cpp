/*
 * Drives the simulated ad network through loading, showing, destroying, banner refreshes, random
 * fill and delayed answers. Rewarded tests mostly go through a recorder that turns callbacks into
 * strings, so a whole run can be compared as one ordered list. The outcome of a load comes from
 * queued results first and from the configured fill after that. Later tests cover latency, which
 * is moved on by Advance, and the environment variables that supply the settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::AdFormat;
using engine::AdShowEvent;

// Loads one rewarded ad and records every event it raises, in order.
struct Recorded {
    engine::SimulatedAdNetwork net;
    std::shared_ptr<engine::RewardedAd> ad;
    std::vector<std::string> events;

    // Returns whether the load filled. It relies on the answer arriving inside LoadRewarded, which
    // holds while no latency is configured, because the ad pointer is tested straight after the
    // call.
    bool Load() {
        // Dropping the previous ad first keeps a failed load from being mistaken for a fill
        // through an old pointer.
        ad = nullptr;
        net.LoadRewarded("unit", {}, [this](std::shared_ptr<engine::RewardedAd> a, std::optional<engine::AdError> e) {
            ad = a;
            events.push_back(e ? "failed: " + e->ToString() : "loaded");
        });
        if (!ad) return false;
        engine::AdEvents& ev = ad->events;
        // The handlers capture this, so a recorder must stay at one address while its ad can still
        // raise events.
        ev.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
        ev.onAdImpressionRecorded = [this] { events.push_back("impression"); };
        ev.onAdPaid = [this](const engine::AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); };
        ev.onAdClicked = [this] { events.push_back("clicked"); };
        ev.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
        ev.onAdFullScreenContentFailed = [this](const engine::AdError&) { events.push_back("open failed"); };
        return true;
    }
    // Needs a successful Load first, as the ad pointer is used unchecked. The reward arrives
    // through the callback passed here, not through the ad's event set.
    void Show() {
        ad->Show([this](const engine::AdReward& r) { events.push_back("earned " + r.type); });
    }
};

TEST(SimulatedAdNetwork, QueuedOutcomesComeFirstThenTheDefaultFill) {
    Recorded r;
    r.net.SetFill(AdFormat::Rewarded, false);
    // Three queued results override the disabled fill, so the five loads give true, false, true
    // and then two default failures.
    r.net.QueueLoads(AdFormat::Rewarded, {true, false, true});
    std::vector<bool> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.Load());
    EXPECT_EQ(got, (std::vector<bool>{true, false, true, false, false}));
    // The first load filled and wrote entry 0, so entry 1 belongs to the queued failure.
    EXPECT_EQ(r.events[1], "failed: No fill.");
    EXPECT_EQ(r.net.LoadCalls(AdFormat::Rewarded), 5);
}

TEST(SimulatedAdNetwork, AShowRaisesItsScriptInOrderAndAnAdShowsOnce) {
    Recorded r;
    ASSERT_TRUE(r.Load());
    r.events.clear();
    EXPECT_TRUE(r.ad->CanShowAd());
    r.Show();
    // The reward is reported before the close, and the payment of 1000 micros before both.
    EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "impression", "paid 1000", "earned Reward", "closed"}));
    EXPECT_FALSE(r.ad->CanShowAd());
    r.events.clear();
    r.Show();
    // A second show reports failure through the event handler and gives no reward.
    EXPECT_EQ(r.events, std::vector<std::string>{"open failed"});
}

TEST(SimulatedAdNetwork, InteractiveAdsStayOnScreenUntilFinished) {
    struct Case {
        bool earned;
        std::vector<std::string> after;
    };
    // The earned flag decides the ending: true pays, rewards and closes, while false only closes.
    for (Case c : {Case{true, {"paid 1000", "earned Reward", "closed"}}, Case{false, {"closed"}}}) {
        SCOPED_TRACE(c.earned);
        Recorded r;
        r.net.SetShowMode(engine::AdShowMode::Interactive);
        ASSERT_TRUE(r.Load());
        r.events.clear();
        r.Show();
        // Interactive mode pauses here, with the ad on screen until FinishPresenting is called.
        EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "impression"}));
        EXPECT_TRUE(r.net.Presenting());
        r.events.clear();
        r.net.FinishPresenting(c.earned);
        EXPECT_EQ(r.events, c.after);
        EXPECT_FALSE(r.net.Presenting());
        // The events are deliberately not cleared before this call, so any extra one would make
        // the list longer than the expected tail.
        r.net.FinishPresenting(true);
        EXPECT_EQ(r.events, c.after) << "a finished ad raises nothing more";
    }
}

TEST(SimulatedAdNetwork, ADestroyedAdRaisesNothingEvenFromItsOwnHandler) {
    Recorded r;
    r.net.SetShowMode(engine::AdShowMode::Interactive);
    ASSERT_TRUE(r.Load());
    // The opened handler destroys the ad that is raising it, as a careless caller might.
    r.ad->events.onAdFullScreenContentOpened = [&r] {
        r.events.push_back("opened");
        r.ad->Destroy();
    };
    r.events.clear();
    r.Show();
    // No impression follows, so the show sequence has to notice after a handler returns that its
    // ad was destroyed.
    EXPECT_EQ(r.events, std::vector<std::string>{"opened"});
    EXPECT_FALSE(r.net.Presenting());
    EXPECT_EQ(r.net.LiveAds(AdFormat::Rewarded), 0);
    // Destroying is counted once per ad; the repeated call below leaves the count at 1.
    EXPECT_EQ(r.net.DestroyCalls(AdFormat::Rewarded), 1);
    r.ad->Destroy();
    EXPECT_EQ(r.net.DestroyCalls(AdFormat::Rewarded), 1);
}

TEST(SimulatedAdNetwork, ABannerFailsAndRefreshesThroughTheSameView) {
    engine::SimulatedAdNetwork net;
    // One queued failure makes the first LoadAd fail, and the second falls back to the default
    // fill and loads.
    net.QueueLoads(AdFormat::Banner, {false});
    std::shared_ptr<engine::BannerView> view = net.CreateBanner("unit", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    std::vector<std::string> events;
    view->events.onAdLoaded = [&] { events.push_back("loaded"); };
    view->events.onAdLoadFailed = [&](const engine::AdError& e) { events.push_back("failed: " + e.ToString()); };
    view->LoadAd({});
    view->LoadAd({});
    // The refresh failure reaches the handler already set on the view, without another LoadAd.
    EXPECT_TRUE(net.FailBannerRefresh());
    EXPECT_EQ(events, (std::vector<std::string>{"failed: No fill.", "loaded", "failed: No fill."}));
    view->Destroy();
    // With the view destroyed there is no banner left to fail, so the call reports false.
    EXPECT_FALSE(net.FailBannerRefresh());
    view->LoadAd({});
    EXPECT_EQ(events.size(), 3u);
    // The LoadAd made after Destroy raises no event and is not counted as a load either.
    EXPECT_EQ(net.LoadCalls(AdFormat::Banner), 2);
}

}  // namespace

namespace {

// Which of `count` rewarded loads filled, in order.
std::vector<bool> Fills(engine::SimulatedAdNetwork& net, int count) {
    std::vector<bool> fills;
    for (int i = 0; i < count; ++i)
        net.LoadRewarded("unit", {}, [&](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError>) {
            fills.push_back(ad != nullptr);
        });
    return fills;
}

TEST(SimulatedAdNetwork, AFillRateFillsThatShareOfLoadsAndASeedRepeatsWhich) {
    struct Case {
        double rate;
        int low, high;  // fills out of 400
    };
    // The ranges leave 30 fills either side of the expected number: 0.25 of 400 is 100, giving 70
    // to 130, and 0.8 of 400 is 320, giving 290 to 350. Rates 0 and 1 must be exact.
    const Case cases[] = {{0.0, 0, 0}, {1.0, 400, 400}, {0.25, 70, 130}, {0.8, 290, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        engine::SimulatedAdNetwork a, b;
        // Two networks with equal settings and seed must draw the same sequence, not just the same
        // total.
        a.Configure({c.rate, 0.0f}, 42);
        b.Configure({c.rate, 0.0f}, 42);
        const std::vector<bool> fills = Fills(a, 400);
        const int filled = static_cast<int>(std::count(fills.begin(), fills.end(), true));
        EXPECT_GE(filled, c.low);
        EXPECT_LE(filled, c.high);
        EXPECT_EQ(Fills(b, 400), fills) << "the same seed draws the same fills";
    }
    // Queued outcomes still come first, and a format switched off never fills.
    engine::SimulatedAdNetwork net;
    net.Configure({0.0, 0.0f}, 1);
    net.QueueLoads(AdFormat::Rewarded, {true});
    EXPECT_EQ(Fills(net, 2), (std::vector<bool>{true, false}));
    net.Configure({1.0, 0.0f}, 1);
    // The switch wins over a fill rate of 1.0.
    net.SetFill(AdFormat::Rewarded, false);
    EXPECT_EQ(Fills(net, 1), (std::vector<bool>{false}));
}

TEST(SimulatedAdNetwork, ALatencyHoldsEveryAnswerUntilThatMuchTimeHasPassed) {
    engine::SimulatedAdNetwork net;
    net.Configure({1.0, 1.5f}, 1);
    bool initialised = false;
    net.Initialize([&](const engine::AdInitStatus&) { initialised = true; });
    std::vector<bool> fills = Fills(net, 1);
    bool bannerLoaded = false;
    std::shared_ptr<engine::BannerView> banner = net.CreateBanner("unit", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    banner->events.onAdLoaded = [&] { bannerLoaded = true; };
    banner->LoadAd({});
    // A second banner destroyed before its answer comes hears nothing.
    bool goneHeard = false;
    std::shared_ptr<engine::BannerView> gone = net.CreateBanner("unit", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    gone->events.onAdLoaded = [&] { goneHeard = true; };
    gone->LoadAd({});
    gone->Destroy();

    // One second is short of the 1.5 second latency, so no answer may have arrived; the next half
    // second reaches it exactly.
    net.Advance(1.0f);
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(fills.empty());
    EXPECT_FALSE(bannerLoaded);
    net.Advance(0.5f);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(fills, (std::vector<bool>{true}));
    EXPECT_TRUE(bannerLoaded);
    EXPECT_FALSE(goneHeard);
}

TEST(SimulatedAdSettings, ReadFromTheEnvironmentAndIgnoredWhenMalformed) {
    struct Case {
        const char* rate;
        const char* latency;
        double wantRate;
        float wantLatency;
        int warnings;
    };
    // Unset and empty values give the defaults without a warning. A rate of 1.5, a negative
    // latency, trailing text such as 3s, and nan or inf each give the default and one warning, so
    // a row with two bad values expects 2.
    const Case cases[] = {
        {nullptr, nullptr, 1.0, 0.0f, 0}, {"0.25", "3", 0.25, 3.0f, 0}, {"0", "0.5", 0.0, 0.5f, 0},
        {"1.5", "-1", 1.0, 0.0f, 2},      {"half", "3s", 1.0, 0.0f, 2}, {"", "", 1.0, 0.0f, 0},
        {"nan", "inf", 1.0, 0.0f, 2},
    };
    for (const Case& c : cases) {
        // A null pointer cannot be turned into a string, so unset values get a printable label.
        SCOPED_TRACE(std::string(c.rate ? c.rate : "(unset)") + " / " + (c.latency ? c.latency : "(unset)"));
        fixture::ScopedEnv rate("BURGER_AD_FILL_RATE", c.rate);
        fixture::ScopedEnv latency("BURGER_AD_LATENCY", c.latency);
        // A new capture for each row makes the warning count start from zero.
        engine::LogCapture log;
        const engine::SimulatedAdSettings s = engine::SimulatedAdSettings::FromEnvironment();
        EXPECT_EQ(s.fillRate, c.wantRate);
        EXPECT_EQ(s.latencySeconds, c.wantLatency);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
}

}  // namespace
