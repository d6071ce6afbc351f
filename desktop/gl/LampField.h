#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Light;
}

namespace desktop {

// The light of the scene's point and spot lamps, summed over the space they reach into a
// texture array of horizontal slices, so a pixel pays one filtered read of its nearest
// slice for every lamp at once: llvmpipe shades per pixel in software, and a loop over
// the lamps cost more than the rest of the frame. Each texel holds the sum of colour x
// intensity x the range falloff (and a spot's cone) at its centre; surfaces take it
// whatever way they face, fully when they face up.
//
// Texels are a quarter unit across, fine enough that a lamp's pool on the floor is
// smooth and round rather than a few blurred blocks, and the slices' centres stand at
// whole units, so a floor at a whole height (the ground, an upper storey) reads the light
// at its own height. The texels hold the light scaled to their brightest, the scale
// kept apart (Gain), so the day fading every lamp alike costs a new gain, not a new sum.
class LampField {
public:
    // Texel size across (x, z) and up (y), in world units.
    static constexpr float kStep = 0.25f;
    static constexpr float kStepUp = 1.0f;
    // Beyond this many texels on an axis the texels grow instead.
    static constexpr int kMaxAcross = 224;
    static constexpr int kMaxUp = 32;
    // Lamps whose colours changed unlike each other are summed again at most this
    // often; a lamp that moved, came or went at once.
    static constexpr int kColourFrames = 4;
    // The most light a texel holds.
    static constexpr float kBrightest = 1.25f;

    LampField() = default;
    ~LampField();
    LampField(const LampField&) = delete;
    LampField& operator=(const LampField&) = delete;

    // The lamps that light the frame (active, enabled, in colour). Returns whether any
    // does, so the caller can shade without the field.
    bool Update(const std::vector<const engine::Light*>& lamps, std::uint64_t frame);

    GLuint Texture() const { return texture_; }
    // (world - Origin()) * Scale() reads as (x, slice, z) of the texture array.
    const glm::vec3& Origin() const { return readOrigin_; }
    const glm::vec3& Scale() const { return scale_; }
    // The light a texel of 1 stands for, per channel.
    const glm::vec3& Gain() const { return gain_; }
    // The summed light at a world point, as the texture holds it (nearest texel).
    glm::vec3 At(const glm::vec3& world) const;
    // Sums made so far (for tests: a fade of every lamp alike makes none).
    int Builds() const { return builds_; }

private:
    struct Lamp {
        glm::vec3 position;
        glm::vec3 forward;
        glm::vec3 color;  // times intensity
        float range;
        float cosOuter;  // -1: a point lamp
        bool operator==(const Lamp&) const = default;
    };
    static bool SamePlaces(const std::vector<Lamp>& a, const std::vector<Lamp>& b);
    // Whether every lamp's colour is its built colour times one tint; sets `tint`.
    static bool OneTint(const std::vector<Lamp>& now, const std::vector<Lamp>& built, glm::vec3& tint);
    void Build();
    void Upload();

    std::vector<Lamp> lamps_, built_;
    std::uint64_t builtFrame_ = 0;
    bool everBuilt_ = false;
    GLuint texture_ = 0;
    glm::ivec3 size_{0}, uploaded_{0};
    glm::vec3 origin_{0.0f}, readOrigin_{0.0f}, scale_{0.0f}, step_{kStep, kStepUp, kStep};
    glm::vec3 builtGain_{1.0f}, gain_{1.0f};
    std::vector<float> texels_;  // RGB, x fastest, then y, then z
    std::vector<std::uint8_t> bytes_;  // as uploaded
    int builds_ = 0;
};

}  // namespace desktop
