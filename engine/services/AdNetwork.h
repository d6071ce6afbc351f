#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// What a rewarded ad hands back when the viewer has earned the reward.
struct AdReward {
    double amount = 0.0;
    std::string type;
};

// A load or show failure; callers only use its text.
struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return message; }
};

// A paid event: an amount in micro-units of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdInitStatus {
    bool ready = true;
};

// A new, empty request for every load: no keywords, no extras.
struct AdRequest {};

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Events of an ad network object. The network may raise them from any thread and at
// any moment after the call that started them (even inside it); a caller that needs
// them on its main loop posts them there itself.
struct AdEvents {
    std::function<void()> onAdLoaded;  // banners only
    std::function<void(const AdError&)> onAdLoadFailed;  // banners only
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    std::function<void()> onAdImpressionRecorded;
    std::function<void(const AdValue&)> onAdPaid;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    // Subscriptions stay in force across loads of the same view.
    AdEvents events;
    // May be called again after a failure.
    virtual void LoadAd(const AdRequest& request) = 0;
    // After this the view raises nothing more.
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    AdEvents events;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    AdEvents events;
    virtual bool CanShowAd() const = 0;
    // `onRewardEarned` is called when the viewer has earned the reward.
    virtual void Show(std::function<void(const AdReward&)> onRewardEarned) = 0;
    virtual void Destroy() = 0;
};

// The ad network's SDK as the game sees it. Unit ids are configuration; an
// implementation never writes them to the log.
class AdNetwork {
public:
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual ~AdNetwork() = default;
    // Completes once, with a status the game may ignore.
    virtual void Initialize(std::function<void(const AdInitStatus&)> onComplete) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    // The completion gets an ad and no error, or an error (and no ad).
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded onComplete) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded onComplete) = 0;
    // Game time passing, from the main loop once a frame. A real network answers on its
    // own clock and ignores it; the simulated one answers when its latency has passed.
    virtual void Advance(float /*seconds*/) {}
};

}  // namespace engine
