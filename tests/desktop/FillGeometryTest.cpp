/*
 * Checks the polygons that fill a sprite's shape: outlines, the number of segments in a curve, and
 * the pieces left when a fill shows part of the shape. ShapeOutline makes an outline, FilledPieces
 * cuts it into polygons and returns how many count, and the helpers here measure those pieces by
 * area and by sample points. Counter-clockwise winding is the rule throughout, with y pointing up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "desktop/ui/FillGeometry.h"

using namespace desktop;
using engine::FillMethod;
using engine::SpriteShape;

namespace {

// Sums the first n pieces and ignores the rest of the vector, so n must be the count FilledPieces
// returned. Overlapping pieces count twice and a backwards one subtracts, so both show up as a
// wrong total.
float Covered(const std::vector<Polygon>& pieces, int n) {
    float a = 0.0f;
    for (int i = 0; i < n; ++i) a += PolygonArea(pieces[i]);
    return a;
}

// A point is inside a piece when it lies left of, or on, all its edges. For the edge (0,0) to
// (100,0) and the point (50,10) the cross product is 100 * 10 = 1000, so it passes. This holds for
// convex, counter-clockwise pieces.
bool Inside(const std::vector<Polygon>& pieces, int n, glm::vec2 p) {
    for (int i = 0; i < n; ++i) {
        const Polygon& poly = pieces[i];
        bool in = true;
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const glm::vec2 a = poly[k], b = poly[(k + 1) % poly.size()];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) in = false;
        }
        if (in) return true;
    }
    return false;
}

TEST(FillGeometry, OutlinesAreCounterClockwiseWithTheirArea) {
    // Not square, so the circle has to stretch to an ellipse of half-axes 100 and 50, area about
    // 15708; a round circle fitted to the height would have half of that.
    const glm::vec2 size{200.0f, 100.0f};
    const float pi = std::numbers::pi_v<float>;
    const struct {
        const char* name;
        SpriteShape shape;
        float area;
        float tolerance;
    } cases[] = {
        {"box", SpriteShape::Box, 20000.0f, 0.01f},
        {"triangle", SpriteShape::Triangle, 10000.0f, 0.01f},
        {"diamond", SpriteShape::Diamond, 10000.0f, 0.01f},
        // Curves are cut to stay within a third of a pixel: at most that much area per unit of outline.
        {"circle", SpriteShape::Circle, pi * 100.0f * 50.0f, 0.3f * 2.0f * pi * 100.0f},
        {"rounded box", SpriteShape::RoundedBox, 20000.0f - (4.0f - pi) * 100.0f, 0.3f * 2.0f * pi * 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon outline;
        // Radius 10 takes (4 - pi) * 100, about 86, off the box's corners. That is well over the
        // tolerance of about 19, so square corners would fail.
        ShapeOutline(c.shape, size, {10.0f, 10.0f}, outline);
        EXPECT_NEAR(PolygonArea(outline), c.area, c.tolerance);
    }
}

TEST(FillGeometry, CurvesAreCutByTheirSizeOnScreen) {
    int last = 0;
    for (float r : {0.0f, 1.0f, 4.0f, 10.0f, 30.0f, 100.0f, 400.0f, 5000.0f}) {
        SCOPED_TRACE(r);
        const int n = CurveSegments(r);
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 64);
        EXPECT_EQ(n % 4, 0) << "rounded corners take a quarter each";
        // The radii are listed in rising order, so this says a larger curve never gets fewer
        // segments.
        EXPECT_GE(n, last);
        last = n;
        // At the cap of 64 the error may grow: a radius of 5000 is then about 6 pixels off.
        if (n < 64) {
            // The widest gap between a chord and its arc. At radius 10, 12 segments would leave
            // 0.34 and 16 leave 0.19.
            EXPECT_LE(r * (1.0f - std::cos(std::numbers::pi_v<float> / n)), 0.3f);
        }
    }
    // The same circle on a larger screen gets more segments.
    Polygon small, large;
    ShapeOutline(SpriteShape::Circle, {40.0f, 40.0f}, {}, small, 1.0f);
    ShapeOutline(SpriteShape::Circle, {40.0f, 40.0f}, {}, large, 4.0f);
    EXPECT_GT(large.size(), small.size());
}

TEST(FillGeometry, FillsCoverTheirShareFromTheirOrigin) {
    const glm::vec2 size{100.0f, 100.0f};
    Polygon box;
    ShapeOutline(SpriteShape::Box, size, {}, box);
    const struct {
        const char* name;
        FillMethod method;
        // What the number means depends on the method: 0 is the left edge for Horizontal, but the
        // bottom for Vertical and Radial360, and the lower left corner for Radial90.
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 shown, hidden;  // a point inside the fill, and one outside it
    } cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, {10, 50}, {50, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, {90, 50}, {50, 50}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.3f, {50, 10}, {50, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.3f, {50, 90}, {50, 50}},
        {"radial 360 from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, {80, 80}, {20, 80}},
        {"radial 360 from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.25f, {20, 80}, {80, 80}},
        {"radial 360 from the bottom, three quarters", FillMethod::Radial360, 0, true, 0.75f, {20, 80}, {80, 20}},
        {"radial 180 about the bottom edge, clockwise", FillMethod::Radial180, 0, true, 0.5f, {20, 40}, {80, 40}},
        {"radial 90 about the lower left corner, clockwise", FillMethod::Radial90, 0, true, 0.5f, {20, 80}, {80, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Polygon> pieces;
        const int n = FilledPieces(box, size, c.method, c.origin, c.amount, c.clockwise, pieces);
        ASSERT_GT(n, 0);
        // A radial fill goes by angle, and on a square the angle's share equals the area's at the
        // multiples of 45 degrees used here. A tenth of a turn from the top would cover about 908,
        // not 1000.
        EXPECT_NEAR(Covered(pieces, n), 10000.0f * c.amount, 1.0f);
        EXPECT_TRUE(Inside(pieces, n, c.shown));
        EXPECT_FALSE(Inside(pieces, n, c.hidden));
        // Checked piece by piece, since a small backwards piece could hide within the total's
        // tolerance.
        for (int i = 0; i < n; ++i) EXPECT_GT(PolygonArea(pieces[i]), 0.0f) << "piece " << i << " wound backwards";
    }
}

TEST(FillGeometry, EmptyAndFullFills) {
    const glm::vec2 size{64.0f, 64.0f};
    Polygon circle;
    ShapeOutline(SpriteShape::Circle, size, {}, circle);
    std::vector<Polygon> pieces;
    // Zero and less than zero both give no pieces, whatever the vector holds.
    EXPECT_EQ(FilledPieces(circle, size, FillMethod::Radial360, 0, 0.0f, true, pieces), 0);
    EXPECT_EQ(FilledPieces(circle, size, FillMethod::Radial360, 0, -1.0f, true, pieces), 0);
    ASSERT_EQ(FilledPieces(circle, size, FillMethod::Radial360, 0, 1.0f, true, pieces), 1);
    EXPECT_NEAR(PolygonArea(pieces[0]), PolygonArea(circle), 1e-3f);
    // More than full reads as full; a radial fill of a circle covers its share of the disc.
    ASSERT_EQ(FilledPieces(circle, size, FillMethod::Radial360, 0, 7.0f, true, pieces), 1);
    // 0.6 of a turn is 216 degrees, more than one convex piece can span about the centre, so the
    // area is summed over several. The outline is a polygon, not a true disc, hence the one
    // percent.
    const int n = FilledPieces(circle, size, FillMethod::Radial360, 3, 0.6f, false, pieces);
    EXPECT_NEAR(Covered(pieces, n), PolygonArea(circle) * 0.6f, PolygonArea(circle) * 0.01f);
}

}  // namespace
