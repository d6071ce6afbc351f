/*
 * Keeps a list of tracks, one per tween, and moves them forward in Step. To builds or recycles a
 * typed track, Add gives it an id and a target key and appends it, and handles later reach it by
 * that id. Ending or killing a tween just sets its done flag, so the list can be walked while
 * setters and callbacks run. DropDone, at the end of Step, takes the flagged tracks out, drops
 * their closures in a separate list and files the tracks as spares for their value type.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {

namespace {

// Ids are unique across scenes, so a handle from another scene never matches.
std::uint64_t NextTweenId() {
    // Starts at 1, because 0 is the id of an empty handle and Find rejects it.
    static std::uint64_t next = 1;
    return next++;
}

// With a NaN duration `elapsed >= duration` would stay false and the tween would never end, so NaN
// becomes 0, as do negative times.
float SaneSeconds(float s) { return std::isnan(s) || s < 0.0f ? 0.0f : s; }

float Blend(float a, float b, float t) { return a + (b - a) * t; }
glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) { return math::Slerp(a, b, t); }
Color Blend(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

}  // namespace

float EaseAt(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            // Slope 2 at the start and 0 at the end: t = 0.5 already gives 0.5 * 1.5 = 0.75.
            return t * (2.0f - t);
    }
    return t;
}

// The part of a tween that does not depend on its value type, so one list can hold them all;
// TypedTrack adds the closures and the values.
class TweenSystem::Track {
public:
    virtual ~Track() = default;
    virtual void CaptureStart() = 0;
    virtual void ApplyProgress(float eased) = 0;
    virtual void ApplyEnd() = 0;
    // Which spare list a finished track of this value type waits in.
    virtual std::size_t Kind() const = 0;
    // Finished: the closures go (their destructors may make tweens), the track waits for reuse.
    virtual void DropClosures() = 0;

    // Clears what the previous use left behind. Id, target, key, duration and frame are left
    // alone, as Add overwrites them.
    void ResetState() {
        delay = 0.0f;
        clock = 0.0f;
        ease = Ease::OutQuad;
        onComplete = nullptr;
        started = false;
        done = false;
    }

    std::uint64_t id = 0;
    Ref<Object> target;
    std::uint64_t targetKey = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    // Counts the delay too: the eased part begins where clock reaches delay.
    float clock = 0.0f;
    std::int64_t madeInFrame = 0;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    bool started = false;
    bool done = false;
};

namespace {
// The numbers index spare_, so each type needs its own and they must stay below the array's size
// of 4.
template <class T>
constexpr std::size_t KindOf();
template <>
constexpr std::size_t KindOf<float>() { return 0; }
template <>
constexpr std::size_t KindOf<glm::vec3>() { return 1; }
template <>
constexpr std::size_t KindOf<glm::quat>() { return 2; }
template <>
constexpr std::size_t KindOf<Color>() { return 3; }
}  // namespace

template <class T>
class TweenSystem::TypedTrack final : public TweenSystem::Track {
public:
    TypedTrack(Getter<T> g, Setter<T> s, const T& to) : get_(std::move(g)), set_(std::move(s)), to_(to) {}
    void Set(Getter<T> g, Setter<T> s, const T& to) {
        get_ = std::move(g);
        set_ = std::move(s);
        from_ = T{};
        to_ = to;
    }
    void CaptureStart() override { from_ = get_(); }
    void ApplyProgress(float eased) override { set_(Blend(from_, to_, eased)); }
    // Set directly, not blended: a + (b - a) can miss b by a rounding error.
    void ApplyEnd() override { set_(to_); }
    std::size_t Kind() const override { return KindOf<T>(); }
    void DropClosures() override {
        get_ = nullptr;
        set_ = nullptr;
        onComplete = nullptr;
    }

private:
    Getter<T> get_;
    Setter<T> set_;
    T from_{};
    T to_;
};

TweenSystem::TweenSystem(Scene& scene) : time_(scene.Time()) {}
TweenSystem::~TweenSystem() = default;

void TweenSystem::OnSceneUnload(Scene& scene) {
    // Tweens of objects that survive a scene change go on; the rest are dropped by the
    // target check. At teardown nothing may call into objects any more.
    if (!scene.IsTearingDown()) return;
    // No completion callback runs on this path; DropDone only drops the closures.
    for (auto& t : tracks_) t->done = true;
    DropDone();
}

TweenHandle TweenSystem::Add(std::unique_ptr<Track> track, Ref<Object> target, float duration) {
    Track& t = *track;
    t.id = NextTweenId();
    t.target = target;
    t.targetKey = target.Key();
    t.duration = SaneSeconds(duration);
    t.madeInFrame = time_.FrameCount();
    // A target that is already gone gets a handle to nothing.
    if (!target) return {};
    tracks_.push_back(std::move(track));
    return TweenHandle(this, t.id);
}

template <class T>
std::unique_ptr<TweenSystem::Track> TweenSystem::MakeTrack(Getter<T> get, Setter<T> set, const T& to) {
    auto& spare = spare_[KindOf<T>()];
    if (spare.empty()) return std::make_unique<TypedTrack<T>>(std::move(get), std::move(set), to);
    // Taken off the list before it is refilled. The cast below holds because DropDone files each
    // track under its own Kind.
    std::unique_ptr<Track> track = std::move(spare.back());
    spare.pop_back();
    track->ResetState();
    static_cast<TypedTrack<T>&>(*track).Set(std::move(get), std::move(set), to);
    return track;
}

TweenHandle TweenSystem::To(Ref<Object> target, Getter<float> get, Setter<float> set, float to, float duration) {
    // Calling an empty std::function throws, so such a tween is refused here with an empty handle.
    if (!get || !set) return {};
    return Add(MakeTrack<float>(std::move(get), std::move(set), to), target, duration);
}
TweenHandle TweenSystem::To(Ref<Object> target, Getter<glm::vec3> get, Setter<glm::vec3> set, const glm::vec3& to,
                            float duration) {
    if (!get || !set) return {};
    return Add(MakeTrack<glm::vec3>(std::move(get), std::move(set), to), target, duration);
}
TweenHandle TweenSystem::To(Ref<Object> target, Getter<glm::quat> get, Setter<glm::quat> set, const glm::quat& to,
                            float duration) {
    if (!get || !set) return {};
    return Add(MakeTrack<glm::quat>(std::move(get), std::move(set), to), target, duration);
}
TweenHandle TweenSystem::To(Ref<Object> target, Getter<Color> get, Setter<Color> set, const Color& to,
                            float duration) {
    if (!get || !set) return {};
    return Add(MakeTrack<Color>(std::move(get), std::move(set), to), target, duration);
}

TweenSystem::Track* TweenSystem::Find(std::uint64_t id) const {
    // A recycled track gets a new id in Add, so a handle to its earlier tween finds nothing.
    if (id == 0) return nullptr;
    // Handles are mostly used right after creation: search from the newest.
    for (auto it = tracks_.rbegin(); it != tracks_.rend(); ++it)
        if ((*it)->id == id) return (*it)->done ? nullptr : it->get();
    return nullptr;
}

void TweenSystem::Kill(Ref<Object> target) {
    const std::uint64_t key = target.Key();
    // Only flagged: this may run from a setter or callback while Step walks the list, and erasing
    // would shift its indices.
    for (auto& t : tracks_)
        if (t->targetKey == key) t->done = true;
}

bool TweenSystem::IsTweening(Ref<Object> target) const {
    if (!target) return false;
    const std::uint64_t key = target.Key();
    return std::any_of(tracks_.begin(), tracks_.end(), [key](const auto& t) { return !t->done && t->targetKey == key; });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tracks_.begin(), tracks_.end(), [](const auto& t) { return !t->done && t->target; }));
}

void TweenSystem::SetDelay(std::uint64_t id, float seconds) {
    // Once the start value has been read the delay is fixed; changing it then would make the
    // progress jump.
    if (Track* t = Find(id); t && !t->started) t->delay = SaneSeconds(seconds);
}
void TweenSystem::SetEase(std::uint64_t id, Ease ease) {
    if (Track* t = Find(id)) t->ease = ease;
}
void TweenSystem::SetOnComplete(std::uint64_t id, std::function<void()> onComplete) {
    if (Track* t = Find(id)) t->onComplete = std::move(onComplete);
}
bool TweenSystem::IsActive(std::uint64_t id) const {
    const Track* t = Find(id);
    return t && t->target;
}
void TweenSystem::Kill(std::uint64_t id) {
    if (Track* t = Find(id)) t->done = true;
}

bool TweenSystem::Advance(Track& t, std::int64_t frame, float dt) {
    if (!t.target) return false;
    // Nothing is added in the frame the tween was made, so that frame's length does not eat into
    // its time.
    if (frame > t.madeInFrame) t.clock += dt;
    if (!t.started) {
        if (t.clock < t.delay) return true;
        t.started = true;
        t.CaptureStart();
    }
    // With delay 1, duration 0.5 and clock 1.2, elapsed is 0.2, progress 0.4 and the OutQuad value
    // 0.4 * 1.6 = 0.64. Time past the delay counts, so a late frame does not stretch the tween.
    const float elapsed = t.clock - t.delay;
    // Tested before the division below, so a duration of 0 never divides.
    if (elapsed >= t.duration) {
        t.ApplyEnd();
        return false;
    }
    t.ApplyProgress(EaseAt(t.ease, elapsed / t.duration));
    return true;
}

void TweenSystem::Step(Scene&) {
    const std::int64_t frame = time_.FrameCount();
    const float dt = time_.DeltaTime();
    // Tracks added by setters or callbacks wait for the next step.
    const std::size_t count = tracks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Stays valid when a setter adds a tween: push_back may move the unique_ptrs, not the
        // tracks they own.
        Track* t = tracks_[i].get();
        if (t->done) continue;
        if (Advance(*t, frame, dt)) continue;
        // A setter may have killed it; then it did not complete.
        if (t->done || !t->target) {
            t->done = true;
            continue;
        }
        // Flagged before the callback, so a handle used inside it already reports the tween as
        // ended.
        t->done = true;
        if (t->onComplete) {
            // Moved out first: the callback may add tweens and move the vector.
            std::function<void()> onComplete = std::move(t->onComplete);
            t->onComplete = nullptr;
            onComplete();
        }
    }
    DropDone();
}

void TweenSystem::DropDone() {
    // Closures die outside tracks_, in case one's destructor makes a tween.
    auto live = tracks_.begin();
    // Survivors are packed to the front in their old order. Until the first drop `live` and `t`
    // are the same element, and a unique_ptr moved onto itself keeps its pointer.
    for (auto& t : tracks_) {
        if (t->done) graveyard_.push_back(std::move(t));
        else *live++ = std::move(t);
    }
    tracks_.erase(live, tracks_.end());
    // By index: a closure's destructor may make a tween, which takes a spare.
    for (std::size_t i = 0; i < graveyard_.size(); ++i) {
        // Emptied before it is filed as a spare: a tween made by a closure's destructor must not
        // be handed a track that is still being cleared.
        graveyard_[i]->DropClosures();
        const std::size_t kind = graveyard_[i]->Kind();
        spare_[kind].push_back(std::move(graveyard_[i]));
    }
    graveyard_.clear();
}

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A default handle has no system, so calls on it do nothing, yet they can still be chained.
    if (system_) system_->SetDelay(id_, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (system_) system_->SetEase(id_, ease);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
    if (system_) system_->SetOnComplete(id_, std::move(onComplete));
    return *this;
}
bool TweenHandle::IsActive() const { return system_ && system_->IsActive(id_); }
void TweenHandle::Kill() {
    if (system_) system_->Kill(id_);
}

}  // namespace engine
