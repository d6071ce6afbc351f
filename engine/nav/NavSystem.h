#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavMeshAgent;
class NavShape;

// The scene's navigation: one mesh built from every NavMeshSurface and NavObstacle of
// the scene, shown or hidden, the first time it is needed after a load; and, at the
// navigation step, every active and enabled NavMeshAgent moves.
//
// A shape made at run time (or destroyed) makes the mesh stale; it is rebuilt on next
// use and every agent is placed again where it stands. Moving a shape is not noticed.
class NavSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::Navigation;
    explicit NavSystem(Scene& scene);

    // Read at the next build.
    NavMeshSettings settings;

    const NavMesh& Mesh();
    // Builds now from the scene's shapes.
    void Rebuild();
    bool IsBuilt() const { return built_ && !stale_; }

    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float radius) { return Mesh().SamplePosition(point, radius); }
    bool IsOnMesh(const glm::vec3& point) { return Mesh().IsOnMesh(point); }
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to) { return Mesh().FindPath(from, to); }

    void Step(Scene& scene) override;
    void OnSceneUnload(Scene& scene) override;
    void OnLoadAborted(Scene& scene) override;

    // For NavMeshAgent and NavShape.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void OnShapeAwake(const NavShape& shape);
    void OnShapeDestroyed(const NavShape& shape);

private:
    bool Includes(const NavShape& shape) const;

    Scene& scene_;
    NavMesh mesh_;
    bool built_ = false;
    bool stale_ = false;
    bool building_ = false;
    std::vector<NavMeshAgent*> agents_;        // active and enabled ones, kept by their callbacks
    std::vector<const NavShape*> builtShapes_;  // sorted; identities only, never dereferenced
};

}  // namespace engine
