/*
 * Starts tweens on components through the tween system of the component's own scene. The transform
 * and canvas-group shortcuts wrap a property in a getter and a setter; the generic ones pass the
 * caller's closures on. Either way the target goes along as the key by which its tweens are found
 * again and killed. Making a tween reads no value: the system calls the getter later, once the
 * delay is over.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
TweenSystem& SystemOf(Component& c) { return c.scene().System<TweenSystem>(); }
}  // namespace

// The closures hold handles, not pointers: they stay small enough for std::function's
// inline buffer, and the system only calls them while the target lives anyway.
TweenHandle Tween::Move(Transform& transform, const glm::vec3& to, float duration) {
    // An earlier tween of this transform is not killed here. If both set the position, both write
    // in each step, in the order they were made, so the newer one wins.
    Ref<Transform> t(&transform);
    return SystemOf(transform).To(
        t, TweenSystem::Getter<glm::vec3>([t] { return t->Position(); }),
        TweenSystem::Setter<glm::vec3>([t](const glm::vec3& v) { t->SetPosition(v); }), to, duration);
}

TweenHandle Tween::MoveLocal(Transform& transform, const glm::vec3& to, float duration) {
    Ref<Transform> t(&transform);
    return SystemOf(transform).To(
        t, TweenSystem::Getter<glm::vec3>([t] { return t->LocalPosition(); }),
        TweenSystem::Setter<glm::vec3>([t](const glm::vec3& v) { t->SetLocalPosition(v); }), to, duration);
}

TweenHandle Tween::Rotate(Transform& transform, const glm::quat& to, float duration) {
    Ref<Transform> t(&transform);
    return SystemOf(transform).To(
        t, TweenSystem::Getter<glm::quat>([t] { return t->Rotation(); }),
        TweenSystem::Setter<glm::quat>([t](const glm::quat& q) { t->SetRotation(q); }), to, duration);
}

TweenHandle Tween::Scale(Transform& transform, const glm::vec3& to, float duration) {
    Ref<Transform> t(&transform);
    return SystemOf(transform).To(
        t, TweenSystem::Getter<glm::vec3>([t] { return t->LocalScale(); }),
        TweenSystem::Setter<glm::vec3>([t](const glm::vec3& v) { t->SetLocalScale(v); }), to, duration);
}

TweenHandle Tween::Float(Component& target, std::function<float()> get, std::function<void(const float&)> set,
                         float to, float duration) {
    // The system checks only `target` for destruction; anything else the closures capture has to
    // outlive the tween.
    return SystemOf(target).To(Ref<Object>(&target), std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::Vector3(Component& target, std::function<glm::vec3()> get,
                           std::function<void(const glm::vec3&)> set, const glm::vec3& to, float duration) {
    return SystemOf(target).To(Ref<Object>(&target), std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::Rotation(Component& target, std::function<glm::quat()> get,
                            std::function<void(const glm::quat&)> set, const glm::quat& to, float duration) {
    return SystemOf(target).To(Ref<Object>(&target), std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::ColorTo(Component& target, std::function<Color()> get, std::function<void(const Color&)> set,
                           const Color& to, float duration) {
    return SystemOf(target).To(Ref<Object>(&target), std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::Fade(CanvasGroup& group, float from, float to, float duration) {
    // Set at once, so the group has this alpha before the first tween step and during a delay too;
    // the getter later reads it as the start value.
    group.alpha = from;
    return Fade(group, to, duration);
}

TweenHandle Tween::Fade(CanvasGroup& group, float to, float duration) {
    // Has to come before To, or the new tween would be killed as well. It takes every tween keyed
    // to the group, not just fades.
    Kill(group);
    Ref<CanvasGroup> g(&group);
    return SystemOf(group).To(
        Ref<Object>(&group), TweenSystem::Getter<float>([g] { return g->alpha; }),
        TweenSystem::Setter<float>([g](const float& a) { g->alpha = a; }), to, duration);
}

void Tween::Kill(Component& target) {
    // A scene without a tween system has nothing to stop, so null is simply skipped.
    if (auto* s = target.scene().FindSystem<TweenSystem>()) s->Kill(Ref<Object>(&target));
}

bool Tween::IsTweening(Component& target) {
    auto* s = target.scene().FindSystem<TweenSystem>();
    return s && s->IsTweening(Ref<Object>(&target));
}

}  // namespace engine
