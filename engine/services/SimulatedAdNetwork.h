#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What showing a full-screen ad raises, in the order of a script.
enum class AdShowEvent { Opened, Impression, Paid, Clicked, Earned, Closed, FailedToOpen };

// How the simulated network behaves when nothing is scripted: the share of loads that
// fill (drawn from its own generator, seeded, so a seeded run repeats) and how long, in
// game seconds, it takes to answer an initialisation or a load.
struct SimulatedAdSettings {
    double fillRate = 1.0;
    float latencySeconds = 0.0f;

    // From BURGER_AD_FILL_RATE (0 to 1) and BURGER_AD_LATENCY (game seconds, 0 or more).
    // A value that does not read as such is ignored with a warning naming the variable.
    static SimulatedAdSettings FromEnvironment();
};

enum class AdShowMode {
    // Showing raises the whole show script at once.
    Scripted,
    // Showing raises Opened and Impression, then the ad stays on screen until
    // FinishPresenting (the window's placeholder).
    Interactive,
};

// An ad network without a network. Every answer is raised inside the call that asks
// for it, on the caller's thread, so what happens in which frame depends only on
// the caller (which posts the answers to its main loop) and the script. By default
// initialisation completes, every load fills, and a shown ad opens, records an
// impression and a paid event, earns the reward (rewarded ads) and closes.
// Tests script fill, failures and closes through the calls below.
class SimulatedAdNetwork : public AdNetwork {
public:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    // --- script ---
    // false: Initialize never completes.
    void SetInitializes(bool completes);
    // Whether loads of the format fill when no scripted outcome is queued.
    void SetFill(AdFormat format, bool fills);
    // Fill rate and latency for every format; the seed of the fill draws.
    void Configure(const SimulatedAdSettings& settings, std::uint64_t seed);
    const SimulatedAdSettings& Settings() const;
    std::uint64_t Seed() const;
    // Outcomes of the next loads of the format, used before the default fill.
    void QueueLoads(AdFormat format, std::vector<bool> fills);
    // What showing an ad of the format raises. Default: Opened, Impression, Paid,
    // Earned (rewarded only), Closed.
    void SetShowScript(AdFormat format, std::vector<AdShowEvent> events);
    void SetShowMode(AdShowMode mode);
    void SetReward(AdReward reward);
    void SetPaidValue(AdValue value);

    // Raises a failed load on the live banner view, as a refresh that failed would.
    bool FailBannerRefresh();
    // Whether the last banner view handed out is live and its last load filled: where a
    // device would show a banner, at LastBannerPosition and LastBannerSize.
    bool BannerShowing() const;

    // --- the full-screen ad on screen (interactive mode) ---
    bool Presenting() const;
    AdFormat PresentingFormat() const;
    // The viewer watched to the end (`earned`: a rewarded ad's reward is earned) or
    // closed it early. Raises the earned reward, then the close.
    void FinishPresenting(bool earned);

    // --- records ---
    int InitializeCalls() const;
    int LoadCalls(AdFormat format) const;
    int ShowCalls(AdFormat format) const;
    int DestroyCalls(AdFormat format) const;
    // Ads (or banner views) of the format handed out and not yet destroyed.
    int LiveAds(AdFormat format) const;
    int BannersCreated() const;
    AdPosition LastBannerPosition() const;
    AdSize LastBannerSize() const;
    // The unit id of the last load of the format, for checking configuration.
    const std::string& LastUnitId(AdFormat format) const;

    // --- AdNetwork ---
    void Initialize(std::function<void(const AdInitStatus&)> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded onComplete) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded onComplete) override;
    // Raises the answers whose latency has passed, in the order they were asked for.
    void Advance(float seconds) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
