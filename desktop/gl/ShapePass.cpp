#include "desktop/gl/ShapePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

namespace desktop {

namespace {

// Lambert light from the ambient colour and the sun, per vertex: the shapes are boxes,
// spheres and cylinders, flat or smooth, and a fragment that lit itself would cost
// llvmpipe a normalize and a dot on every pixel.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_albedo;
uniform mat4 u_viewProj;
uniform vec3 u_ambient;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
out vec3 v_world;
out vec3 v_light;
out float v_up;
out vec4 v_albedo;
void main() {
    vec3 n = normalize(a_normal);
    v_world = a_position;
    v_light = u_ambient + u_sunColor * max(dot(n, u_sunDir), 0.0);
    v_up = n.y;
    v_albedo = a_albedo;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// With LAMPS, the point and spot lamps as the lamp field sums them; then a shoulder that
// bends the brightest channel toward kTop, short of white, scaling all three alike so a
// lit surface keeps its hue; then fog as RenderSettings::FogFactor computes it, by the
// distance from the camera (FOG: -1 none, else the FogMode). Lamps and fog are fixed when
// the program is built: llvmpipe works every side of a branch it cannot see through.
const char* kFragment = R"(#version 330 core
#define LAMPS @LAMPS@
#define FOG @FOG@
in vec3 v_world;
in vec3 v_light;
in float v_up;
in vec4 v_albedo;
uniform vec3 u_cameraPos;
#if LAMPS
uniform sampler2DArray u_lampField;
uniform vec3 u_fieldOrigin;
uniform vec3 u_fieldScale;
uniform vec3 u_lampGain;
#endif
uniform vec3 u_fogColor;
uniform vec3 u_fogParams;
out vec4 o_color;
const float kKnee = @KNEE@;
const float kTop = @TOP@;
float FogFactor(float d) {
#if FOG == 0
    float start = u_fogParams.y, end = u_fogParams.z;
    return end <= start ? step(d, start) : clamp((end - d) / (end - start), 0.0, 1.0);
#elif FOG == 1
    return clamp(exp(-u_fogParams.x * d), 0.0, 1.0);
#elif FOG == 2
    float x = u_fogParams.x * d;
    return clamp(exp(-x * x), 0.0, 1.0);
#else
    return 1.0;
#endif
}
vec3 Shoulder(vec3 c) {
    float m = max(c.r, max(c.g, c.b));
    float x = max(m - kKnee, 0.0) / (kTop - kKnee);
    float shown = kKnee + (kTop - kKnee) * x / (1.0 + x);
    return m > kKnee ? c * (shown / m) : c;
}
void main() {
    vec3 light = v_light;
#if LAMPS
    // A surface facing up takes all of it, one facing sideways or down half.
    vec3 at = (v_world - u_fieldOrigin) * u_fieldScale;  // x, z across, y in slices
    light += texture(u_lampField, at.xzy).rgb * u_lampGain * (0.5 + 0.5 * max(v_up, 0.0));
#endif
    vec3 lit = Shoulder(v_albedo.rgb * light);
#if FOG >= 0
    lit = mix(u_fogColor, lit, FogFactor(length(v_world - u_cameraPos)));
#endif
    o_color = vec4(lit, v_albedo.a);
}
)";

glm::vec3 Rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }

std::uint32_t Pack(const glm::vec4& c) {
    const auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

struct Plane {
    glm::vec3 n;
    float d;
};

// Clip-space planes of a GL projection (Gribb and Hartmann).
std::array<Plane, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    const glm::vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> out;
    for (int i = 0; i < 6; ++i) out[i] = {glm::vec3(p[i]), p[i].w};
    return out;
}

bool Outside(const std::array<Plane, 6>& planes, const engine::Bounds& b) {
    for (const Plane& p : planes)
        if (glm::dot(p.n, b.center) + p.d + glm::dot(glm::abs(p.n), b.extents) < 0.0f) return true;
    return false;
}

const engine::Light* MainLight(const engine::RenderSystem& system) {
    const engine::Light* best = nullptr;
    for (const engine::Light* l : system.Lights())
        if (l->type == engine::LightType::Directional && l->IsActiveAndEnabled() && (!best || l->intensity > best->intensity))
            best = l;
    return best;
}

}  // namespace

namespace {
std::string FragmentSource(bool lamps, int fog) {
    std::string s = kFragment;
    s.replace(s.find("@LAMPS@"), 7, lamps ? "1" : "0");
    s.replace(s.find("@FOG@"), 5, std::to_string(fog));
    // One definition of the shoulder for the shader and for Shown().
    s.replace(s.find("@KNEE@"), 6, std::to_string(ShapePass::kKnee));
    s.replace(s.find("@TOP@"), 5, std::to_string(ShapePass::kTop));
    return s;
}
}  // namespace

