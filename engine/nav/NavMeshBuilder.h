#pragma once
#include <vector>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

// Collects walkable and obstacle boxes and builds one (tiled) navigation mesh from them.
// Floors are walkable boxes at different heights; they become separate regions of the
// one mesh, joined only where the climb allows (for floors far apart: nowhere).
class NavMeshBuilder {
public:
    explicit NavMeshBuilder(const NavMeshSettings& settings = {});

    const NavMeshSettings& Settings() const { return settings_; }

    // The box's upward faces within the slope limit are walked on; all of it blocks.
    void AddWalkable(const NavBox& box);
    // Carves a hole: nothing within the box's footprint and height (plus an agent's
    // height below it) is walkable, and the hole is widened by the agent radius.
    void AddObstacle(const NavBox& box);
    void Clear();

    size_t WalkableCount() const { return walkables_.size(); }
    size_t ObstacleCount() const { return obstacles_.size(); }

    // An empty mesh when there is nothing to walk on; failures are logged with [Nav].
    NavMesh Build() const;

private:
    NavMeshSettings settings_;
    std::vector<NavBox> walkables_;
    std::vector<NavBox> obstacles_;
};

}  // namespace engine
