/*
 * Builds sprite outlines as convex counter-clockwise polygons and cuts them down to the part a
 * partly filled image shows. ShapeOutline makes the polygon, with CurveSegments choosing how
 * finely its curves are cut, and FilledPieces copies it and trims each copy with ClipToHalfPlane.
 * Every cut is by a straight line, so a convex outline gives convex pieces, which a triangle fan
 * can draw. Buffers are passed in and reused, so callers must go by the returned count, not by the
 * size of the piece vector.
 */
#include "desktop/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

glm::vec2 Rotate(const glm::vec2& v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

int CurveSegments(float radiusPixels) {
    constexpr float kError = 0.3f;  // pixels between a chord and its arc
    // At or below 0.6 pixels the formula gives 3 segments or fewer, and for tiny radii acos would
    // leave its domain. The negated test sends NaN here too.
    if (!(radiusPixels > kError * 2.0f)) return 8;
    // A chord spanning 2π/n strays r(1 - cos(π/n)) from its arc; this solves for n. A radius of
    // 100 gives 40.5, so 41, which the next line rounds up to 44.
    const float n = std::ceil(kPi / std::acos(1.0f - kError / radiusPixels));
    return std::clamp(static_cast<int>(n + 3) / 4 * 4, 8, 64);  // whole quarters, for the corners
}

void ShapeOutline(engine::SpriteShape shape, const glm::vec2& size, const glm::vec2& cornerRadius, Polygon& out,
                  float pixelsPerUnit) {
    out.clear();
    const float w = std::max(size.x, 0.0f), h = std::max(size.y, 0.0f);
    switch (shape) {
        case engine::SpriteShape::Box: out = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}}; return;
        case engine::SpriteShape::Triangle: out = {{0.0f, 0.0f}, {w, 0.0f}, {w * 0.5f, h}}; return;
        case engine::SpriteShape::Diamond: out = {{w * 0.5f, 0.0f}, {w, h * 0.5f}, {w * 0.5f, h}, {0.0f, h * 0.5f}}; return;
        case engine::SpriteShape::Circle: {
            // The longer half-axis sets the count, since a box that is not square makes this an
            // ellipse.
            const int segments = CurveSegments(std::max(w, h) * 0.5f * pixelsPerUnit);
            for (int i = 0; i < segments; ++i) {
                // Start at the bottom so a radial fill's first piece has a vertex where it starts.
                const float a = -kPi * 0.5f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
                out.push_back({w * 0.5f * (1.0f + std::cos(a)), h * 0.5f * (1.0f + std::sin(a))});
            }
            return;
        }
        case engine::SpriteShape::RoundedBox: {
            const glm::vec2 r = glm::clamp(cornerRadius, glm::vec2(0.0f), glm::vec2(w, h) * 0.5f);
            // With no radius on one axis each arc would collapse onto a line, so the plain box is
            // used.
            if (r.x <= 0.0f || r.y <= 0.0f) {
                out = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
                return;
            }
            // Corner centres counter-clockwise from the lower right, each arc a quarter turn.
            const glm::vec2 centres[4] = {{w - r.x, r.y}, {w - r.x, h - r.y}, {r.x, h - r.y}, {r.x, r.y}};
            const int perCorner = CurveSegments(std::max(r.x, r.y) * pixelsPerUnit) / 4;
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i <= perCorner; ++i) {
                    const float a =
                        -kPi * 0.5f + kPi * 0.5f * (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(perCorner));
                    out.push_back(centres[c] + glm::vec2(std::cos(a) * r.x, std::sin(a) * r.y));
                }
            return;
        }
    }
}

// Walks the edges, keeping vertices on or in front of the line and adding a point where an edge
// crosses it. `normal` need not be unit length, as its scale cancels in the ratio. `scratch` must
// be a different vector from `poly`; the two swap storage at the end.
void ClipToHalfPlane(Polygon& poly, const glm::vec2& origin, const glm::vec2& normal, Polygon& scratch) {
    scratch.clear();
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2& a = poly[i];
        const glm::vec2& b = poly[(i + 1) % n];
        const float da = glm::dot(a - origin, normal), db = glm::dot(b - origin, normal);
        if (da >= 0.0f) scratch.push_back(a);
        // The signs differ here, so the divisor cannot be zero. Distances of 3 and -1 put the
        // crossing 3/4 of the way from a to b.
        if ((da >= 0.0f) != (db >= 0.0f)) scratch.push_back(a + (b - a) * (da / (da - db)));
    }
    poly.swap(scratch);
}

