/*
 * Answers nearest-point and path queries on a Detour mesh. Both kinds start in FindNearest, which
 * turns a world point into a polygon reference and a point on that polygon. FindPath then gets a
 * corridor of polygons between two such references and pulls it into straight corners. The
 * corridor and corner buffers live in the Detour object and are overwritten by each search.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>
#include <limits>

#include <DetourCommon.h>

#include "engine/nav/NavMeshDetour.h"

namespace engine {
namespace {

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Detour's own nearest-polygon search is a box test that also prefers polygons
// straight below the point; we want the nearest point by true 3D distance.
class NearestPointQuery final : public dtPolyQuery {
public:
    // Both arguments are kept by reference or pointer, so they must outlive the query object.
    NearestPointQuery(const dtNavMeshQuery& query, const float* point) : query_(query), point_(point) {}

    // Detour may deliver the polygons in several batches, so the best result lives in members and
    // carries over between calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool overPoly = false;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], point_, closest, &overPoly))) continue;
            const float d = dtVdistSqr(closest, point_);
            if (d < bestDistanceSq) {
                bestDistanceSq = d;
                bestRef = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }

    dtPolyRef bestRef = 0;
    float bestPoint[3] = {0.0f, 0.0f, 0.0f};
    float bestDistanceSq = std::numeric_limits<float>::max();

private:
    const dtNavMeshQuery& query_;
    const float* point_;
};

// A ref of 0 means nothing was found, and point is then meaningless.
struct Nearest {
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};
};

Nearest FindNearest(const NavMesh::Detour* detour, glm::vec3 point, float radius) {
    // Writing the radius test as a negation also rejects NaN, which a plain `radius < 0` would let
    // through.
    if (!detour || !detour->query || !IsFinite(point) || !(radius >= 0.0f) || !std::isfinite(radius))
        return {};
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {radius, radius, radius};
    NearestPointQuery nearest(*detour->query, center);
    detour->query->queryPolygons(center, extents, &detour->filter, &nearest);
    // The search box reaches further than the radius at its corners: with radius 1, a point offset
    // by (0.9, 0.9, 0) is inside the box but 1.27 away, so it is dropped here.
    if (!nearest.bestRef || nearest.bestDistanceSq > radius * radius) return {};
    return {nearest.bestRef, glm::vec3(nearest.bestPoint[0], nearest.bestPoint[1], nearest.bestPoint[2])};
}

}  // namespace

// These are defaulted here, where Detour is a complete type, because unique_ptr needs that to
// destroy it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

bool NavMesh::IsEmpty() const { return !detour_ || !detour_->query; }

int NavMesh::PolygonCount() const { return detour_ ? detour_->polygonCount : 0; }

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float radius) const {
    const Nearest nearest = FindNearest(detour_.get(), point, radius);
    if (!nearest.ref) return std::nullopt;
    return nearest.point;
}

bool NavMesh::IsOnMesh(glm::vec3 point) const {
    return FindNearest(detour_.get(), point, settings_.onMeshTolerance).ref != 0;
}

NavPath NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
    NavPath path;
    path.status = FindPath(from, to, path.corners);
    return path;
}

NavPathStatus NavMesh::FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const {
    // Cleared first and filled last, so a None result leaves the caller's buffer empty.
    corners.clear();
    const Nearest start = FindNearest(detour_.get(), from, settings_.destinationSearchRadius);
    const Nearest end = FindNearest(detour_.get(), to, settings_.destinationSearchRadius);
    if (!start.ref || !end.ref) return NavPathStatus::None;

    // A nonzero start.ref proves detour_ is set. The const method can still write to the buffers
    // behind the pointer.
    Detour& d = *detour_;
    const float startPos[3] = {start.point.x, start.point.y, start.point.z};
    float endPos[3] = {end.point.x, end.point.y, end.point.z};
    int polyCount = 0;
    const dtStatus status = d.query->findPath(start.ref, end.ref, startPos, endPos, &d.filter,
                                              d.pathPolys.data(), &polyCount, Detour::kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return NavPathStatus::None;

    // A path cut short (unreachable end, or a corridor longer than the buffer) ends at
    // the point of its last polygon nearest to the destination.
    const dtPolyRef last = d.pathPolys[polyCount - 1];
    const bool partial = last != end.ref;
    if (partial) {
        float closest[3];
        bool overPoly = false;
        if (dtStatusFailed(d.query->closestPointOnPoly(last, endPos, closest, &overPoly)))
            return NavPathStatus::None;
        // The end must lie on the corridor's last polygon before the corners are computed,
        // otherwise they would aim at a point the corridor does not reach.
        dtVcopy(endPos, closest);
    }

    int cornerCount = 0;
    if (dtStatusFailed(d.query->findStraightPath(startPos, endPos, d.pathPolys.data(), polyCount,
                                                 d.straightPath.data(), nullptr, nullptr, &cornerCount,
                                                 Detour::kMaxPathPolys)) ||
        cornerCount == 0)
        return NavPathStatus::None;

    corners.reserve(static_cast<size_t>(cornerCount));
    // straightPath packs x, y, z per corner, so corner 2 starts at index 6.
    for (int i = 0; i < cornerCount; ++i)
        corners.emplace_back(d.straightPath[3 * i], d.straightPath[3 * i + 1], d.straightPath[3 * i + 2]);
    return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

}  // namespace engine
