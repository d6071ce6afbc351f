/*
 * Checks the positions and sizes that layout groups and size fitters give to rects, against
 * numbers worked out by hand. Each test builds a fresh Scene with an overlay canvas, adds rects
 * and layout components, forces a rebuild and reads the result straight after it, so component
 * fields have to be set before the rebuild. CentreIn converts a child's centre into its
 * container's space, which makes the expected numbers depend on the container's pivot: below a top
 * pivot, y is negative.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;

namespace {

// Uses the centre of the box, not the pivot, so the result does not depend on a child's own pivot.
// Coordinates count from the pivot of the space: in a 500-tall box with a top pivot, the middle
// reads y = -250.
glm::vec2 CentreIn(const RectTransform& rect, const RectTransform& space) {
    return RectUtility::LocalPointToRect(rect, rect.LocalRect().Center(), space);
}

// A 300 x 500 list hanging from its top edge, as a scroll view's content does.
struct List {
    Canvas* canvas;
    // The pivot is at the top centre, so x runs from -150 to 150 and y from 0 down to -500.
    RectTransform* content;
    std::vector<RectTransform*> rows;
};

// Makes one row per height, each 50 wide and all centred on the same spot, so they overlap until a
// layout group spreads them. The caller adds the group.
List MakeList(Scene& scene, const std::vector<float>& heights) {
    List l;
    l.canvas = uitest::MakeOverlayCanvas(scene);
    l.content = AddRect(scene, "Content", &l.canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, {300, 500}, {0, 0}});
    for (std::size_t i = 0; i < heights.size(); ++i)
        l.rows.push_back(AddRect(scene, "Row" + std::to_string(i), &l.content->transform(),
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, heights[i]}, {0, 0}}));
    return l;
}

}  // namespace

TEST(LayoutTest, VerticalLayoutRowCentres) {
    Scene scene;
    List l = MakeList(scene, {100, 60, 100});
    // Rows that do not take part: a hidden one and one that ignores layout.
    RectTransform* hidden = AddRect(scene, "Hidden", &l.content->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 70}, {0, 0}});
    hidden->gameObject().SetActive(false);
    // The offset of 7 gives the later check a value that would be lost if the group placed the
    // badge.
    RectTransform* badge = AddRect(scene, "Badge", &l.content->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {7, 7}});
    badge->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    // The hidden object was added after the rows; index 1 puts it between the first and second,
    // which matters once it is shown.
    hidden->transform().SetSiblingIndex(1);

    auto* group = l.content->gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    group->padding = {10, 30, 20, 0};
    group->spacing = 5;
    // The rows keep their own heights, and without forced expansion the unused part of the 500
    // stays below them. Width control keeps its default, which widens the 50-wide rows to 260.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*l.content);

    // Tops at 20, 125, 190 below the content's top; widths 300 - 10 - 30, from x = -140.
    const glm::vec2 expected[] = {{-10, -70}, {-10, -155}, {-10, -240}};
    for (std::size_t i = 0; i < l.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec2 c = CentreIn(*l.rows[i], *l.content);
        EXPECT_NEAR(c.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(c.y, expected[i].y, 1e-3f);
        EXPECT_NEAR(l.rows[i]->Size().x, 260.0f, 1e-3f);
        // The Transform is written too: world positions are the screen's (content top at 640).
        EXPECT_NEAR(l.rows[i]->transform().Position().y, 640.0f + expected[i].y, 1e-3f);
    }
    EXPECT_NEAR(badge->AnchoredPosition().x, 7.0f, 1e-4f);

    // Sized to its rows, the content keeps its top and the rows keep their places.
    auto* fitter = l.content->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*l.content);
    // The pivot is on the top edge, so shrinking from 500 to 290 moves only the bottom and row 2
    // stays centred at -240.
    EXPECT_NEAR(l.content->Size().y, 20.0f + 100 + 5 + 60 + 5 + 100, 1e-3f);
    EXPECT_NEAR(CentreIn(*l.rows[2], *l.content).y, -240.0f, 1e-3f);

    // Showing the hidden row is picked up by the frame's canvas update.
    hidden->gameObject().SetActive(true);
    scene.Tick(1.0f / 64);
    // The shown row adds its 70 and one more gap of 5, so 290 becomes 365. It starts at 125, where
    // the second row used to be.
    EXPECT_NEAR(l.content->Size().y, 20.0f + 100 + 5 + 70 + 5 + 60 + 5 + 100, 1e-3f);
    EXPECT_NEAR(CentreIn(*hidden, *l.content).y, -(125.0f + 35.0f), 1e-3f);
}

TEST(LayoutTest, ChildAlignmentPlacesTheBlockOfRows) {
    struct Case {
        TextAnchor alignment;
        float firstTop;  // below the content's top
        float x;         // centre of a 50-wide row in the 300-wide content
    };
    // Rows 100 and 60 tall, 5 apart: 165 of 500.
    const Case cases[] = {{TextAnchor::UpperLeft, 0.0f, -125.0f},
                          {TextAnchor::MiddleCenter, 167.5f, 0.0f},
                          {TextAnchor::LowerRight, 335.0f, 125.0f}};
    // The block leaves 500 - 165 = 335 free: none of it goes above the rows for upper, half
    // (167.5) for middle and all for lower. A 50-wide row at the left edge has its centre at -150
    // + 25 = -125.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Scene scene;
        List l = MakeList(scene, {100, 60});
        auto* group = l.content->gameObject().AddComponent<VerticalLayoutGroup>();
        group->spacing = 5;
        group->childAlignment = c.alignment;
        group->childControlHeight = group->childControlWidth = false;
        group->childForceExpandHeight = group->childForceExpandWidth = false;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*l.content);
        EXPECT_NEAR(CentreIn(*l.rows[0], *l.content).y, -(c.firstTop + 50.0f), 1e-3f);
        // Row 1 starts 105 below the first top and half its height is 30, hence 135.
        EXPECT_NEAR(CentreIn(*l.rows[1], *l.content).y, -(c.firstTop + 135.0f), 1e-3f);
        EXPECT_NEAR(CentreIn(*l.rows[0], *l.content).x, c.x, 1e-3f);
    }
}

TEST(LayoutTest, ControlledHeightsShareTheRoomByFlexibleSize) {
    Scene scene;
    // With heights of zero, the sizes checked below can only come from the layout.
    List l = MakeList(scene, {0, 0});
    auto* e0 = l.rows[0]->gameObject().AddComponent<LayoutElement>();
    e0->preferredHeight = 100;
    auto* e1 = l.rows[1]->gameObject().AddComponent<LayoutElement>();
    e1->preferredHeight = 50;
    // Only row 1 is flexible, so it takes all the room beyond the preferred sizes: 500 - (100 + 10
    // + 50) = 340, which on top of its 50 makes 390.
    e1->flexibleHeight = 1;
    auto* group = l.content->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandHeight = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*l.content);
    EXPECT_NEAR(l.rows[0]->Size().y, 100.0f, 1e-3f);
    EXPECT_NEAR(l.rows[1]->Size().y, 500.0f - 100 - 10, 1e-3f);
    EXPECT_NEAR(CentreIn(*l.rows[1], *l.content).y, -(110.0f + 195.0f), 1e-3f);
    // Width is controlled and force-expanded: each row spans the content.
    EXPECT_NEAR(l.rows[0]->Size().x, 300.0f, 1e-3f);
}

TEST(LayoutTest, HorizontalLayoutSplitsTheWidthAmongExpandingChildren) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    // The pivot is the lower-left corner, so x runs from 0 to 300 in the bar's space.
    RectTransform* bar = AddRect(scene, "Bar", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80}, {0, 0}});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(AddRect(scene, "Cell" + std::to_string(i), &bar->transform()));
    auto* group = bar->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
    // Two gaps of 10 leave 280 for three equal cells of about 93.33, with centres near 46.67, 150
    // and 253.33.
    const float w = (300.0f - 20.0f) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cells[i]->Size().x, w, 1e-3f);
        EXPECT_NEAR(cells[i]->Size().y, 80.0f, 1e-3f);
        EXPECT_NEAR(CentreIn(*cells[i], *bar).x, i * (w + 10.0f) + w / 2.0f, 1e-3f);
    }
}

TEST(LayoutTest, GridFillsRowsOfFixedColumnCount) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    // With a top-left pivot, the fitter can change the height without moving the first row.
    RectTransform* grid = AddRect(scene, "Grid", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {300, 300}, {0, 0}});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(AddRect(scene, "Cell" + std::to_string(i), &grid->transform()));
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 10};
    group->padding = {5, 0, 5, 0};
    group->constraint = GridConstraint::FixedColumnCount;
    group->constraintCount = 2;
    auto* fitter = grid->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);

    struct Cell {
        int index;
        glm::vec2 centre;
    };
    // Centres step by cell plus gap, 110 across and 60 down. Cell 0 is at 5 + 50 = 55 across and 5
    // + 25 = 30 down; cell 4 opens the third row, 30 + 2 * 60 = 150 down.
    for (const Cell& c : {Cell{0, {55, -30}}, Cell{1, {165, -30}}, Cell{2, {55, -90}}, Cell{4, {55, -150}}}) {
        SCOPED_TRACE(c.index);
        const glm::vec2 got = CentreIn(*cells[c.index], *grid);
        EXPECT_NEAR(got.x, c.centre.x, 1e-3f);
        EXPECT_NEAR(got.y, c.centre.y, 1e-3f);
        EXPECT_NEAR(cells[c.index]->Size().x, 100.0f, 1e-3f);
    }
    // Each row counts 60 with its gap, but no gap follows the last, so 10 comes off: 175 in place
    // of 300.
    EXPECT_NEAR(grid->Size().y, 5.0f + 3 * 60.0f - 10.0f, 1e-3f);
}

TEST(LayoutTest, ASizeFitterOnALabelTakesTheTextsPreferredSize) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* label = AddRect(scene, "Label", &canvas->transform());
    auto* text = label->gameObject().AddComponent<Text>();
    text->fontSize = 20;
    // Counting the tags would make 24 characters and a width of 240; the five letters of Hello
    // give 5 * 10 = 50.
    text->text = "<color=red>Hello</color>";
    auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label);
    // The built-in metrics: half an em per Latin letter, tags not drawn; one line of 1.15 em.
    EXPECT_NEAR(label->Size().x, 50.0f, 1e-3f);
    EXPECT_NEAR(label->Size().y, 23.0f, 1e-3f);

    // Three Hangul syllables measure 20 each, a full em and twice a Latin letter. The rebuild must
    // also drop the width found for the former text.
    text->text = "햄버거";
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label);
    EXPECT_NEAR(label->Size().x, 60.0f, 1e-3f);
}
