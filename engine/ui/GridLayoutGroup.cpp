/*
 * Lays children out in equal cells of cellSize, without asking for their own preferred sizes. The
 * calculate methods turn the child count and the constraint into the size the grid requests, and
 * the set methods then size and place the children. The vertical calculation may read the box's
 * width, so that width has to be settled before it runs. Both coordinates are written in
 * SetLayoutVertical.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup)

void GridLayoutGroup::Declare(FieldList<GridLayoutGroup>& f) {
    f.Field("startCorner", &GridLayoutGroup::startCorner).Range(GridCorner::UpperLeft, GridCorner::LowerRight)
        .Field("startAxis", &GridLayoutGroup::startAxis).Range(GridAxis::Horizontal, GridAxis::Vertical)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint).Range(GridConstraint::Flexible, GridConstraint::FixedRowCount)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 give (7 + 2)
// / 3 = 3. A divisor of zero or less returns `a` instead of dividing.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns, preferredColumns;
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = ConstraintCount();
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, ConstraintCount());
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 7 children prefer 3 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Every column adds its width and one gap, then the surplus gap comes off: 3 columns of 100
    // with spacing 10 give 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, ConstraintCount());
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = ConstraintCount();
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->Size().x : 0.0f;
        const float step = cellSize.x + spacing.x;
        // One spacing is added because n columns have n - 1 gaps: a width of 320 without padding
        // gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a column that fits
        // exactly. A step of zero or less cannot be divided by and means no limit, and at least
        // one column is kept even in a box that is too narrow.
        const int columns =
            step <= 0.0f ? INT_MAX : std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / step)));
        minRows = columns == INT_MAX ? 1 : CeilDiv(count, columns);
    }
    const float space = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only: positions need the final height, which the vertical pass has.
    for (RectTransform* child : RectChildren()) {
        // Both anchors sit on the parent's upper-left corner, so the size delta is the child's
        // whole size and does not stretch with the parent.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const glm::vec2 size = rt->Size();

    int cellsX = 1, cellsY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellsX = ConstraintCount();
        // With no more children than columns, the single row set above stands.
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellsY = ConstraintCount();
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
        cellsX = stepX <= 0.0f ? INT_MAX
                               : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) / stepX)));
        cellsY = stepY <= 0.0f ? INT_MAX
                               : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) / stepY)));
    }

    // The corner's numeric value matters: its remainder by 2 mirrors the columns and its quotient
    // mirrors the rows, so 3 mirrors both. Reordering the enumerators would change the layout.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }

    // Measures the cells in use, not those that would fit: 2 children with 3 fixed columns, filled
    // by rows, take 2 cells and one gap, so the start offset is worked out for that smaller block.
    const glm::vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirroring counts from the last used column. With 5 children in rows of 3, child 3 falls
        // at x 0, y 1, and from a right-hand corner x becomes 3 - 1 - 0 = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
