#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"

// The game's one contact with the ad network; lives for the whole run. Every network
// callback is posted to the scene's main loop and handled there between frames.
class AdManager : public engine::Component {
    ENGINE_COMPONENT(AdManager, engine::Component)
public:
    using RewardCallback = std::function<void(const engine::AdReward&)>;

    // The first copy created; null once it is destroyed.
    static AdManager* Instance() { return instance_; }

    static void Declare(engine::FieldList<AdManager>&) {}

    void Awake() override;
    void Start() override;
    // The network's clock: game time, so its answers keep to the frames of a seeded run.
    void Update() override;
    void OnDestroy() override;

    void LoadBanner(engine::AdPosition pos);
    bool CanShowInterstitial();
    bool ShowInterstitial();
    bool CanShowRewarded();
    // Shows the held rewarded ad; the callback runs only when the reward is earned.
    bool ShowRewarded(RewardCallback onRewardEarned);

private:
    // Default ad unit ids; a deployment overrides them through the platform's settings.
    static constexpr const char* BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* REWARDED_ID = "ca-app-pub-3940256099942544/5224354917";
    static constexpr int MaxRetry = 3;

    class MainLoopPost;

    void ReloadBannerSafe();
    void LoadInterstitial();
    void HookInterstitialEvents(const std::shared_ptr<engine::InterstitialAd>& ad);
    void RetryLoadInterstitial();
    void LoadRewarded();
    void HookRewardedEvents(const std::shared_ptr<engine::RewardedAd>& ad);
    void RetryLoadRewarded();

    void SubscribeBanner(engine::BannerView& view);
    std::string UnitId(const std::string& configured, const char* fallback) const;
    // Wraps a network callback so that it runs on this scene's main loop, and not at
    // all once this service is gone.
    template <class... Args, class F>
    std::function<void(Args...)> OnMainLoop(F fn);

    static inline AdManager* instance_ = nullptr;

    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    int interstitialRetry = 0;
    int rewardedRetry = 0;
    // A banner reload is scheduled and has not run yet.
    bool bannerReloadPending_ = false;

    std::shared_ptr<engine::AdNetwork> network_;
    std::shared_ptr<MainLoopPost> post_;
};
