#pragma once
// Tweens: a value of a component eased to an end value over scaled time.
//   Tween::Scale(panel.transform(), glm::vec3(1.0f), 0.1f);
//   Tween::Float(group, [g = &group] { return g->alpha; }, [g = &group](float a) { g->alpha = a; }, 0.0f, 0.2f)
//       .SetDelay(1.0f)
//       .OnComplete([] { ... });
//   Tween::Fade(group, 0.0f, 1.0f, 0.1f);   // a canvas group's alpha, from 0 to 1
//   Tween::Kill(panel.transform());   // stops them where they are, no callbacks
// Timing rules are written in engine/tween/TweenSystem.h.
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"

namespace engine {

class CanvasGroup;
class Component;
class Transform;
class TweenSystem;

enum class Ease {
    OutQuad,  // the default: fast start, gentle stop
    Linear,
};

// Eased progress for t in [0, 1]; 0 and 1 map to themselves.
float EaseAt(Ease ease, float t);

// Set up a tween right after making it. Keep one only while its scene lives; calls on a
// tween that has ended (or was killed) do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

    // Seconds of scaled time before the tween starts and reads its start value.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // Runs once, after the end value was set; never for a killed tween.
    TweenHandle& OnComplete(std::function<void()> onComplete);
    bool IsActive() const;
    void Kill();

    std::uint64_t Id() const { return id_; }

private:
    TweenSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

// Short ways through the target's scene. The target component is the tween's identity
// for Kill and is checked for destruction each step.
class Tween {
public:
    Tween() = delete;

    static TweenHandle Move(Transform& transform, const glm::vec3& to, float duration);
    static TweenHandle MoveLocal(Transform& transform, const glm::vec3& to, float duration);
    // World rotation, the shortest way.
    static TweenHandle Rotate(Transform& transform, const glm::quat& to, float duration);
    static TweenHandle Scale(Transform& transform, const glm::vec3& to, float duration);

    // Generic values (canvas-group alpha, graphic colours) through a getter and a setter.
    static TweenHandle Float(Component& target, std::function<float()> get, std::function<void(const float&)> set,
                             float to, float duration);
    static TweenHandle Vector3(Component& target, std::function<glm::vec3()> get,
                               std::function<void(const glm::vec3&)> set, const glm::vec3& to, float duration);
    static TweenHandle Rotation(Component& target, std::function<glm::quat()> get,
                                std::function<void(const glm::quat&)> set, const glm::quat& to, float duration);
    static TweenHandle ColorTo(Component& target, std::function<Color()> get, std::function<void(const Color&)> set,
                               const Color& to, float duration);

    // A canvas group's fade: the alpha is set to `from`, the group's running tweens are
    // killed (not completed) and the alpha is tweened to `to`. Without `from` the fade
    // starts from the alpha the group has.
    static TweenHandle Fade(CanvasGroup& group, float from, float to, float duration);
    static TweenHandle Fade(CanvasGroup& group, float to, float duration);

    static void Kill(Component& target);
    static bool IsTweening(Component& target);
};

}  // namespace engine
