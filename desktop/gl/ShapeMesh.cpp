#include "desktop/gl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {
using engine::ShapeKind;

void AddQuad(MeshData& m, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

std::uint16_t Index(const MeshData& m) { return static_cast<std::uint16_t>(m.vertices.size()); }

// Four corners given counter-clockwise seen from outside.
void AddFace(MeshData& m, const glm::vec3& n, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d) {
    const std::uint16_t i = Index(m);
    for (const glm::vec3& p : {a, b, c, d}) m.vertices.push_back({p, n, 0.0f});
    AddQuad(m, i, static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(i + 2), static_cast<std::uint16_t>(i + 3));
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    // For each face: normal, and two in-face axes u, v with u x v = n (counter-clockwise corners).
    const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                   {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                   {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], u = f[1] * h, v = f[2] * h, c = n * h;
        AddFace(m, n, c - u - v, c + u - v, c + u + v, c - u + v);
    }
    return m;
}

glm::vec3 Around(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

MeshData Cylinder(int segments) {
    MeshData m;
    const float r = 0.5f, h = 0.5f;
    const float step = 2.0f * std::numbers::pi_v<float> / segments;
    // Side: a ring at the bottom and one at the top, seam duplicated.
    const std::uint16_t side = Index(m);
    for (int i = 0; i <= segments; ++i) {
        const float a = step * static_cast<float>(i);
        const glm::vec3 n = Around(a, 1.0f, 0.0f);
        m.vertices.push_back({Around(a, r, -h), n, 0.0f});
        m.vertices.push_back({Around(a, r, h), n, 0.0f});
    }
    for (int i = 0; i < segments; ++i) {
        const auto b0 = static_cast<std::uint16_t>(side + 2 * i), t0 = static_cast<std::uint16_t>(b0 + 1);
        const auto b1 = static_cast<std::uint16_t>(b0 + 2), t1 = static_cast<std::uint16_t>(b0 + 3);
        // Angle grows from +X toward +Z, so outward-facing order is b0, t0, t1, b1.
        AddQuad(m, b0, t0, t1, b1);
    }
    // Caps as fans.
    for (float y : {h, -h}) {
        const glm::vec3 n{0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
        const std::uint16_t centre = Index(m);
        m.vertices.push_back({{0.0f, y, 0.0f}, n, 0.0f});
        for (int i = 0; i <= segments; ++i) m.vertices.push_back({Around(step * static_cast<float>(i), r, y), n, 0.0f});
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<std::uint16_t>(centre + 1 + i), b = static_cast<std::uint16_t>(a + 1);
            if (y > 0.0f) m.indices.insert(m.indices.end(), {centre, b, a});
            else m.indices.insert(m.indices.end(), {centre, a, b});
        }
    }
    return m;
}

// Rings from the top pole (ring 0) to the bottom one; capsules split at the equator,
// where the ring is laid twice, once per cap, so the shader can pull the caps apart.
MeshData Sphere(bool capsule, int segments, int ringCount) {
    MeshData m;
    const float r = 0.5f;
    const float ringStep = std::numbers::pi_v<float> / ringCount;
    const float segStep = 2.0f * std::numbers::pi_v<float> / segments;
    struct Ring {
        float polar;
        float cap;
    };
    std::vector<Ring> rings;  // a capsule lays its equator twice
    for (int j = 0; j <= ringCount; ++j) {
        const float polar = ringStep * static_cast<float>(j);
        if (!capsule) rings.push_back({polar, 0.0f});
        else if (j * 2 < ringCount) rings.push_back({polar, 1.0f});
        else if (j * 2 > ringCount) rings.push_back({polar, -1.0f});
        else {
            rings.push_back({polar, 1.0f});
            rings.push_back({polar, -1.0f});
        }
    }
    for (const Ring& ring : rings)
        for (int i = 0; i <= segments; ++i) {
            const float a = segStep * static_cast<float>(i);
            const glm::vec3 n{std::sin(ring.polar) * std::cos(a), std::cos(ring.polar), std::sin(ring.polar) * std::sin(a)};
            m.vertices.push_back({n * r, n, ring.cap});
        }
    const int perRing = segments + 1;
    for (std::size_t j = 0; j + 1 < rings.size(); ++j)
        for (int i = 0; i < segments; ++i) {
            const auto up0 = static_cast<std::uint16_t>(j * perRing + i), up1 = static_cast<std::uint16_t>(up0 + 1);
            const auto dn0 = static_cast<std::uint16_t>(up0 + perRing), dn1 = static_cast<std::uint16_t>(dn0 + 1);
            // The upper ring is nearer +Y; angle grows from +X toward +Z.
            AddQuad(m, dn0, up0, up1, dn1);
        }
    // Degenerate triangles at the poles have zero area and are harmless; drop them anyway.
    std::vector<std::uint16_t> kept;
    kept.reserve(m.indices.size());
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 &a = m.vertices[m.indices[t]].position, &b = m.vertices[m.indices[t + 1]].position,
                        &c = m.vertices[m.indices[t + 2]].position;
        const bool flat = glm::length(glm::cross(b - a, c - a)) < 1e-7f;
        const bool seam = capsule && m.vertices[m.indices[t]].cap != m.vertices[m.indices[t + 1]].cap;
        if (!flat || seam) kept.insert(kept.end(), {m.indices[t], m.indices[t + 1], m.indices[t + 2]});
    }
    m.indices.swap(kept);
    return m;
}

MeshData Quad() {
    MeshData m;
    // Facing -Z: counter-clockwise seen from -Z.
    AddFace(m, {0.0f, 0.0f, -1.0f}, {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f});
    return m;
}
}  // namespace

MeshData BuildShapeMesh(ShapeKind kind, MeshDetail detail) {
    const int segments = std::max(detail.segments, 3);
    const int rings = std::max(detail.rings / 2 * 2, 2);  // capsules split at an equator ring
    switch (kind) {
        case ShapeKind::Box: return Box();
        case ShapeKind::Cylinder: return Cylinder(segments);
        case ShapeKind::Sphere: return Sphere(false, segments, rings);
        case ShapeKind::Capsule: return Sphere(true, segments, rings);
        case ShapeKind::Quad: return Quad();
    }
    return Box();
}

ShapeFit FitShape(ShapeKind kind, const glm::vec3& size) {
    if (kind != ShapeKind::Capsule) return {size, 0.0f};
    const float capHeight = std::clamp(std::min(size.x, size.z), 0.0f, std::max(size.y, 0.0f));
    return {{size.x, capHeight, size.z}, std::max(size.y - capHeight, 0.0f) * 0.5f};
}

}  // namespace desktop
