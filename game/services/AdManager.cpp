/*
 * Keeps one banner, one interstitial and one rewarded ad loaded for the whole run of the game,
 * across scene changes. Awake settles which instance survives and creates the post object, Start
 * then initializes the network, and its completion starts the three loads. Network callbacks go
 * through OnMainLoop, so the ad pointers, retry counters and flags they touch are handled on the
 * main loop and need no lock. A full-screen ad that closes or fails to open triggers the next
 * load, and failed loads are tried again after a delay.
 */
#include "game/services/AdManager.h"

#include <cmath>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"

ENGINE_REGISTER_COMPONENT(AdManager)

// The network may call back from its own threads, and after this service is gone; the
// queue pointer is dropped under the lock when the service is destroyed.
class AdManager::MainLoopPost {
public:
    explicit MainLoopPost(engine::MainLoopQueue& queue) : queue_(&queue) {}
    // The lock is held across both the check and the queue call, so Close cannot take the queue
    // away between them. After Close the work is dropped.
    void Post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        if (queue_) queue_->Post(std::move(fn));
    }
    // Callbacks still held by the network share ownership of this object, so it can outlive the
    // service; only the queue pointer goes.
    void Close() {
        std::lock_guard lock(mutex_);
        queue_ = nullptr;
    }

private:
    std::mutex mutex_;
    engine::MainLoopQueue* queue_;
};

namespace {

// An object marked as destroyed counts as gone even while its pointer is still set, so a new
// instance can take over from it.
bool Live(const AdManager* m) { return m && !m->gameObject().IsDestroyed(); }

// Stream output drops trailing zeros: 10.0 reads "10", where std::to_string would give
// "10.000000".
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The amount stays in micros, millionths of the currency unit: 2500000 in USD prints as "2500000
// USD" and means 2.5 dollars.
std::string PaidText(const engine::AdValue& v) { return std::to_string(v.valueMicros) + " " + v.currencyCode; }

}  // namespace

template <class... Args, class F>
std::function<void(Args...)> AdManager::OnMainLoop(F fn) {
    // Wraps fn for a caller on another thread. Arguments are copied by value, because a reference
    // such as the AdError would be dead by the time the queue runs. The Ref to this service is
    // tested inside the queued task, right before fn, so callbacks may capture a plain this. post_
    // is captured at wrapping time, so Awake must have created it before.
    return [post = post_, self = engine::Ref<AdManager>(this), fn = std::move(fn)](Args... args) {
        if (!post) return;
        post->Post([self, fn, ... copies = std::decay_t<Args>(args)]() {
            if (self) fn(copies...);
        });
    };
}

void AdManager::Awake() {
    if (Live(instance_) && instance_ != this) {
        // A scene reload brought a second copy: the first keeps its banner and ads.
        scene().Destroy(&gameObject());
        return;
    }
    // Only the surviving copy gets this far. A duplicate keeps an empty post_, which is why
    // OnDestroy tests it.
    instance_ = this;
    scene().DontDestroyOnLoad(&gameObject());
    post_ = std::make_shared<MainLoopPost>(scene().MainLoop());
}

void AdManager::Start() {
    // A duplicate that Awake sent to destruction must not initialize the network a second time,
    // should Start still reach it.
    if (instance_ != this) return;
    network_ = Platform().ads;
    if (!network_) {
        engine::Log::Warning("[AdMob] No ad network on this device");
        return;
    }
    // The status is ignored: only the completion matters.
    network_->Initialize(OnMainLoop<const engine::AdInitStatus&>([this](const engine::AdInitStatus&) {
        LoadBanner(engine::AdPosition::Bottom);
        LoadInterstitial();
        LoadRewarded();
    }));
}

void AdManager::Update() {
    if (network_ && instance_ == this) network_->Advance(Time().DeltaTime());
}

void AdManager::OnDestroy() {
    // Closing comes first, so events raised while the ads below are destroyed, or later from
    // network threads, queue nothing for this object.
    if (post_) post_->Close();
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    // A duplicate being destroyed must leave the pointer to the surviving instance alone.
    if (instance_ == this) instance_ = nullptr;
}

std::string AdManager::UnitId(const std::string& configured, const char* fallback) const {
    return configured.empty() ? std::string(fallback) : configured;
}

// --- banner ---

void AdManager::LoadBanner(engine::AdPosition pos) {
    if (!network_) return;
    // The old banner goes before a new one is made, so this service holds at most one at a time.
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    bannerView = network_->CreateBanner(UnitId(Platform().adUnits.banner, BANNER_ID), engine::AdSize::Banner(), pos);
    if (!bannerView) return;
    // Handlers are attached before the load starts, so an early result is not missed.
    SubscribeBanner(*bannerView);
    bannerView->LoadAd(engine::AdRequest{});
}

