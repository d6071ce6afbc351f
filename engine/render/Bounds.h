#pragma once
#include <glm/glm.hpp>

// Fields.h alone does not compile (its Ref<GameObject> reader needs the full class).
#include "engine/core/GameObject.h"

namespace engine {

// An axis-aligned box in world space: centre and half sizes.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static void Declare(FieldList<Bounds>& f) { f.Field("center", &Bounds::center).Field("extents", &Bounds::extents); }
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max) { *this = FromMinMax(min, max); }
    // Grows to take in the point or box.
    void Encapsulate(const glm::vec3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) { SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
    // Faces touching count.
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
    }
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(glm::abs(o.center - center), extents + o.extents));
    }
    // The box that holds this one after `m` moves, turns and scales it.
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
        const glm::mat3 a = glm::mat3(m);
        // Each local axis, turned into the world, adds its half length to every world axis it leans on.
        const glm::vec3 e = glm::abs(a[0]) * extents.x + glm::abs(a[1]) * extents.y + glm::abs(a[2]) * extents.z;
        return {c, e};
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
