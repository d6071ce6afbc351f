/*
 * Keeps one navigation mesh for the scene and rebuilds it lazily. Shapes waking up or being
 * destroyed only set stale_; the next Mesh or Step call then rebuilds from all shapes, inactive
 * ones included, and places the registered agents on the new mesh. builtShapes_ remembers which
 * shapes went into the mesh, so changes to others can be told apart.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavShape.h"

namespace engine {

NavSystem::NavSystem(Scene& scene) : scene_(scene) { agents_.reserve(128); }

const NavMesh& NavSystem::Mesh() {
    if (!built_ || stale_) Rebuild();
    return mesh_;
}

void NavSystem::Rebuild() {
    // A request for the mesh made during a build gets the previous one instead of starting
    // another.
    if (building_) return;
    building_ = true;
    NavMeshBuilder builder(settings);
    builtShapes_.clear();
    for (const NavShape* shape : scene_.FindObjectsOfType<NavShape>(/*includeInactive=*/true)) {
        if (shape->IsObstacle()) builder.AddObstacle(shape->WorldBox());
        else builder.AddWalkable(shape->WorldBox());
        builtShapes_.push_back(shape);
    }
    // Includes and OnShapeDestroyed search by address and need this order.
    std::sort(builtShapes_.begin(), builtShapes_.end());
    mesh_ = builder.Build();
    built_ = true;
    stale_ = false;
    building_ = false;
    Log::Info("[Nav] navigation mesh: " + std::to_string(mesh_.PolygonCount()) + " polygons from " +
              std::to_string(builder.WalkableCount()) + " surfaces and " + std::to_string(builder.ObstacleCount()) +
              " obstacles");
    // Paths belonged to the old mesh; destinations are sent again every frame.
    for (NavMeshAgent* agent : agents_) agent->PlaceOn(mesh_);
}

void NavSystem::Step(Scene& scene) {
    if (!built_ || stale_) Rebuild();
    const float dt = scene.Time().DeltaTime();
    // An object destroyed this frame is only released at the destroy step, after this one.
    for (NavMeshAgent* agent : agents_)
        if (agent->IsActiveAndEnabled()) agent->NavStep(dt);
}

void NavSystem::OnSceneUnload(Scene&) {
    mesh_ = NavMesh();
    built_ = false;
    stale_ = false;
    builtShapes_.clear();
}

void NavSystem::OnLoadAborted(Scene&) {
    // Built while the refused load was checked: its shapes are gone.
    if (built_) stale_ = true;
}

void NavSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavSystem::RemoveAgent(NavMeshAgent& agent) { std::erase(agents_, &agent); }

bool NavSystem::Includes(const NavShape& shape) const {
    return std::binary_search(builtShapes_.begin(), builtShapes_.end(), &shape);
}

void NavSystem::OnShapeAwake(const NavShape& shape) {
    // A shape that was hidden during the build is already in the mesh, so waking it changes
    // nothing.
    if (built_ && !Includes(shape)) stale_ = true;
}

void NavSystem::OnShapeDestroyed(const NavShape& shape) {
    if (!built_ || !Includes(shape)) return;
    stale_ = true;
    // Forgets the address, since a new shape could be allocated there and be mistaken for a built
    // one. Erasing keeps the order.
    builtShapes_.erase(std::lower_bound(builtShapes_.begin(), builtShapes_.end(), &shape));
}

}  // namespace engine
