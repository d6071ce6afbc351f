#pragma once

namespace engine {

// How the mesh is built and how loosely queries snap onto it. Lengths in metres.
struct NavMeshSettings {
    // The walker the mesh is carved for.
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;

    // Voxel grid. Heights that are multiples of cellHeight come out exact on the mesh.
    float cellSize = 0.15f;
    float cellHeight = 0.1f;

    // The mesh is built in square tiles, several at once; 0 threads = one per core.
    float tileSize = 12.0f;
    int buildThreads = 0;

    // Polygon shaping.
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;  // in cells
    float minRegionArea = 1.0f;           // m^2; smaller islands are dropped
    float detailSampleDistance = 1.0f;    // height samples inside polygons (ramps); 0 = none
    float detailSampleMaxError = 0.1f;

    // Queries.
    float placementRadius = 1.0f;          // Warp and (re)enable snap this far at most
    float destinationSearchRadius = 5.0f;  // path ends off the mesh snap this far at most
    float onMeshTolerance = 0.2f;          // IsOnMesh
};

}  // namespace engine
