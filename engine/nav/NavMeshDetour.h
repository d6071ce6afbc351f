/*
 * Owns the Detour mesh and query of one NavMesh, along with the polygon filter and path buffers
 * allocated once at full size.
 */
#pragma once
// Internal to engine/nav: the Detour objects behind a NavMesh.
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace engine {

struct NavMesh::Detour {
    static constexpr int kMaxPathPolys = 1024;
    static constexpr int kMaxQueryNodes = 4096;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
    // Three floats per point.
    std::vector<float> straightPath = std::vector<float>(3 * kMaxPathPolys);
    int polygonCount = 0;

    Detour() = default;
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    // The query points into the mesh, so it goes first; both calls accept null after a partial
    // build.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

}  // namespace engine
