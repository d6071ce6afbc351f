/*
 * Turns emitters' play times into camera-facing quads and draws them with one indexed call. Draw
 * empties vertices_ and count_, works out each live particle by formula, with hashes of its number
 * for direction and variation, and hands it to Billboard, which appends four corners. The
 * constructor fixes the vertex layout and an index buffer for kMaxParticles quads, so a frame
 * uploads vertices alone. right_ and up_ must be taken from the camera before the first Billboard
 * call.
 */
#include "desktop/gl/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VisualEffect.h"

namespace desktop {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// A round dot with a soft rim.
const char* kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    float r = length(v_uv * 2.0 - 1.0);
    float a = v_color.a * (1.0 - smoothstep(0.7, 1.0, r));
    if (a <= 0.0) discard;
    o_color = vec4(v_color.rgb, a);
}
)";

constexpr float kGravity = 9.81f;

// Clamps, rounds to 0..255 and puts red in the lowest byte, which on a little-endian machine is
// the r, g, b, a order the colour attribute reads: 0.5 becomes 128. The clamp also catches colours
// that shading pushed above 1.
std::uint32_t Pack(const glm::vec4& c) {
    const auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

// Two numbers in 0..1 from a particle's number and its emitter's.
std::uint32_t Mix(std::uint32_t x) {
    // Each step is reversible (the multipliers are odd), so two different inputs never give the
    // same result.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// Keeps 24 bits because a float holds integers of that size exactly; both 0 and 1 can come out.
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu); }

// A direction within `halfAngle` (radians) of `axis`.
glm::vec3 InCone(const glm::vec3& axis, float halfAngle, std::uint32_t seed) {
    const float a = Unit(Mix(seed)) * 6.2831853f;
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at the axis. `axis` must have unit length.
    const float cosT = 1.0f - Unit(Mix(seed ^ 0x9e3779b9U)) * (1.0f - std::cos(halfAngle));
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    // The helper must not be nearly parallel to the axis, or the cross product shrinks to zero and
    // normalize breaks down.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 t = glm::normalize(glm::cross(axis, helper)), b = glm::cross(axis, t);
    return axis * cosT + (t * std::cos(a) + b * std::sin(a)) * sinT;
}

// Fades in quickly and out over the last half of its life.
float Fade(float life) { return std::clamp(life * 10.0f, 0.0f, 1.0f) * std::clamp((1.0f - life) * 2.0f, 0.0f, 1.0f); }

}  // namespace

ParticlePass::ParticlePass() : program_("particles", kVertex, kFragment) {
    // On failure the GL names stay 0, so the destructor has nothing to delete and Draw returns at
    // once.
    if (!program_.Ok()) return;
    uViewProj_ = program_.Uniform("u_viewProj");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The attribute remembers the buffer bound at this moment, so vbo_ has to be bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Every quad is two triangles of its four corners; the indices never change.
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(kMaxParticles) * 6);
    for (int q = 0; q < kMaxParticles; ++q) {
        // The highest index is 4096 * 4 - 1 = 16383, which fits 16 bits; raising kMaxParticles
        // above 16384 would wrap it.
        const auto b = static_cast<std::uint16_t>(q * 4);
        for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(b + i));
    }
    // The element buffer binding is stored in the vertex array, so this must happen while vao_ is
    // still bound; Draw then gets it back with vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    vertices_.reserve(static_cast<std::size_t>(kMaxParticles) * 4);
}

ParticlePass::~ParticlePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

void ParticlePass::Billboard(const glm::vec3& at, float size, const glm::vec4& color) {
    // Invisible quads are dropped before they use up the budget. Once it is full, later emitters
    // lose their particles first.
    if (count_ >= kMaxParticles || size <= 0.0f || color.a <= 0.0f) return;
    const glm::vec3 r = right_ * (size * 0.5f), u = up_ * (size * 0.5f);
    const std::uint32_t c = Pack(color);
    vertices_.push_back({at - r - u, 0.0f, 0.0f, c});
    vertices_.push_back({at + r - u, 1.0f, 0.0f, c});
    vertices_.push_back({at + r + u, 1.0f, 1.0f, c});
    vertices_.push_back({at - r + u, 0.0f, 1.0f, c});
    ++count_;
}