void AdManager::SubscribeBanner(engine::BannerView& view) {
    namespace Log = engine::Log;
    engine::AdEvents& ev = view.events;
    ev.onAdLoaded = OnMainLoop<>([] { Log::Info("[AdMob] Banner loaded"); });
    // A failure reaches the main loop a little later: by then the view may have been
    // replaced (its news is old), or a reload may already wait (one chain is enough).
    const engine::BannerView* failed = &view;
    ev.onAdLoadFailed = OnMainLoop<const engine::AdError&>([this, failed](const engine::AdError& error) {
        // The captured address is only compared, never dereferenced, so it may outlive its view.
        if (bannerView.get() != failed) return;
        Log::Warning("[AdMob] Banner load failed: " + error.ToString());
        if (bannerReloadPending_) return;
        // Banner reloads use a fixed delay and have no attempt limit, unlike the full-screen ads.
        // The flag stays set until ReloadBannerSafe runs.
        bannerReloadPending_ = true;
        engine::Invoke(*this, "ReloadBannerSafe", 2.0f, [this] { ReloadBannerSafe(); });
    });
    ev.onAdClicked = OnMainLoop<>([] { Log::Info("[AdMob] Banner clicked"); });
    ev.onAdFullScreenContentOpened = OnMainLoop<>([] { Log::Info("[AdMob] Banner opened fullscreen"); });
    ev.onAdFullScreenContentClosed = OnMainLoop<>([] { Log::Info("[AdMob] Banner closed fullscreen"); });
    ev.onAdImpressionRecorded = OnMainLoop<>([] { Log::Info("[AdMob] Banner impression"); });
    ev.onAdPaid = OnMainLoop<const engine::AdValue&>(
        [](const engine::AdValue& v) { Log::Info("[AdMob] Banner paid: " + PaidText(v)); });
}

void AdManager::ReloadBannerSafe() {
    // Cleared before the load, so that a failure of this very load can schedule another one.
    bannerReloadPending_ = false;
    // The same view keeps its subscriptions, so another failure schedules the next reload.
    if (bannerView) bannerView->LoadAd(engine::AdRequest{});
    else LoadBanner(engine::AdPosition::Bottom);
}

// --- interstitial ---

bool AdManager::CanShowInterstitial() { return interstitialAd && interstitialAd->CanShowAd(); }

// True means that Show was called, not that the ad appeared; a failure to open arrives later
// through its event.
bool AdManager::ShowInterstitial() {
    if (!CanShowInterstitial()) {
        engine::Log::Info("[AdMob] Interstitial not ready");
        return false;
    }
    interstitialAd->Show();
    return true;
}

void AdManager::LoadInterstitial() {
    if (!network_) return;
    // The current ad is given up before the request, so CanShowInterstitial is false until the new
    // one arrives.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    using Loaded = std::shared_ptr<engine::InterstitialAd>;
    network_->LoadInterstitial(
        UnitId(Platform().adUnits.interstitial, INTERSTITIAL_ID), engine::AdRequest{},
        OnMainLoop<Loaded, std::optional<engine::AdError>>([this](Loaded ad, std::optional<engine::AdError> error) {
            if (error || !ad) {
                engine::Log::Warning("[AdMob] Interstitial load failed: " + (error ? error->ToString() : std::string("no ad")));
                RetryLoadInterstitial();
                return;
            }
            // A success restores the full number of attempts and the shortest delay for later
            // failures.
            interstitialRetry = 0;
            // Two loads in flight (a close and an open failure of one ad) must not leak the first.
            if (interstitialAd && interstitialAd != ad) interstitialAd->Destroy();
            interstitialAd = ad;
            // The events are hooked in the same main-loop step that stores the ad, so its close
            // event can start the next load.
            HookInterstitialEvents(ad);
            engine::Log::Info("[AdMob] Interstitial loaded");
        }));
}

// The handlers capture this and not ad: an ad whose own events held a shared pointer to it would
// keep itself alive forever.
void AdManager::HookInterstitialEvents(const std::shared_ptr<engine::InterstitialAd>& ad) {
    namespace Log = engine::Log;
    engine::AdEvents& ev = ad->events;
    ev.onAdPaid = OnMainLoop<const engine::AdValue&>(
        [](const engine::AdValue& v) { Log::Info("[AdMob] Interstitial paid: " + PaidText(v)); });
    ev.onAdImpressionRecorded = OnMainLoop<>([] { Log::Info("[AdMob] Interstitial impression"); });
    ev.onAdClicked = OnMainLoop<>([] { Log::Info("[AdMob] Interstitial clicked"); });
    ev.onAdFullScreenContentOpened = OnMainLoop<>([] { Log::Info("[AdMob] Interstitial opened"); });
    ev.onAdFullScreenContentClosed = OnMainLoop<>([this] {
        Log::Info("[AdMob] Interstitial closed -> preload next");
        // This destroys the ad that has just closed. It runs from the queue, not inside the ad's
        // own event call.
        LoadInterstitial();
    });
    ev.onAdFullScreenContentFailed = OnMainLoop<const engine::AdError&>([this](const engine::AdError& error) {
        Log::Warning("[AdMob] Interstitial open failed: " + error.ToString() + " -> preload next");
        LoadInterstitial();
    });
}

