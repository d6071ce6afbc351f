/*
 * Computes a shape's local and world boxes from its size and centre, merges them over an object's
 * children, and keeps the enabled shape listed in the RenderSystem.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ShapeRenderer)

Bounds ShapeRenderer::LocalBounds() const {
    // Half extents; abs keeps them non-negative when a size is negative.
    glm::vec3 e = glm::abs(size) * 0.5f;
    if (shape == ShapeKind::Quad) e.z = 0.0f;
    return {center, e};
}

Bounds ShapeRenderer::WorldBounds() const {
    const glm::mat4& m = transform().LocalToWorld();
    if (shape != ShapeKind::Sphere) return LocalBounds().Transformed(m);
    // An ellipsoid's box is tighter than its bounding box's: turning a sphere does not grow it.
    const glm::vec3 r = glm::abs(size) * 0.5f;
    const glm::mat3 a(m);
    glm::vec3 e;
    for (int i = 0; i < 3; ++i) {
        // Row i scaled by the radii; its length is the ellipsoid's reach along world axis i. Radii
        // of 1 turned 45 degrees give sqrt(0.5 + 0.5) = 1, where a box's corner would reach 1.41.
        const glm::vec3 row(a[0][i] * r.x, a[1][i] * r.y, a[2][i] * r.z);
        e[i] = glm::length(row);
    }
    return {glm::vec3(m * glm::vec4(center, 1.0f)), e};
}

// Empty when no shape qualifies, which differs from a box of zero size.
std::optional<Bounds> ShapeRenderer::CombinedBounds(const GameObject& root, bool includeInactive) {
    std::optional<Bounds> out;
    for (ShapeRenderer* r : root.GetComponentsInChildren<ShapeRenderer>(includeInactive)) {
        if (!includeInactive && !r->IsActiveAndEnabled()) continue;
        const Bounds b = r->WorldBounds();
        if (out) out->Encapsulate(b);
        else out = b;
    }
    return out;
}

void ShapeRenderer::OnEnable() { scene().System<RenderSystem>().AddRenderer(*this); }

void ShapeRenderer::OnDisable() {
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->RemoveRenderer(*this);
}

}  // namespace engine