void ParticlePass::Draw(const engine::Camera& camera, const engine::RenderSystem& system, FrameStats& stats) {
    if (!Ok()) return;
    vertices_.clear();
    count_ = 0;
    right_ = camera.transform().Right();
    up_ = camera.transform().Up();
    const glm::vec3 down(0.0f, -1.0f, 0.0f);

    for (const engine::ParticleSystem* ps : system.Emitters()) {
        if (!ps->IsPlaying() || !ps->IsActiveAndEnabled() || !camera.DrawsLayer(ps->gameObject().layer)) continue;
        if (ps->emissionRate <= 0.0f || ps->startLifetime <= 0.0f) continue;
        const engine::Transform& t = ps->transform();
        const glm::vec3 origin = t.Position(), axis = t.Up();
        const float now = ps->PlayTime(), life = ps->startLifetime;
        // Particles born within one lifetime of now, and within the first cycle of a
        // system that does not loop.
        const float from = std::max(0.0f, now - life), to = ps->loop ? now : std::min(now, ps->duration);
        // Particle k is born at k / emissionRate. With rate 10, lifetime 2 and play time 5, a
        // looping system covers births from 3 to 5, so k runs from 30 to 50. A system that does
        // not loop ends up with first above last once its last particle has died, and draws
        // nothing.
        long first = static_cast<long>(std::ceil(from * ps->emissionRate));
        const long last = static_cast<long>(std::floor(to * ps->emissionRate));
        // Over the limit the newest particles are kept and the oldest go.
        first = std::max(first, last - kMaxPerEmitter + 1);
        // The seed holds still between frames, so a particle keeps its direction and shade; a
        // changed play count reshuffles them.
        const std::uint32_t seed = ps->HandleIndex() * 0x9e3779b1U + static_cast<std::uint32_t>(ps->PlayCount());
        const float speed = ps->startSpeed * std::max(ps->speedModifier, 0.0f);
        const glm::vec4 base{ps->startColor.r, ps->startColor.g, ps->startColor.b, ps->startColor.a};
        for (long k = first; k <= last; ++k) {
            const float age = now - static_cast<float>(k) / ps->emissionRate;
            // Rounding in the division can put a particle at either end just outside its life.
            if (age < 0.0f || age > life) continue;
            const std::uint32_t h = Mix(seed ^ static_cast<std::uint32_t>(k) * 0x85ebca6bU);
            const glm::vec3 dir = InCone(axis, 0.45f, h);
            // Position comes straight from age, with no stored velocity. Origin and axis are the
            // emitter's current ones, so particles already in flight move and turn with it.
            const glm::vec3 at = origin + dir * (speed * age) + down * (0.5f * kGravity * ps->gravityModifier * age * age);
            glm::vec4 c = base;
            const float shade = 0.85f + 0.3f * Unit(Mix(h));  // no two bits quite alike
            c.r *= shade;
            c.g *= shade;
            c.b *= shade;
            c.a *= Fade(age / life);
            Billboard(at, ps->startSize, c);
        }
    }
    for (const engine::VisualEffect* fx : system.Effects()) {
        if (!fx->IsPlaying() || !fx->IsActiveAndEnabled() || !camera.DrawsLayer(fx->gameObject().layer)) continue;
        if (fx->duration <= 0.0f) continue;
        const glm::vec3 origin = fx->transform().Position();
        // All bits of an effect are born together, so they share one age. Past the duration, life
        // exceeds 1, Fade gives 0 and Billboard drops them.
        const float age = fx->PlayTime(), life = age / fx->duration;
        const std::uint32_t seed = fx->HandleIndex() * 0x9e3779b1U + static_cast<std::uint32_t>(fx->PlayCount());
        const glm::vec4 base{fx->color.r, fx->color.g, fx->color.b, fx->color.a};
        for (int k = 0; k < std::min(fx->count, kMaxPerEmitter); ++k) {
            const std::uint32_t h = Mix(seed ^ static_cast<std::uint32_t>(k) * 0x85ebca6bU);
            // Thrown out over the upper half of a sphere, each at its own pace.
            const glm::vec3 dir = InCone({0.0f, 1.0f, 0.0f}, 1.5f, h);
            // The constant gives pace a different hash from Mix(h), which InCone already uses for
            // the angle around the axis.
            const float pace = 0.6f + 0.4f * Unit(Mix(h ^ 0x68e31da4U));
            // Gravity here is an acceleration in itself, not a multiple of kGravity as for
            // particle systems.
            const glm::vec3 at = origin + dir * (fx->speed * pace * age) + down * (0.5f * fx->gravity * age * age);
            glm::vec4 c = base;
            c.a *= Fade(life);
            Billboard(at, fx->size * (1.0f + 0.5f * life), c);
        }
    }
    // Leaves before any GL state is touched.
    if (count_ == 0) return;

    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    glUseProgram(program_.Id());
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Particles are tested against the shapes' depth but write none, so overlapping soft quads do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, count_ * 6, GL_UNSIGNED_SHORT, nullptr);
    ++stats.drawCalls;
    stats.particles += count_;
    stats.triangles += count_ * 2;
    // Depth writes must come back on, since a later depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace desktop