// Shoelace sum: the unit square adds up to 2 and returns 1. An empty polygon returns 0.
float PolygonArea(const Polygon& poly) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2& a = poly[i];
        const glm::vec2& b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

int FilledPieces(const Polygon& outline, const glm::vec2& size, engine::FillMethod method, int origin, float amount,
                 bool clockwise, std::vector<Polygon>& pieces) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || outline.size() < 3) return 0;
    static thread_local Polygon scratch;  // kept, so a frame's fills allocate nothing
    // Grows the vector when needed but never shrinks it, so entries past the returned count may be
    // left from earlier calls. The reference is good until the next growth.
    auto piece = [&](int i) -> Polygon& {
        if (pieces.size() <= static_cast<std::size_t>(i)) pieces.resize(static_cast<std::size_t>(i) + 1);
        pieces[i] = outline;
        return pieces[i];
    };
    // A full fill stays one uncut piece, whatever the method, so no radial seams appear in it.
    if (amount >= 1.0f) {
        piece(0);
        return 1;
    }
    const float w = size.x, h = size.y;
    origin = std::clamp(origin, 0, 3);
    switch (method) {
        case engine::FillMethod::Horizontal: {
            Polygon& p = piece(0);
            // At width 200 and amount 0.25, origin 1 keeps x from 150 up; any other origin keeps x
            // up to 50.
            if (origin == 1) ClipToHalfPlane(p, {w * (1.0f - amount), 0.0f}, {1.0f, 0.0f}, scratch);
            else ClipToHalfPlane(p, {w * amount, 0.0f}, {-1.0f, 0.0f}, scratch);
            return p.size() >= 3 ? 1 : 0;
        }
        case engine::FillMethod::Vertical: {
            Polygon& p = piece(0);
            if (origin == 1) ClipToHalfPlane(p, {0.0f, h * (1.0f - amount)}, {0.0f, 1.0f}, scratch);
            else ClipToHalfPlane(p, {0.0f, h * amount}, {0.0f, -1.0f}, scratch);
            return p.size() >= 3 ? 1 : 0;
        }
        default: break;
    }

    // Radial: a centre, the direction the sweep starts in and the whole turn it spans.
    glm::vec2 centre, start;
    float span;
    if (method == engine::FillMethod::Radial360) {
        static constexpr glm::vec2 kToward[4] = {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
        centre = {w * 0.5f, h * 0.5f};
        start = kToward[origin];
        span = 2.0f * kPi;
    } else if (method == engine::FillMethod::Radial180) {
        const glm::vec2 middles[4] = {{w * 0.5f, 0.0f}, {0.0f, h * 0.5f}, {w * 0.5f, h}, {w, h * 0.5f}};
        static constexpr glm::vec2 kInward[4] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};
        centre = middles[origin];
        // The half turn is centred on the inward direction, so it starts a quarter turn to one
        // side. From the bottom edge, clockwise starts pointing left and passes through up to
        // right.
        start = Rotate(kInward[origin], clockwise ? kPi * 0.5f : -kPi * 0.5f);
        span = kPi;
    } else {
        const glm::vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, h}, {w, h}, {w, 0.0f}};
        static constexpr glm::vec2 kDiagonal[4] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}};
        centre = corners[origin];
        start = Rotate(glm::normalize(kDiagonal[origin]), clockwise ? kPi * 0.25f : -kPi * 0.25f);
        span = kPi * 0.5f;
    }
    const float sweep = span * amount;
    const float s = std::atan2(start.y, start.x);
    // A clockwise sweep is the same area read from its far end. A quarter of a full circle
    // clockwise from the bottom starts at -90 degrees and becomes -180 to -90, the lower left.
    const float from = clockwise ? s - sweep : s;  // counter-clockwise from `from` to `from + sweep`
    // Quarter turns at most, so each wedge is convex and two half-planes cut it exactly.
    const int count = std::max(1, static_cast<int>(std::ceil(sweep / (kPi * 0.5f) - 1e-4f)));
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const float a = from + sweep * static_cast<float>(i) / count;
        const float b = from + sweep * static_cast<float>(i + 1) / count;
        Polygon& p = piece(written);
        // Keeps what lies counter-clockwise of angle a, then what lies clockwise of b.
        // Neighbouring wedges compute their shared angle by the same expression, so their edges
        // match.
        ClipToHalfPlane(p, centre, {-std::sin(a), std::cos(a)}, scratch);
        ClipToHalfPlane(p, centre, {std::sin(b), -std::cos(b)}, scratch);
        // A wedge that misses the outline does not advance the count, so the next one overwrites
        // its slot.
        if (p.size() >= 3) ++written;
    }
    return written;
}

}  // namespace desktop
