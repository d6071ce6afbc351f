#pragma once
// Runs the scene's tweens at FrameStep::Tweens, in scaled time.
//
// When things happen. "Frame F" is the frame whose Tick advanced FrameCount() to F.
// - A tween made in frame F is first looked at in the next tween step (F's own step when
//   it was made earlier in F, else F+1's). Its clock is a float sum of DeltaTime() over
//   the tween steps of the frames after F.
// - Once the sum reaches the delay, the start value is read from the getter (so a delayed
//   tween starts from whatever the value is then) and the tween runs from time
//   (sum - delay); the value set is the eased blend of start and end.
// - When (sum - delay) >= duration the setter gets exactly the end value and the
//   completion callback runs once. A duration of 0 therefore completes at its first step.
// - Kill leaves values where they are and runs no callback, delayed tweens included.
//   A tween whose target is destroyed is dropped the same way, at the next step.
// - Tweens made during a step (from a setter or a completion callback) first run in the
//   next step, so a chain of zero-length tweens can never spin inside one frame.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class FrameTime;

class TweenSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::Tweens;

    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(const T&)>;

    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Step(Scene& scene) override;
    void OnSceneUnload(Scene& scene) override;

    // `target` is the identity Kill and the destroyed-target check use; the getter and
    // setter are only called while it lives.
    TweenHandle To(Ref<Object> target, Getter<float> get, Setter<float> set, float to, float duration);
    TweenHandle To(Ref<Object> target, Getter<glm::vec3> get, Setter<glm::vec3> set, const glm::vec3& to,
                   float duration);
    // Rotations take the shortest way (slerp).
    TweenHandle To(Ref<Object> target, Getter<glm::quat> get, Setter<glm::quat> set, const glm::quat& to,
                   float duration);
    TweenHandle To(Ref<Object> target, Getter<Color> get, Setter<Color> set, const Color& to, float duration);

    // Every tween of this target, running or still in its delay.
    void Kill(Ref<Object> target);
    bool IsTweening(Ref<Object> target) const;
    std::size_t ActiveCount() const;

    // For TweenHandle; ids no longer active are ignored.
    void SetDelay(std::uint64_t id, float seconds);
    void SetEase(std::uint64_t id, Ease ease);
    void SetOnComplete(std::uint64_t id, std::function<void()> onComplete);
    bool IsActive(std::uint64_t id) const;
    void Kill(std::uint64_t id);

private:
    class Track;
    template <class T>
    class TypedTrack;

    // A finished track of that value type made ready again, or a new one: flashes and
    // pop-ins start all game long, and reuse keeps them off the heap.
    template <class T>
    std::unique_ptr<Track> MakeTrack(Getter<T> get, Setter<T> set, const T& to);
    TweenHandle Add(std::unique_ptr<Track> track, Ref<Object> target, float duration);
    Track* Find(std::uint64_t id) const;
    // Returns false once the track is done (completed or dropped).
    bool Advance(Track& t, std::int64_t frame, float dt);
    void DropDone();

    const FrameTime& time_;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::vector<std::unique_ptr<Track>> graveyard_;  // reused, so dropping allocates nothing
    std::array<std::vector<std::unique_ptr<Track>>, 4> spare_;  // finished tracks, by value type
};

}  // namespace engine