const ShapePass::LitProgram& ShapePass::Lit(bool lamps, int fog) {
    fog = std::clamp(fog, -1, 2);
    LitProgram& p = lit_[static_cast<std::size_t>((lamps ? 4 : 0) + fog + 1)];
    if (p.program.Ok() || p.failed) return p;
    p.program = GlProgram("shapes", kVertex, FragmentSource(lamps, fog).c_str());
    p.failed = !p.program.Ok();
    p.viewProj = p.program.Uniform("u_viewProj");
    p.cameraPos = p.program.Uniform("u_cameraPos");
    p.fogColor = p.program.Uniform("u_fogColor");
    p.fogParams = p.program.Uniform("u_fogParams");
    p.ambient = p.program.Uniform("u_ambient");
    p.sunDir = p.program.Uniform("u_sunDir");
    p.sunColor = p.program.Uniform("u_sunColor");
    p.lampField = p.program.Uniform("u_lampField");
    p.fieldOrigin = p.program.Uniform("u_fieldOrigin");
    p.fieldScale = p.program.Uniform("u_fieldScale");
    p.lampGain = p.program.Uniform("u_lampGain");
    return p;
}

ShapePass::ShapePass() {
    // The daytime program, built now so that a driver that cannot build it is known.
    if (!Lit(false, -1).program.Ok()) return;
    ok_ = true;
    static constexpr MeshDetail kDetails[kLevels] = {kFineDetail, kCoarseDetail, kSmallDetail, kTinyDetail};
    for (int k = 0; k < kKinds; ++k)
        for (int level = 0; level < kLevels; ++level) meshes_[k][level] = BuildShapeMesh(static_cast<engine::ShapeKind>(k), kDetails[level]);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, albedo)));
    glBindVertexArray(0);
    vertices_.reserve(1 << 16);
    indices_.reserve(1 << 17);
    opaque_.reserve(512);
    blended_.reserve(64);
    lamps_.reserve(32);
}

ShapePass::~ShapePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

glm::vec3 ShapePass::Shown(const glm::vec3& lit) {
    const float m = std::max({lit.r, lit.g, lit.b});
    if (m <= kKnee) return lit;
    const float x = (m - kKnee) / (kTop - kKnee);
    const float shown = kKnee + (kTop - kKnee) * x / (1.0f + x);
    return lit * (shown / m);
}

namespace {
std::int8_t Snorm(float v) { return static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); }
}  // namespace

void ShapePass::Append(const Placed& s, const Eye& eye) {
    const MeshData& mesh = meshes_[s.kind][s.level];
    const glm::mat3 linear = glm::mat3(s.model) * glm::mat3(glm::scale(glm::mat4(1.0f), s.fit.scale));
    const float det = glm::determinant(linear);
    // A flat shape (a zero size) has no inverse; its own axes light it well enough.
    const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : glm::mat3(s.model);
    // Camera space is left-handed (+Z forward), so outward counter-clockwise faces reach
    // the window clockwise, which is what the pass culls by; a mirroring transform turns
    // them over, and so do the back faces a quad gets.
    const bool mirrored = glm::determinant(glm::mat3(s.model)) < 0.0f;
    const bool twoSided = s.kind == static_cast<int>(engine::ShapeKind::Quad);
    const std::uint32_t albedo = Pack(s.color);
    for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        const float facing = side == 0 ? 1.0f : -1.0f;
        for (const MeshVertex& v : mesh.vertices) {
            const glm::vec3 local = v.position * s.fit.scale + glm::vec3(0.0f, v.cap * s.fit.capOffset, 0.0f);
            const glm::vec3 world = glm::vec3(s.model * glm::vec4(local, 1.0f));
            const glm::vec3 n = glm::normalize(normalMatrix * v.normal) * facing;
            vertices_.push_back({world, {Snorm(n.x), Snorm(n.y), Snorm(n.z), 0}, albedo});
        }
        const bool flip = mirrored != (side == 1);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const std::uint32_t a = base + mesh.indices[i];
            const std::uint32_t b = base + mesh.indices[flip ? i + 2 : i + 1];
            const std::uint32_t c = base + mesh.indices[flip ? i + 1 : i + 2];
            // Setting up a triangle is most of what the software rasterizer spends on the
            // CPU; half of every closed shape faces away and need never reach it.
            const glm::vec3& pa = vertices_[a].position;
            const glm::vec3 outward = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
            if (glm::dot(outward, eye.orthographic ? eye.forward : pa - eye.position) >= 0.0f) continue;
            indices_.insert(indices_.end(), {a, b, c});
        }
    }
}

void ShapePass::SceneLighting(const engine::RenderSystem& system, Lighting& out, FrameStats& stats) {
    const engine::RenderSettings& settings = system.settings;
    out.ambient = Rgb(settings.ambientLight);
    if (const engine::Light* l = MainLight(system)) {
        out.toSun = -l->transform().Forward();
        out.sun = Rgb(l->color) * l->intensity;
    }
    lamps_.clear();
    for (const engine::Light* l : system.Lights())
        if ((l->type == engine::LightType::Point || l->type == engine::LightType::Spot) && l->IsActiveAndEnabled() &&
            l->intensity > 0.0f && l->range > 0.0f)
            lamps_.push_back(l);
    const int builds = field_.Builds();
    out.lamps = field_.Update(lamps_, ++sceneDraws_);
    stats.lampSums += field_.Builds() - builds;
}

