#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places its children in cells of cellSize, `spacing` apart, filling rows (or columns,
// with startAxis Vertical) from startCorner. Flexible fits as many columns as the width
// allows; the fixed constraints set the column or row count. The block of cells is
// aligned in the box by childAlignment. Every child takes the cell's size.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    static void Declare(FieldList<GridLayoutGroup>& f);

    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace engine
