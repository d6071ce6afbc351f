/*
 * Simulates a capped pool of particles and decides when new ones are born. Play resets the
 * emission clock and seed, and Update then ages and moves the live particles before it turns
 * elapsed time into whole births through Emit. Particles born in an update therefore first move in
 * the next one.
 */
#include "engine/ui/UIParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/time/FrameTime.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIParticleEmitter)

void UIParticleEmitter::Declare(FieldList<UIParticleEmitter>& f) {
    f.Field("rate", &UIParticleEmitter::rate)
        .Field("duration", &UIParticleEmitter::duration)
        .Field("loop", &UIParticleEmitter::loop)
        .Field("lifetime", &UIParticleEmitter::lifetime)
        .Field("startSpeed", &UIParticleEmitter::startSpeed)
        .Field("startSize", &UIParticleEmitter::startSize)
        .Field("spread", &UIParticleEmitter::spread)
        .Field("gravity", &UIParticleEmitter::gravity)
        .Field("maxParticles", &UIParticleEmitter::maxParticles)
        .Field("playOnAwake", &UIParticleEmitter::playOnAwake)
        .Field("useUnscaledTime", &UIParticleEmitter::useUnscaledTime)
        .Field("sprite", &UIParticleEmitter::sprite);
}

void UIParticleEmitter::Awake() {
    Graphic::Awake();
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) Play();
}

void UIParticleEmitter::Play() {
    ++playCount_;
    emitting_ = true;
    emitTime_ = 0.0f;
    // The count goes up before it is mixed into the seed, so successive plays get different
    // sequences.
    emitCarry_ = 0.0f;
    // xorshift must not start at 0.
    rng_ = 0x9E3779B9u ^ static_cast<std::uint32_t>(playCount_ * 2654435761u);
    if (rng_ == 0) rng_ = 1;
}

void UIParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

float UIParticleEmitter::NextUnit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void UIParticleEmitter::Emit() {
    // Counted before the cap is tested, so births dropped by a full pool are included.
    ++emittedCount_;
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // With spread 360, a draw of 0.75 gives 90 + 0.25 * 360 = 180 degrees, straight left.
    const float angle = (90.0f + (NextUnit() - 0.5f) * std::clamp(spread, 0.0f, 360.0f)) * math::kDeg2Rad;
    Particle p;
    p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * startSpeed;
    p.lifetime = std::max(lifetime, 1e-3f);
    p.size = startSize;
    particles_.push_back(p);
}

void UIParticleEmitter::Update() {
    const float dt = useUnscaledTime ? Time().UnscaledDeltaTime() : Time().DeltaTime();
    if (dt <= 0.0f) return;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so order is not kept; i stays put because the moved
            // particle still needs its step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) return;
    // A one-shot emission counts just the part of the step inside its duration: at 0.95 of 1
    // second, a step of 0.1 yields 0.05.
    const float active = duration > 0.0f && !loop ? std::min(dt, std::max(duration - emitTime_, 0.0f)) : dt;
    emitTime_ += dt;
    emitCarry_ += std::max(rate, 0.0f) * active;
    // The fraction carries over: 0.16 births per step gives the first particle on the seventh
    // step, with 0.12 left.
    while (emitCarry_ >= 1.0f) {
        emitCarry_ -= 1.0f;
        Emit();
    }
    if (!loop && emitTime_ >= duration) emitting_ = false;
}

}  // namespace engine