void ShapePass::Draw(const engine::Camera& camera, const engine::RenderSystem& system, FrameStats& stats) {
    if (!Ok()) return;
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const auto planes = FrustumPlanes(viewProj);
    const glm::vec3 cameraPos = camera.transform().Position();
    const glm::vec3 forward = camera.transform().Forward();
    // Pixels per world unit at unit depth (perspective) or anywhere (orthographic).
    const float halfHeightPx = camera.PixelRect().height * 0.5f;
    const float tanHalf = camera.orthographic ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float pixelsPerUnit = tanHalf > 0.0f ? halfHeightPx / tanHalf : 0.0f;

    const engine::RenderSettings& settings = system.settings;
    const bool preview = camera.targetTexture != nullptr;
    Lighting light;
    if (preview) {
        // A key light over the camera's shoulder and a soft fill: a preview reads the same
        // at noon and at midnight.
        const engine::Transform& t = camera.transform();
        light.ambient = glm::vec3(0.5f);
        light.toSun = glm::normalize(-t.Forward() + t.Up() * 0.8f + t.Right() * -0.4f);
        light.sun = glm::vec3(0.6f);
    } else {
        SceneLighting(system, light, stats);
    }

    const Eye eye{cameraPos, forward, camera.orthographic};
    vertices_.clear();
    indices_.clear();
    opaque_.clear();
    blended_.clear();
    for (const engine::ShapeRenderer* r : system.Renderers()) {
        if (!r->IsActiveAndEnabled() || !camera.DrawsLayer(r->gameObject().layer)) continue;
        const engine::Color color = r->DrawColor();
        if (color.a <= 0.0f) continue;
        const engine::Bounds bounds = r->WorldBounds();
        if (Outside(planes, bounds)) {
            ++stats.shapesCulled;
            continue;
        }
        ++stats.shapesDrawn;
        Placed s;
        s.kind = std::clamp(static_cast<int>(r->shape), 0, kKinds - 1);
        const bool round = r->shape != engine::ShapeKind::Box && r->shape != engine::ShapeKind::Quad;
        const float depth = camera.orthographic ? 1.0f : std::max(glm::dot(bounds.center - cameraPos, forward), camera.nearClipPlane);
        const float radiusPixels = glm::length(bounds.extents) * pixelsPerUnit / depth;
        s.level = 0;
        while (round && s.level + 1 < kLevels && radiusPixels < kLevelBelowPixels[s.level]) ++s.level;
        s.model = glm::translate(r->transform().LocalToWorld(), r->center);
        s.fit = FitShape(r->shape, r->size);
        s.color = {color.r, color.g, color.b, color.a};
        (color.a < 1.0f ? blended_ : opaque_).push_back({glm::length(bounds.center - cameraPos), s});
    }
    // Opaque shapes nearest first, so the rasterizer's early depth test skips the shading
    // of what they hide (a pass of depth alone first costs more: its vertices are worked
    // on the draw thread twice); see-through ones farthest first, over them.
    const auto nearer = [](const Queued& a, const Queued& b) { return a.distance < b.distance; };
    std::sort(opaque_.begin(), opaque_.end(), nearer);
    for (const Queued& q : opaque_) Append(q.shape, eye);
    const std::size_t opaqueIndices = indices_.size();
    std::sort(blended_.begin(), blended_.end(), [&](const Queued& a, const Queued& b) { return nearer(b, a); });
    for (const Queued& q : blended_) Append(q.shape, eye);
    if (indices_.empty()) return;

    const int fog = settings.fog && !preview ? static_cast<int>(settings.fogMode) : -1;
    const LitProgram* lit = &Lit(light.lamps, fog);
    if (!lit->program.Ok()) {
        // That program did not build: light without lamps and fog rather than not at all.
        light.lamps = false;
        lit = &Lit(false, -1);
    }
    glUseProgram(lit->program.Id());
    glUniformMatrix4fv(lit->viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(lit->cameraPos, 1, &cameraPos[0]);
    glUniform3fv(lit->ambient, 1, &light.ambient[0]);
    glUniform3fv(lit->sunDir, 1, &light.toSun[0]);
    glUniform3fv(lit->sunColor, 1, &light.sun[0]);
    if (light.lamps) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D_ARRAY, field_.Texture());
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(lit->lampField, 1);
        glUniform3fv(lit->fieldOrigin, 1, &field_.Origin()[0]);
        glUniform3fv(lit->fieldScale, 1, &field_.Scale()[0]);
        glUniform3fv(lit->lampGain, 1, &field_.Gain()[0]);
    }
    glUniform3fv(lit->fogColor, 1, &Rgb(settings.fogColor)[0]);
    glUniform3f(lit->fogParams, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    if (opaqueIndices > 0) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(opaqueIndices), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
    }
    if (indices_.size() > opaqueIndices) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size() - opaqueIndices), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(opaqueIndices * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    stats.triangles += static_cast<long long>(indices_.size() / 3);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace desktop
