#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A burst of small sprites on the UI (coins flying off a counter). Play() starts an
// emission of `duration` seconds at `rate` particles per second (again from the start
// when it is already playing; live particles fly on). Each particle leaves the
// emitter's pivot at startSpeed in a direction within `spread` degrees around up,
// falls by gravity and fades over its lifetime. Plays are counted. Particles never
// catch the pointer. The simulation is deterministic: its own generator, seeded per play.
class UIParticleEmitter : public Graphic {
    ENGINE_COMPONENT(UIParticleEmitter, Graphic)
public:
    static void Declare(FieldList<UIParticleEmitter>& f);

    struct Particle {
        glm::vec2 position{0.0f};  // in the emitter's local space
        glm::vec2 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.0f;
    };

    float rate = 10.0f;
    float duration = 1.0f;
    bool loop = false;
    float lifetime = 1.0f;
    float startSpeed = 200.0f;
    float startSize = 20.0f;
    float spread = 360.0f;
    glm::vec2 gravity{0.0f, 0.0f};
    int maxParticles = 100;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    Sprite* sprite = nullptr;

    UIParticleEmitter() { raycastTarget = false; }

    void Play();
    // Stops emitting; with clear the live particles go too.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting_; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int PlayCount() const { return playCount_; }
    int EmittedCount() const { return emittedCount_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Awake() override;
    void Update() override;

private:
    void Emit();
    float NextUnit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    int playCount_ = 0;
    int emittedCount_ = 0;
    std::uint32_t rng_ = 1;
};

}  // namespace engine
