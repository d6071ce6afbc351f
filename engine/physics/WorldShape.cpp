/*
 * Tells whether two world volumes meet, and gives the axis-aligned box around one for cheaper
 * checks beforehand. Overlaps picks a test by the two kinds; the mixed test takes its sphere
 * first, so a box asked about a sphere hands itself over as the box.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {

Bounds WorldShape::Aabb() const {
    if (kind == Kind::Sphere) return {center, glm::vec3(radius)};
    // Signs are dropped so that the three axes' reaches add up: half extents of 1 turned 45
    // degrees about z reach about 1.41 along x.
    const glm::vec3 e = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
    return {center, e};
}

bool WorldShape::Overlaps(const WorldShape& o) const {
    if (kind == Kind::Sphere && o.kind == Kind::Sphere) return SphereSphereOverlap(center, radius, o.center, o.radius);
    if (kind == Kind::Sphere) return SphereBoxOverlap(center, radius, o);
    if (o.kind == Kind::Sphere) return SphereBoxOverlap(o.center, o.radius, *this);
    return BoxBoxOverlap(*this, o);
}

bool SphereSphereOverlap(const glm::vec3& ca, float ra, const glm::vec3& cb, float rb) {
    const glm::vec3 d = cb - ca;
    const float r = ra + rb;
    // Squares are compared to spare a root: radii 1 and 2 with centres 3 apart give 9 <= 9, a
    // touch.
    return glm::dot(d, d) <= r * r;
}

bool SphereBoxOverlap(const glm::vec3& c, float r, const WorldShape& box) {
    // The sphere's centre in the box's frame, then the nearest point of the box to it.
    const glm::vec3 local = glm::transpose(box.axes) * (c - box.center);
    // A centre inside the box is its own nearest point, so the distance is 0 and any radius
    // overlaps.
    const glm::vec3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const glm::vec3 d = local - nearest;
    return glm::dot(d, d) <= r * r;
}

bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b) {
    // Fifteen candidate axes: the faces of each box and the cross products of their edges.
    // The small epsilon keeps near-parallel edge pairs from reporting a false gap.
    constexpr float kEpsilon = 1e-6f;
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(R[i][j]) + kEpsilon;
        }
    const glm::vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // On the cross product of edges i and j, edge i adds nothing to a's reach and edge j
            // nothing to b's, so two terms each remain.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace engine