void AdManager::RetryLoadInterstitial() {
    // Once the limit is reached, a failed load schedules nothing more; the counter returns to 0
    // only when a load succeeds.
    if (interstitialRetry >= MaxRetry) return;
    ++interstitialRetry;
    // The counter has already gone up, so the first delay is 2, then 4, then 8.
    const float delay = std::pow(2.0f, static_cast<float>(interstitialRetry));
    engine::Invoke(*this, "LoadInterstitial", delay, [this] { LoadInterstitial(); });
}

// --- rewarded ---

bool AdManager::CanShowRewarded() { return rewardedAd && rewardedAd->CanShowAd(); }

// On false the callback is dropped without being called. On true it runs later on the main loop,
// and only if a reward is reported while this service still exists.
bool AdManager::ShowRewarded(RewardCallback onRewardEarned) {
    if (!CanShowRewarded()) {
        engine::Log::Info("[AdMob] Rewarded not ready");
        return false;
    }
    // One grant per show, even if the network reports the reward twice.
    auto granted = std::make_shared<bool>(false);
    rewardedAd->Show(OnMainLoop<const engine::AdReward&>(
        [granted, callback = std::move(onRewardEarned)](const engine::AdReward& reward) {
            // OnMainLoop copies the callable into each queued task, so a plain bool would be
            // separate in every copy. The shared one is seen by all of them, and it needs no lock
            // because the tasks run on the main loop.
            if (*granted) return;
            *granted = true;
            engine::Log::Info("[AdMob] Reward earned: " + Number(reward.amount) + " " + reward.type);
            if (callback) callback(reward);
        }));
    return true;
}

// Follows the same steps as the interstitial load but with its own retry counter, so failures of
// one kind do not use up the attempts of the other.
void AdManager::LoadRewarded() {
    if (!network_) return;
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    using Loaded = std::shared_ptr<engine::RewardedAd>;
    network_->LoadRewarded(
        UnitId(Platform().adUnits.rewarded, REWARDED_ID), engine::AdRequest{},
        OnMainLoop<Loaded, std::optional<engine::AdError>>([this](Loaded ad, std::optional<engine::AdError> error) {
            if (error || !ad) {
                engine::Log::Warning("[AdMob] Rewarded load failed: " + (error ? error->ToString() : std::string("no ad")));
                RetryLoadRewarded();
                return;
            }
            rewardedRetry = 0;
            // The pointer was cleared when this load began, so an ad found here came from another
            // load that finished in between.
            if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
            rewardedAd = ad;
            HookRewardedEvents(ad);
            engine::Log::Info("[AdMob] Rewarded loaded");
        }));
}

void AdManager::HookRewardedEvents(const std::shared_ptr<engine::RewardedAd>& ad) {
    namespace Log = engine::Log;
    engine::AdEvents& ev = ad->events;
    ev.onAdPaid = OnMainLoop<const engine::AdValue&>(
        [](const engine::AdValue& v) { Log::Info("[AdMob] Rewarded paid: " + PaidText(v)); });
    ev.onAdImpressionRecorded = OnMainLoop<>([] { Log::Info("[AdMob] Rewarded impression"); });
    ev.onAdClicked = OnMainLoop<>([] { Log::Info("[AdMob] Rewarded clicked"); });
    ev.onAdFullScreenContentOpened = OnMainLoop<>([] { Log::Info("[AdMob] Rewarded opened"); });
    ev.onAdFullScreenContentClosed = OnMainLoop<>([this] {
        Log::Info("[AdMob] Rewarded closed -> preload next");
        // Replacing the ad does not cancel a reward already queued: that task owns its callback
        // and flag and does not use rewardedAd.
        LoadRewarded();
    });
    ev.onAdFullScreenContentFailed = OnMainLoop<const engine::AdError&>([this](const engine::AdError& error) {
        Log::Warning("[AdMob] Rewarded open failed: " + error.ToString() + " -> preload next");
        LoadRewarded();
    });
}

// Delays double as for the interstitial: the third failure in a row waits 8, provided the limit
// allows it.
void AdManager::RetryLoadRewarded() {
    if (rewardedRetry >= MaxRetry) return;
    ++rewardedRetry;
    const float delay = std::pow(2.0f, static_cast<float>(rewardedRetry));
    engine::Invoke(*this, "LoadRewarded", delay, [this] { LoadRewarded(); });
}
