/*
 * Simulates an ad network in memory: loads succeed or fail by script or seeded chance, and shown
 * ads play back a chosen series of events. The network, its ads and its delayed answers work on
 * one shared State that holds settings, counters and the answer queue. A load fixes its outcome at
 * once and hands the callback to Reply, which runs it immediately or leaves it for Advance.
 * Full-screen ads then either run their event script inside Show or stay on screen until
 * FinishPresenting ends them.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <random>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Index into the per-format arrays of three, so a format's value must lie between 0 and 2.
constexpr std::size_t Slot(AdFormat f) { return static_cast<std::size_t>(f); }

const AdError kNoFill{3, "No fill."};
const AdError kAlreadyShown{1, "The ad has already been shown."};

// Handlers may destroy the ad they belong to (and so clear its events) while they
// run: call a copy.
template <class F, class... A>
void Raise(const F& handler, A&&... args) {
    // A handler nobody set is simply skipped, so callers need not test for one.
    if (!handler) return;
    F copy = handler;
    copy(std::forward<A>(args)...);
}

// The part of a full-screen ad that does not depend on its base class, so State can track an
// interstitial or a rewarded ad through one pointer.
struct Presentable {
    virtual ~Presentable() = default;
    virtual bool OnScreen() const = 0;
    virtual AdFormat Format() const = 0;
    virtual void Finish(bool earned) = 0;
};

}  // namespace

// Ads share ownership of this, so their counters and settings remain valid even when an ad
// outlives the network object.
struct SimulatedAdNetwork::State {
    bool initializes = true;
    std::array<bool, 3> fill{true, true, true};
    // One-time outcomes, used up front first, that take precedence over fill and the fill rate.
    std::array<std::deque<bool>, 3> queued;
    std::array<std::vector<AdShowEvent>, 3> show{
        std::vector<AdShowEvent>{},
        std::vector<AdShowEvent>{AdShowEvent::Opened, AdShowEvent::Impression, AdShowEvent::Paid, AdShowEvent::Closed},
        std::vector<AdShowEvent>{AdShowEvent::Opened, AdShowEvent::Impression, AdShowEvent::Paid, AdShowEvent::Earned,
                                 AdShowEvent::Closed}};
    AdShowMode mode = AdShowMode::Scripted;
    AdReward reward{1.0, "Reward"};
    AdValue paid{1000, "USD"};

    int initCalls = 0;
    // live goes up in an ad's constructor and down in Destroy, not in the destructor: an ad
    // dropped without Destroy still counts as live.
    std::array<int, 3> loadCalls{}, showCalls{}, destroyCalls{}, live{};
    std::array<std::string, 3> lastUnit;
    int bannersCreated = 0;
    AdPosition lastPosition = AdPosition::Bottom;
    AdSize lastSize;

    // Weak, so that watching an ad does not keep it alive after its owners let go.
    std::weak_ptr<BannerView> banner;
    std::weak_ptr<Presentable> presenting;

    SimulatedAdSettings settings;
    std::uint64_t seed = 0;
    std::mt19937_64 random{0};
    // Answers waiting for their latency to pass, in the order asked for.
    struct Answer {
        double due = 0.0;
        std::function<void()> raise;
    };
    std::deque<Answer> answers;
    double now = 0.0;

    // Decides one load: a queued outcome first, then the format's switch, then the fill rate. With
    // {false} queued, fill on and a rate of 1, the first load fails and the second fills.
    bool NextFill(AdFormat f) {
        auto& q = queued[Slot(f)];
        if (!q.empty()) {
            bool fills = q.front();
            q.pop_front();
            return fills;
        }
        if (!fill[Slot(f)]) return false;
        // Certain outcomes draw nothing, so a rate of 1 leaves the scripted tests' draws alone.
        if (settings.fillRate >= 1.0) return true;
        if (settings.fillRate <= 0.0) return false;
        // The draw lies in [0, 1), so with a rate of 0.25 a draw of 0.1 fills and one of 0.25 does
        // not.
        return std::uniform_real_distribution<double>(0.0, 1.0)(random) < settings.fillRate;
    }
    // Raised now without latency, else once it has passed.
    void Reply(std::function<void()> raise) {
        // Without latency the callback runs inside the request itself, before the caller gets its
        // return value.
        if (settings.latencySeconds <= 0.0f) {
            raise();
            return;
        }
        // The due time is absolute on the simulated clock: asked at 2.0 with a latency of 0.5, the
        // answer is due at 2.5.
        answers.push_back({now + settings.latencySeconds, std::move(raise)});
    }
};

namespace {

using State = SimulatedAdNetwork::State;

class SimBanner : public BannerView, public std::enable_shared_from_this<SimBanner> {
public:
    explicit SimBanner(std::shared_ptr<State> state) : state_(std::move(state)) { ++state_->live[Slot(AdFormat::Banner)]; }

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        ++state_->loadCalls[Slot(AdFormat::Banner)];
        // Drawn when asked, not when answered, so outcomes follow the order of the requests
        // whatever the latency.
        const bool fills = state_->NextFill(AdFormat::Banner);
        // A view destroyed before the answer comes hears nothing: Destroy clears its events.
        std::weak_ptr<SimBanner> self = std::static_pointer_cast<SimBanner>(shared_from_this());
        state_->Reply([self, fills] {
            auto view = self.lock();
            if (!view || view->destroyed_) return;
            // Set before the event, so a handler that asks BannerShowing sees the result of this
            // load.
            view->filled_ = fills;
            if (fills) Raise(view->events.onAdLoaded);
            else Raise(view->events.onAdLoadFailed, kNoFill);
        });
    }
    void Destroy() override {
        // A second Destroy does nothing, which keeps destroyCalls and live at one change per view.
        if (destroyed_) return;
        destroyed_ = true;
        filled_ = false;
        events = {};
        ++state_->destroyCalls[Slot(AdFormat::Banner)];
        --state_->live[Slot(AdFormat::Banner)];
    }
    bool Destroyed() const { return destroyed_; }
    bool Filled() const { return filled_; }
    void Unfill() { filled_ = false; }

private:
    std::shared_ptr<State> state_;
    bool destroyed_ = false;
    bool filled_ = false;  // the last load filled: an ad shows
};

// Shared life cycle of the full-screen formats: an ad can be shown once and is dead after Destroy.
// Begin needs the ad to be owned by a shared_ptr, because interactive mode calls shared_from_this.
template <class Base>
class SimAd : public Base, public Presentable, public std::enable_shared_from_this<SimAd<Base>> {
public:
    SimAd(std::shared_ptr<State> state, AdFormat format) : state_(std::move(state)), format_(format) {
        ++state_->live[Slot(format_)];
    }

    bool CanShowAd() const override { return !destroyed_ && !shown_; }
    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        this->events = {};
        onReward_ = nullptr;
        ++state_->destroyCalls[Slot(format_)];
        --state_->live[Slot(format_)];
    }

    void Begin(std::function<void(const AdReward&)> onReward) {
        // Counts the attempt even if the ad turns out to be destroyed or already shown.
        ++state_->showCalls[Slot(format_)];
        if (destroyed_) return;
        if (shown_) {
            Raise(this->events.onAdFullScreenContentFailed, kAlreadyShown);
            return;
        }
        // Set before events go out, so a handler that calls Show again gets the failure event
        // instead of a second run.
        shown_ = true;
        onReward_ = std::move(onReward);
        if (state_->mode == AdShowMode::Interactive) {
            onScreen_ = true;
            // Registered before Opened is raised, so Presenting is already true for that handler.
            // The ad then waits for Finish, and the show script is not used.
            state_->presenting = this->shared_from_this();
            Emit(AdShowEvent::Opened);
            Emit(AdShowEvent::Impression);
            return;
        }
        // Loops over a copy, so a handler may call SetShowScript during the run; the change
        // applies from the next show.
        for (AdShowEvent e : std::vector<AdShowEvent>(state_->show[Slot(format_)])) Emit(e);
    }

    bool OnScreen() const override { return onScreen_ && !destroyed_; }
    AdFormat Format() const override { return format_; }
    void Finish(bool earned) override {
        if (!OnScreen()) return;
        // Cleared first: a handler that calls FinishPresenting again finds nothing on screen, and
        // the close event cannot be raised twice.
        onScreen_ = false;
        // A finished ad raises Paid, Earned, Closed, so the reward arrives before the close; one
        // left early raises Closed alone.
        if (earned) {
            Emit(AdShowEvent::Paid);
            Emit(AdShowEvent::Earned);
        }
        Emit(AdShowEvent::Closed);
    }

private:
    void Emit(AdShowEvent e) {
        // Checked for each event, since the handler of an earlier one may have destroyed the ad;
        // the rest of the series is then dropped.
        if (destroyed_) return;
        AdEvents& ev = this->events;
        switch (e) {
            case AdShowEvent::Opened: Raise(ev.onAdFullScreenContentOpened); break;
            case AdShowEvent::Impression: Raise(ev.onAdImpressionRecorded); break;
            case AdShowEvent::Paid: Raise(ev.onAdPaid, state_->paid); break;
            case AdShowEvent::Clicked: Raise(ev.onAdClicked); break;
            case AdShowEvent::Earned:
                // In an interstitial's script Earned has no effect.
                if (format_ == AdFormat::Rewarded) Raise(onReward_, state_->reward);
                break;
            case AdShowEvent::Closed: Raise(ev.onAdFullScreenContentClosed); break;
            case AdShowEvent::FailedToOpen:
                Raise(ev.onAdFullScreenContentFailed, AdError{0, "The ad could not be shown."});
                break;
        }
    }

    std::shared_ptr<State> state_;
    AdFormat format_;
    bool shown_ = false;
    bool onScreen_ = false;
    bool destroyed_ = false;
    std::function<void(const AdReward&)> onReward_;
};

class SimInterstitial : public SimAd<InterstitialAd> {
public:
    using SimAd::SimAd;
    void Show() override { Begin(nullptr); }
};

class SimRewarded : public SimAd<RewardedAd> {
public:
    using SimAd::SimAd;
    void Show(std::function<void(const AdReward&)> onRewardEarned) override { Begin(std::move(onRewardEarned)); }
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() : state_(std::make_shared<State>()) {}
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::SetInitializes(bool completes) { state_->initializes = completes; }
void SimulatedAdNetwork::SetFill(AdFormat format, bool fills) { state_->fill[Slot(format)] = fills; }
// Reseeding restarts the random sequence, so the same seed and the same requests give the same
// outcomes. Answers already waiting keep their due times.
void SimulatedAdNetwork::Configure(const SimulatedAdSettings& settings, std::uint64_t seed) {
    state_->settings = settings;
    state_->seed = seed;
    state_->random.seed(seed);
}
const SimulatedAdSettings& SimulatedAdNetwork::Settings() const { return state_->settings; }
std::uint64_t SimulatedAdNetwork::Seed() const { return state_->seed; }

// Moves the clock and raises what has come due, in request order. With a latency of 0.5 and frames
// of 0.25 seconds, an answer arrives in the second frame after its request.
void SimulatedAdNetwork::Advance(float seconds) {
    state_->now += seconds;
    // Taken first: an answer may lead to a new request, which waits its own latency.
    std::vector<std::function<void()>> due;
    while (!state_->answers.empty() && state_->answers.front().due <= state_->now) {
        due.push_back(std::move(state_->answers.front().raise));
        state_->answers.pop_front();
    }
    for (auto& raise : due) raise();
}
// Adds to outcomes still waiting rather than replacing them.
void SimulatedAdNetwork::QueueLoads(AdFormat format, std::vector<bool> fills) {
    for (bool f : fills) state_->queued[Slot(format)].push_back(f);
}
// Replaces the format's whole event list; it is played in Scripted mode only.
void SimulatedAdNetwork::SetShowScript(AdFormat format, std::vector<AdShowEvent> events) {
    state_->show[Slot(format)] = std::move(events);
}
void SimulatedAdNetwork::SetShowMode(AdShowMode mode) { state_->mode = mode; }
void SimulatedAdNetwork::SetReward(AdReward reward) { state_->reward = std::move(reward); }
void SimulatedAdNetwork::SetPaidValue(AdValue value) { state_->paid = std::move(value); }

// Acts out a failed refresh of the latest banner, without counting a load or using up a queued
// outcome. Returns false when that banner is gone or destroyed.
bool SimulatedAdNetwork::FailBannerRefresh() {
    auto banner = state_->banner.lock();
    // The cast holds because CreateBanner alone sets this pointer, and it makes a SimBanner.
    if (!banner || static_cast<SimBanner&>(*banner).Destroyed()) return false;
    // Before the event, so the failure handler already sees BannerShowing as false.
    static_cast<SimBanner&>(*banner).Unfill();
    Raise(banner->events.onAdLoadFailed, kNoFill);
    return true;
}

bool SimulatedAdNetwork::BannerShowing() const {
    auto banner = state_->banner.lock();
    return banner && static_cast<SimBanner&>(*banner).Filled();
}

bool SimulatedAdNetwork::Presenting() const {
    auto p = state_->presenting.lock();
    return p && p->OnScreen();
}

// Rewarded is also the answer when there is no ad, and a finished ad that is still alive reports
// its own format, so check Presenting first.
AdFormat SimulatedAdNetwork::PresentingFormat() const {
    auto p = state_->presenting.lock();
    return p ? p->Format() : AdFormat::Rewarded;
}

void SimulatedAdNetwork::FinishPresenting(bool earned) {
    // Held while it raises: a close handler may drop the last other owner.
    if (auto p = state_->presenting.lock()) p->Finish(earned);
}

int SimulatedAdNetwork::InitializeCalls() const { return state_->initCalls; }
int SimulatedAdNetwork::LoadCalls(AdFormat format) const { return state_->loadCalls[Slot(format)]; }
int SimulatedAdNetwork::ShowCalls(AdFormat format) const { return state_->showCalls[Slot(format)]; }
int SimulatedAdNetwork::DestroyCalls(AdFormat format) const { return state_->destroyCalls[Slot(format)]; }
int SimulatedAdNetwork::LiveAds(AdFormat format) const { return state_->live[Slot(format)]; }
int SimulatedAdNetwork::BannersCreated() const { return state_->bannersCreated; }
AdPosition SimulatedAdNetwork::LastBannerPosition() const { return state_->lastPosition; }
AdSize SimulatedAdNetwork::LastBannerSize() const { return state_->lastSize; }
const std::string& SimulatedAdNetwork::LastUnitId(AdFormat format) const { return state_->lastUnit[Slot(format)]; }

void SimulatedAdNetwork::Initialize(std::function<void(const AdInitStatus&)> onComplete) {
    ++state_->initCalls;
    // The call is counted but onComplete is never run, which simulates a network that does not
    // come up.
    if (!state_->initializes) return;
    state_->Reply([onComplete = std::move(onComplete)] { Raise(onComplete, AdInitStatus{}); });
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
    ++state_->bannersCreated;
    state_->lastUnit[Slot(AdFormat::Banner)] = unitId;
    state_->lastPosition = position;
    state_->lastSize = size;
    auto banner = std::make_shared<SimBanner>(state_);
    // Only the newest banner is tracked; creating another takes the earlier one out of reach of
    // BannerShowing and FailBannerRefresh.
    state_->banner = banner;
    return banner;
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest&, InterstitialLoaded onComplete) {
    ++state_->loadCalls[Slot(AdFormat::Interstitial)];
    state_->lastUnit[Slot(AdFormat::Interstitial)] = unitId;
    const bool fills = state_->NextFill(AdFormat::Interstitial);
    // The ad is built when the answer is raised, so LiveAds does not count it while the latency
    // runs.
    state_->Reply([state = state_, fills, onComplete = std::move(onComplete)] {
        if (fills) Raise(onComplete, std::make_shared<SimInterstitial>(state, AdFormat::Interstitial), std::nullopt);
        else Raise(onComplete, nullptr, kNoFill);
    });
}

void SimulatedAdNetwork::LoadRewarded(const std::string& unitId, const AdRequest&, RewardedLoaded onComplete) {
    ++state_->loadCalls[Slot(AdFormat::Rewarded)];
    state_->lastUnit[Slot(AdFormat::Rewarded)] = unitId;
    const bool fills = state_->NextFill(AdFormat::Rewarded);
    // Same path as an interstitial with its own queue and switch, but chance draws come from the
    // one generator, so loads of other formats shift the sequence.
    state_->Reply([state = state_, fills, onComplete = std::move(onComplete)] {
        if (fills) Raise(onComplete, std::make_shared<SimRewarded>(state, AdFormat::Rewarded), std::nullopt);
        else Raise(onComplete, nullptr, kNoFill);
    });
}

namespace {

// Unset and empty variables keep the default.
std::optional<double> ReadNumber(const char* name, double low, double high, const char* expected) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    char* end = nullptr;
    // strtod reports a range error through errno but does not reset it on success, so an old value
    // would look like a failure.
    errno = 0;
    const double value = std::strtod(v, &end);
    // The whole text must be a number: "0.5x" stops short of the end and is refused, "1e999"
    // overflows, and "inf" parses but is not finite.
    if (errno != 0 || end == v || *end != '\0' || !std::isfinite(value) || value < low || value > high) {
        Log::Warning(std::string("[Ads] ") + name + " must be " + expected + "; using the default");
        return std::nullopt;
    }
    return value;
}

}  // namespace

SimulatedAdSettings SimulatedAdSettings::FromEnvironment() {
    SimulatedAdSettings s;
    if (auto rate = ReadNumber("BURGER_AD_FILL_RATE", 0.0, 1.0, "a number from 0 to 1")) s.fillRate = *rate;
    // HUGE_VAL means no upper limit here; infinity itself is still refused by the finite check.
    if (auto latency = ReadNumber("BURGER_AD_LATENCY", 0.0, HUGE_VAL, "a number of seconds, 0 or more")) s.latencySeconds = static_cast<float>(*latency);
    return s;
}

}  // namespace engine
