#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace desktop {

// A convex polygon, counter-clockwise with y up, in a box's own coordinates (0, 0 is
// its lower-left corner).
using Polygon = std::vector<glm::vec2>;

// The outline of an icon sprite's shape filling a box of `size`. `cornerRadius` is the
// rounded box's corner in box units, per axis (clamped to half the box). Curves are
// cut finely enough to stay within a third of a pixel of the true curve at
// `pixelsPerUnit`, and no finer.
void ShapeOutline(engine::SpriteShape shape, const glm::vec2& size, const glm::vec2& cornerRadius, Polygon& out,
                  float pixelsPerUnit = 1.0f);

// Segments a full turn of a curve of `radiusPixels` needs (at least 8, at most 64).
int CurveSegments(float radiusPixels);

// Keeps the part of a convex polygon on the side of the line through `origin` that
// `normal` points to.
void ClipToHalfPlane(Polygon& poly, const glm::vec2& origin, const glm::vec2& normal, Polygon& scratch);

// What a Filled image shows of `outline` (a convex shape in a box of `size`): convex
// pieces that together cover `amount` (0..1) of it, by the image's fill method and
// origin. Horizontal and vertical fills cut the box; radial ones sweep from the origin
// (0 bottom, 1 left, 2 top, 3 right: the edge a full-circle sweep starts toward, the
// edge whose middle a half-circle turns about, the corner a quarter turns about, read
// counter-clockwise from that edge's start) clockwise or counter-clockwise.
// Returns the number of pieces written to the front of `pieces`.
int FilledPieces(const Polygon& outline, const glm::vec2& size, engine::FillMethod method, int origin, float amount,
                 bool clockwise, std::vector<Polygon>& pieces);

// Area of a polygon (positive when counter-clockwise).
float PolygonArea(const Polygon& poly);

}  // namespace desktop
