#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/SimulatedAdNetwork.h"

namespace {

using engine::AdFormat;
using engine::AdShowEvent;

// Loads one rewarded ad and records every event it raises, in order.
struct Recorded {
    engine::SimulatedAdNetwork net;
    std::shared_ptr<engine::RewardedAd> ad;
    std::vector<std::string> events;

    bool Load() {
        ad = nullptr;
        net.LoadRewarded("unit", {}, [this](std::shared_ptr<engine::RewardedAd> a, std::optional<engine::AdError> e) {
            ad = a;
            events.push_back(e ? "failed: " + e->ToString() : "loaded");
        });
        if (!ad) return false;
        engine::AdEvents& ev = ad->events;
        ev.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
        ev.onAdImpressionRecorded = [this] { events.push_back("impression"); };
        ev.onAdPaid = [this](const engine::AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); };
        ev.onAdClicked = [this] { events.push_back("clicked"); };
        ev.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
        ev.onAdFullScreenContentFailed = [this](const engine::AdError&) { events.push_back("open failed"); };
        return true;
    }
    void Show() {
        ad->Show([this](const engine::AdReward& r) { events.push_back("earned " + r.type); });
    }
};

TEST(SimulatedAdNetwork, QueuedOutcomesComeFirstThenTheDefaultFill) {
    Recorded r;
    r.net.SetFill(AdFormat::Rewarded, false);
    r.net.QueueLoads(AdFormat::Rewarded, {true, false, true});
    std::vector<bool> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.Load());
    EXPECT_EQ(got, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(r.events[1], "failed: No fill.");
    EXPECT_EQ(r.net.LoadCalls(AdFormat::Rewarded), 5);
}

TEST(SimulatedAdNetwork, AShowRaisesItsScriptInOrderAndAnAdShowsOnce) {
    Recorded r;
    ASSERT_TRUE(r.Load());
    r.events.clear();
    EXPECT_TRUE(r.ad->CanShowAd());
    r.Show();
    EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "impression", "paid 1000", "earned Reward", "closed"}));
    EXPECT_FALSE(r.ad->CanShowAd());
    r.events.clear();
    r.Show();
    EXPECT_EQ(r.events, std::vector<std::string>{"open failed"});
}

TEST(SimulatedAdNetwork, InteractiveAdsStayOnScreenUntilFinished) {
    struct Case {
        bool earned;
        std::vector<std::string> after;
    };
    for (Case c : {Case{true, {"paid 1000", "earned Reward", "closed"}}, Case{false, {"closed"}}}) {
        SCOPED_TRACE(c.earned);
        Recorded r;
        r.net.SetShowMode(engine::AdShowMode::Interactive);
        ASSERT_TRUE(r.Load());
        r.events.clear();
        r.Show();
        EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "impression"}));
        EXPECT_TRUE(r.net.Presenting());
        r.events.clear();
        r.net.FinishPresenting(c.earned);
        EXPECT_EQ(r.events, c.after);
        EXPECT_FALSE(r.net.Presenting());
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
    EXPECT_EQ(r.events, std::vector<std::string>{"opened"});
    EXPECT_FALSE(r.net.Presenting());
    EXPECT_EQ(r.net.LiveAds(AdFormat::Rewarded), 0);
    EXPECT_EQ(r.net.DestroyCalls(AdFormat::Rewarded), 1);
    r.ad->Destroy();
    EXPECT_EQ(r.net.DestroyCalls(AdFormat::Rewarded), 1);
}

TEST(SimulatedAdNetwork, ABannerFailsAndRefreshesThroughTheSameView) {
    engine::SimulatedAdNetwork net;
    net.QueueLoads(AdFormat::Banner, {false});
    std::shared_ptr<engine::BannerView> view = net.CreateBanner("unit", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    std::vector<std::string> events;
    view->events.onAdLoaded = [&] { events.push_back("loaded"); };
    view->events.onAdLoadFailed = [&](const engine::AdError& e) { events.push_back("failed: " + e.ToString()); };
    view->LoadAd({});
    view->LoadAd({});
    EXPECT_TRUE(net.FailBannerRefresh());
    EXPECT_EQ(events, (std::vector<std::string>{"failed: No fill.", "loaded", "failed: No fill."}));
    view->Destroy();
    EXPECT_FALSE(net.FailBannerRefresh());
    view->LoadAd({});
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(net.LoadCalls(AdFormat::Banner), 2);
}

}  // namespace
