/*
 * Turns the collected boxes into a Detour navigation mesh. Build checks the settings, flattens all
 * boxes into one triangle list plus a carving hull per obstacle, sizes the voxel grid and cuts it
 * into square tiles. Worker threads run the Recast steps tile by tile, reading one shared TileJob
 * and writing to separate TileResult slots. Build then adds the tiles to the mesh in index order,
 * makes the query, and attaches both to the returned NavMesh as its last step, so a failed step
 * leaves that NavMesh empty.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshDetour.h"

namespace engine {
namespace {

// A few hundred metres square at the default cell size; beyond that a typo in the
// scene (a floor of 1e5 m) would take gigabytes.
constexpr long long kMaxGridColumns = 2048LL * 2048LL;
// Detour takes at most DT_VERTS_PER_POLYGON (6) vertices per polygon; a larger value here makes
// dtCreateNavMeshData fail.
constexpr int kVertsPerPoly = 6;
constexpr int kMinTileCells = 32;
constexpr unsigned short kWalkFlag = 1;

// Flat arrays as Recast wants them: x, y, z per vertex, three vertex indices per triangle, one
// area per triangle.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

// The 12 triangles of the cube, wound counter-clockwise seen from outside.
using CubeTriangles = std::array<std::array<int, 3>, 12>;
// Bit i of a corner index picks the low or high side along axis i, the order AppendBox expects
// from Corners(). For axis 0, side 1 the quad is 1, 3, 7, 5, split into triangles 1-3-7 and 1-7-5.
CubeTriangles MakeCubeTriangles() {
    CubeTriangles out{};
    int n = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            auto corner = [&](int du, int dv) {
                return (side << axis) | (du << u) | (dv << v);
            };
            std::array<int, 4> quad = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            if (side == 0) std::swap(quad[1], quad[3]);  // the -axis face looks the other way
            out[n++] = {quad[0], quad[1], quad[2]};
            out[n++] = {quad[0], quad[2], quad[3]};
        }
    }
    return out;
}

// Appends 8 vertices and 12 triangles. Obstacles go in as solid but unwalkable geometry; for
// walkable boxes each triangle is judged by its own normal, so a tilted box can have more than one
// walkable face.
void AppendBox(const NavBox& box, bool walkable, float minWalkableNormalY, Geometry& geo) {
    static const CubeTriangles kCube = MakeCubeTriangles();
    const auto corners = box.Corners();
    // Taken before the corners are added, so the triangle indices point at this box's own
    // vertices.
    const int base = static_cast<int>(geo.verts.size() / 3);
    for (const glm::vec3& c : corners) geo.verts.insert(geo.verts.end(), {c.x, c.y, c.z});
    // A mirroring matrix turns the faces inside out.
    const bool mirrored = glm::determinant(glm::mat3(box.toWorld)) < 0.0f;
    for (auto tri : kCube) {
        if (mirrored) std::swap(tri[1], tri[2]);
        unsigned char area = RC_NULL_AREA;
        if (walkable) {
            const glm::vec3 n = glm::cross(corners[tri[1]] - corners[tri[0]], corners[tri[2]] - corners[tri[0]]);
            const float len = glm::length(n);
            // Comparing against the length avoids normalising. At a 45 degree limit n.y must
            // exceed about 0.707 of the length; a zero-area triangle has no direction and stays
            // unwalkable.
            if (len > 0.0f && n.y > minWalkableNormalY * len) area = RC_WALKABLE_AREA;
        }
        geo.tris.insert(geo.tris.end(), {base + tri[0], base + tri[1], base + tri[2]});
        geo.areas.push_back(area);
    }
}

// Convex hull of the box's corners seen from above, for carving its footprint.
std::vector<float> FootprintHull(const std::array<glm::vec3, 8>& corners) {
    // Monotone chain: sort by x then z, build the lower chain left to right, then the upper one
    // back. Turns of zero or less are popped, which also drops the duplicates an upright box
    // gives: its 8 corners become 4 hull points, 12 floats.
    std::array<glm::vec2, 8> pts{};
    for (int i = 0; i < 8; ++i) pts[i] = {corners[i].x, corners[i].z};
    std::sort(pts.begin(), pts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::array<glm::vec2, 16> hull{};
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The last sorted point already ends the lower chain, so the way back starts at index 6; lower
    // keeps it from popping that chain.
    for (int i = 6, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    std::vector<float> out;
    // The chain closes on its first point, so the last entry is left out. The y of 0 is a filler:
    // the height range is given to Recast separately.
    for (int i = 0; i + 1 < k; ++i) out.insert(out.end(), {hull[i].x, 0.0f, hull[i].y});
    return out;
}

// NaN and infinity fail too. Cell sizes must be above zero because Build divides by them, and a
// slope below 90 degrees keeps its cosine positive.
bool SettingsAreSound(const NavMeshSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0.0f; };
    return positive(s.cellSize) && positive(s.cellHeight) && positive(s.agentHeight) &&
           nonNegative(s.agentRadius) && nonNegative(s.agentMaxClimb) &&
           nonNegative(s.agentMaxSlopeDegrees) && s.agentMaxSlopeDegrees < 90.0f &&
           nonNegative(s.maxEdgeLength) && nonNegative(s.maxSimplificationError) &&
           nonNegative(s.minRegionArea) &&
           nonNegative(s.detailSampleDistance) && nonNegative(s.detailSampleMaxError) &&
           nonNegative(s.placementRadius) && nonNegative(s.destinationSearchRadius) &&
           nonNegative(s.onMeshTolerance) && positive(s.tileSize) && s.buildThreads >= 0;
}

// Recast objects come from its own allocator and have to go back through the matching free
// function, not delete.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
// dtCreateNavMeshData allocates with Detour's allocator, so the tile bytes are freed there as
// well.
struct DetourFree {
    void operator()(unsigned char* p) const { dtFree(p); }
};

// An obstacle's footprint as x, y, z triples, with the world heights of its lowest and highest
// corner.
struct Carve {
    std::vector<float> hull;
    float minY = 0.0f;
    float maxY = 0.0f;
};

// Everything the tiles share, read-only while they build.
struct TileJob {
    // Points at the builder's own settings, which outlive the build.
    const NavMeshSettings* settings = nullptr;
    rcConfig cfg{};  // per-tile grid size; bounds are the whole mesh's
    Geometry geo;
    std::vector<Carve> carves;
    int tileCells = 0;
    int tilesX = 0;
    int tilesZ = 0;
};

// Has three outcomes: failedStep set means an error, data set means a finished tile, and neither
// means a tile with nothing to walk on.
struct TileResult {
    std::unique_ptr<unsigned char, DetourFree> data;
    int dataSize = 0;
    int polygons = 0;
    const char* failedStep = nullptr;
};

// Runs the Recast pipeline for one tile, from voxels through regions and contours to polygons and
// Detour data. It changes only locals, so calls for different tiles can run at the same time.
TileResult BuildTile(const TileJob& job, int tx, int tz) {
    TileResult out;
    const NavMeshSettings& s = *job.settings;
    rcConfig cfg = job.cfg;
    const float tileWorld = static_cast<float>(job.tileCells) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Each tile is grown by the border on all four sides. With the default settings a tile is 80
    // cells (12 m) and the border 5 cells (0.75 m), so tile 1 spans 11.25 m to 24.75 m from the
    // origin, 90 cells.
    cfg.bmin[0] = job.cfg.bmin[0] + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[2] = job.cfg.bmin[2] + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = job.cfg.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[2] = job.cfg.bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;
    cfg.width = cfg.height = job.tileCells + 2 * cfg.borderSize;
    // One context per call, with logging and timers off, so threads share none.
    rcContext ctx(false);

    // Moves out away, so its result has to be returned at once.
    auto fail = [&out](const char* step) {
        out.failedStep = step;
        return std::move(out);
    };

    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    // Every tile is handed the whole triangle list; Recast skips or clips what lies outside the
    // tile's bounds.
    if (!rcRasterizeTriangles(&ctx, job.geo.verts.data(), static_cast<int>(job.geo.verts.size() / 3),
                              job.geo.tris.data(), job.geo.areas.data(), static_cast<int>(job.geo.areas.size()),
                              *solid, cfg.walkableClimb))
        return fail("rasterize");
    // No ledge filter: a drop beyond the climb leaves the spans unconnected, and erosion
    // already keeps the agent radius back from it; the filter was the dearest step.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Runs after the low-hanging filter, which can make spans walkable again; this one then
    // removes those without headroom for the agent.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("compact heightfield");
    // The compact copy replaces the voxel spans, so their memory is released before the later
    // steps allocate theirs.
    solid.reset();
    if (chf->spanCount == 0) return out;  // nothing walkable in this tile

    // Carve before eroding, so the agent radius is kept clear around obstacles too.
    // Span tops are rounded up a cell, so the obstacle's own top needs one cell of slack.
    for (const Carve& carve : job.carves)
        rcMarkConvexPolyArea(&ctx, carve.hull.data(), static_cast<int>(carve.hull.size() / 3),
                             carve.minY - s.agentHeight, carve.maxY + s.cellHeight, RC_NULL_AREA, *chf);
    // Has to come before the regions are built, since those cover whatever is still walkable at
    // that point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erode");
    // Layer partitioning: much quicker than watershed, and tiles keep its polygons tidy.
    if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea))
        return fail("regions");

    ContoursPtr contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("contours");
    // Erosion or the minimum region area can remove everything, which makes an empty tile and not
    // an error.
    if (contours->nconts == 0) return out;
    PolyMeshPtr poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return fail("polygons");
    DetailPtr detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return fail("detail mesh");
    // Detour refuses a tile without polygons, so an empty one leaves here instead of being
    // reported as a failure.
    if (poly->npolys == 0) return out;
    // The query filter set up in Build accepts only polygons carrying kWalkFlag; one with no flags
    // would be impassable.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // Zeroed, so the off-mesh connections, which are not filled in, count as none.
    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the cell counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    // Detour calls the second grid direction y; here it runs along world z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Recast has already taken the border off these bounds, so they are the tile's true edges and
    // neighbours meet exactly; cfg.bmin would be off by the border.
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &out.dataSize)) return fail("tile data (too many vertices in a tile?)");
    out.data.reset(data);
    out.polygons = poly->npolys;
    return out;
}

// Tiles are independent, so the result does not depend on which thread built which.
std::vector<TileResult> BuildTiles(const TileJob& job, int threads) {
    const int tileCount = job.tilesX * job.tilesZ;
    // Sized up front, so each worker writes its own element and no lock is needed.
    std::vector<TileResult> results(static_cast<size_t>(tileCount));
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once, row by row: with 5 tiles in x, index 7 is
        // tile (2, 1).
        for (int i = next++; i < tileCount; i = next++) results[i] = BuildTile(job, i % job.tilesX, i / job.tilesX);
    };
    std::vector<std::jthread> pool;
    try {
        // Starts at 1 because the calling thread works too: 8 threads for 3 tiles start only 2
        // more.
        for (int t = 1; t < std::min(threads, tileCount); ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones running and this one finish the job.
    }
    work();
    return results;
}

// Hands back the mesh it was given, which still has its settings but no Detour data.
NavMesh Failed(NavMesh mesh, const std::string& step) {
    Log::Error("[Nav] navigation mesh build failed at " + step);
    return mesh;
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(const NavMeshSettings& settings) : settings_(settings) {}

// One infinite or NaN corner would spoil the grid bounds that Build takes over all walkable boxes.
void NavMeshBuilder::AddWalkable(const NavBox& box) {
    if (!box.IsFinite()) {
        Log::Warning("[Nav] walkable box with a non-finite transform ignored");
        return;
    }
    walkables_.push_back(box);
}

// Obstacles do not widen the grid, but a NaN corner would break the ordering that the hull's sort
// relies on.
void NavMeshBuilder::AddObstacle(const NavBox& box) {
    if (!box.IsFinite()) {
        Log::Warning("[Nav] obstacle box with a non-finite transform ignored");
        return;
    }
    obstacles_.push_back(box);
}

void NavMeshBuilder::Clear() {
    walkables_.clear();
    obstacles_.clear();
}

NavMesh NavMeshBuilder::Build() const {
    NavMesh result;
    // Set before the first return, so empty and failed meshes carry the settings too.
    result.settings_ = settings_;
    if (!SettingsAreSound(settings_)) return Failed(std::move(result), "settings (a size is not positive)");
    // Without a walkable box the bounds below would keep their inverted start values.
    if (walkables_.empty()) return result;
    const NavMeshSettings& s = settings_;

    TileJob job;
    job.settings = &s;
    const float minNormalY = std::cos(glm::radians(s.agentMaxSlopeDegrees));
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const NavBox& box : walkables_) {
        AppendBox(box, true, minNormalY, job.geo);
        for (const glm::vec3& c : box.Corners()) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    }
    for (const NavBox& box : obstacles_) {
        // Added even when the footprint turns out too thin to carve, so a flat upright obstacle
        // still counts as solid geometry.
        AppendBox(box, false, minNormalY, job.geo);
        const auto corners = box.Corners();
        Carve carve{FootprintHull(corners), corners[0].y, corners[0].y};
        if (carve.hull.size() < 9) continue;  // seen from above it has no area
        for (const glm::vec3& c : corners) {
            carve.minY = std::min(carve.minY, c.y);
            carve.maxY = std::max(carve.maxY, c.y);
        }
        job.carves.push_back(std::move(carve));
    }

    rcConfig& cfg = job.cfg;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlopeDegrees;
    // Rounded against the agent: height and radius up, climb down. The defaults give 20 cells of
    // headroom, 4 of climb and 2 of radius; a climb of 0.45 m would still be 4 cells.
    cfg.walkableHeight = std::max(1, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Tiles overlap by this much so erosion and regions agree across their seams.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // From square metres to cells: 1 / (0.15 * 0.15) is 44.4, so 44 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = kVertsPerPoly;
    // Spacing under 0.9 of a cell is finer than the grid can show, and turns height sampling off.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f * s.cellSize ? 0.0f : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;

    // Obstacles only matter where they touch the walkable boxes.
    const float margin = 2.0f * s.cellSize;
    cfg.bmin[0] = lo.x - margin;
    cfg.bmin[2] = lo.z - margin;
    cfg.bmax[0] = hi.x + margin;
    cfg.bmax[2] = hi.z + margin;
    // Span tops round up to the next cell: lifting the grid a hair above a cell
    // boundary keeps floors at multiples of cellHeight exactly where they are.
    cfg.bmin[1] = (std::floor(lo.y / s.cellHeight) - 1.0f) * s.cellHeight + 0.01f * s.cellHeight;
    // Leaves room for an agent standing on the highest corner.
    cfg.bmax[1] = hi.y + s.agentHeight + s.cellHeight;
    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    const double cellsUp = (cfg.bmax[1] - cfg.bmin[1]) / cfg.ch;
    // Multiplied as long long, since a huge floor would overflow int. The height limit is the
    // largest value a Recast span can store.
    if (static_cast<long long>(gridW) * gridH > kMaxGridColumns || cellsUp >= RC_SPAN_MAX_HEIGHT) {
        Log::Error("[Nav] walkable area too large for the navigation grid (" + std::to_string(gridW) + " x " +
                   std::to_string(gridH) + " cells); check the walkable boxes' sizes");
        return result;
    }
    // 12 m at 0.15 m cells gives 80. A 1 m tile would be only 7 cells, less than its two 5-cell
    // borders, so it is raised to 32.
    job.tileCells = std::max(kMinTileCells, static_cast<int>(std::ceil(s.tileSize / s.cellSize)));
    // Rounds up so a partly filled last tile is kept: 200 cells in tiles of 80 make 3.
    job.tilesX = (gridW + job.tileCells - 1) / job.tileCells;
    job.tilesZ = (gridH + job.tileCells - 1) / job.tileCells;

    // hardware_concurrency may return 0 when the count is unknown.
    const int threads = s.buildThreads > 0 ? s.buildThreads
                                           : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<TileResult> tiles = BuildTiles(job, threads);

    // 32-bit polygon references: tile bits + polygon bits leave at least 10 salt bits.
    const int tileCount = job.tilesX * job.tilesZ;
    int tileBits = 0;
    while ((1 << tileBits) < tileCount) ++tileBits;
    dtNavMeshParams meshParams{};
    // The same corner BuildTile offsets its tiles from, so tile coordinates and world positions
    // agree.
    rcVcopy(meshParams.orig, cfg.bmin);
    meshParams.tileWidth = static_cast<float>(job.tileCells) * cfg.cs;
    meshParams.tileHeight = meshParams.tileWidth;
    meshParams.maxTiles = tileCount;
    // 100 tiles need 7 bits, leaving 15 for polygons (32768 per tile) and 10 for the salt;
    // Detour's init fails with fewer salt bits.
    meshParams.maxPolys = 1 << std::min(16, 22 - tileBits);

    // Owned here until the end, so each failure return below also frees the mesh and the tiles
    // already added.
    auto detour = std::make_unique<NavMesh::Detour>();
    detour->mesh = dtAllocNavMesh();
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(&meshParams))) return Failed(std::move(result), "mesh init");
    for (TileResult& tile : tiles) {
        // One failed tile discards the whole mesh; the lowest failing index is reported, whichever
        // thread finished first.
        if (tile.failedStep) return Failed(std::move(result), tile.failedStep);
        if (!tile.data) continue;
        if (tile.polygons > meshParams.maxPolys) return Failed(std::move(result), "tile (too many polygons)");
        if (dtStatusFailed(detour->mesh->addTile(tile.data.get(), tile.dataSize, DT_TILE_FREE_DATA, 0, nullptr)))
            return Failed(std::move(result), "adding a tile");
        // Only after addTile has succeeded; had it failed, the bytes would still be freed here.
        tile.data.release();  // the mesh owns it now
        detour->polygonCount += tile.polygons;
    }
    if (detour->polygonCount == 0) {
        Log::Warning("[Nav] nothing walkable is left once obstacles and the agent radius are carved out");
        return result;
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, NavMesh::Detour::kMaxQueryNodes)))
        return Failed(std::move(result), "query init");
    detour->filter.setIncludeFlags(kWalkFlag);
    detour->filter.setExcludeFlags(0);
    result.detour_ = std::move(detour);
    return result;
}

}  // namespace engine
