/*
 * Loads user interfaces from JSON text and checks that the resulting objects are laid out,
 * connected and clickable as the data says. Each test sets the screen size, loads a scene, stops
 * if loading failed and ticks once so that layout has run before any rectangle is read. The first
 * covers a shop list from templates through to button actions, the second the sizes of stretched
 * children in a grid, and the third the placing of world-space labels. Objects are looked up by
 * their path from the scene's top.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiInputSystem.h"

using namespace engine;

namespace {

// Records the index of each action it receives, in order. It has to be registered twice: as a
// component, so that the data can create it by its type name, and with its Pick action, so that a
// button's onClick entry can name the operation.
class MenuPanel : public Component {
    ENGINE_COMPONENT(MenuPanel, Component)
public:
    // Keeps the order and any repeats, so a click that is routed twice or out of turn shows up.
    std::vector<int> picked;
    void Pick(int index) { picked.push_back(index); }
};
ENGINE_REGISTER_COMPONENT(MenuPanel)
[[maybe_unused]] const bool kRegistered = UiActions::Register<MenuPanel>("Pick", &MenuPanel::Pick);

// A shop list built only from data: rows from a template, each row's button bound by the
// scene to the panel with its own index.
constexpr const char* kScene = R"({
  "assets": [
    {"type": "Sprite", "name": "coin", "shape": 2, "size": [32, 32]},
    {"type": "RenderTexture", "name": "burgerRt", "width": 128, "height": 128}
  ],
  "templates": [{"object": {
    "name": "Row",
    "components": [
      {"type": "RectTransform", "sizeDelta": [0, 100]},
      {"type": "Image", "sprite": "coin", "color": "#ffcc00"},
      {"type": "Button", "onClick": [{"target": "/UI/Panel#MenuPanel", "operation": "Pick", "argument": 0}]}
    ],
    "children": [{"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Text", "text": "Speed <color=green>30%+", "fontSize": 28, "alignment": 4, "raycastTarget": false}
    ]}]
  }}],
  "objects": [
    {"name": "UI", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "scaleMode": 1, "referenceResolution": [720, 1280], "matchWidthOrHeight": 1},
      {"type": "MenuPanel"}
    ], "children": [
      {"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "MenuPanel"},
        {"type": "CanvasGroup", "alpha": 1}
      ], "children": [
        {"name": "Scroll", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 300]},
          {"type": "Image", "color": [1, 1, 1, 0.2]},
          {"type": "ScrollRect", "content": "./Panel/Scroll/Content", "horizontal": false, "movementType": 2, "inertia": false}
        ], "children": [
          {"name": "Content", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
            {"type": "VerticalLayoutGroup", "spacing": 10, "childControlHeight": false, "childForceExpandHeight": false,
             "padding": {"left": 0, "right": 0, "top": 5, "bottom": 5}},
            {"type": "ContentSizeFitter", "verticalFit": 2}
          ], "children": [
            {"instance": "Row", "name": "Row0"},
            {"instance": "Row", "name": "Row1", "overrides": {".": {"components": {"Button": {"onClick": [
              {"target": "/UI/Panel#MenuPanel", "operation": "Pick", "argument": 1}]}}}}},
            {"instance": "Row", "name": "Row2", "overrides": {".": {"components": {"Button": {"onClick": [
              {"target": "/UI/Panel", "operation": "Pick", "argument": 2}]}}}}}
          ]}
        ]},
        {"name": "Preview", "components": [
          {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [128, 128],
           "anchoredPosition": [-10, -10]},
          {"type": "RawImage", "renderTexture": "burgerRt"}
        ]}
      ]}
    ]}
  ]
})";

}  // namespace

// Follows one scene from data to clicks. The three rows come from one template: Row0 keeps the
// template's onClick entry, while Row1 and Row2 override it with their own index. Row2 also names
// its target by object alone, without the component, and must still reach the same panel.
TEST(UiSceneDataTest, AUiBuiltFromSceneDataLaysOutAndRoutesClicks) {
    Scene scene;
    // With the height matched against a reference of 1280, one canvas unit covers 1920 / 1280 =
    // 1.5 pixels. The sizes checked below are in canvas units, while the clicks are in screen
    // pixels.
    GetScreen(scene) = {1080, 1920};
    SceneLoader loader(scene);
    const SceneLoadResult result = loader.LoadString(kScene, "shop.json");
    // The lookups that follow use their results directly, so a failed load has to end the test
    // here with the loader's message.
    ASSERT_TRUE(result.ok) << result.message;
    scene.Tick(1.0f / 64);

    // The data gives the content a height of 0, so the height checked below can come only from the
    // layout group and the fitter.
    auto* content = scene.Find("UI/Panel/Scroll/Content")->GetComponent<RectTransform>();
    ASSERT_NE(content, nullptr);
    // Three rows of 100, 10 apart, 5 of padding at each end.
    EXPECT_NEAR(content->Size().y, 5.0f + 3 * 100.0f + 2 * 10.0f + 5.0f, 1e-3f);
    auto* row1 = scene.Find("UI/Panel/Scroll/Content/Row1")->GetComponent<RectTransform>();
    // The content's pivot is on its top edge, so points below it have negative y: 5 of padding,
    // one row and its gap at 110, and half a row at 50 give -165.
    EXPECT_NEAR(RectUtility::LocalPointToRect(*row1, row1->LocalRect().Center(), *content).y, -(5.0f + 110.0f + 50.0f), 1e-3f);

    auto* label = scene.Find("UI/Panel/Scroll/Content/Row0/Label")->GetComponent<Text>();
    // The data names the alignment by number and leaves the colour tag open; the label must show
    // the text without the tag.
    EXPECT_EQ(label->DisplayText(), "Speed 30%+");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    auto* preview = scene.Find("UI/Panel/Preview")->GetComponent<RawImage>();
    ASSERT_NE(preview->renderTexture, nullptr);
    EXPECT_EQ(preview->renderTexture->width, 128);
    // The sprite is given by name in the template, so each row made from it has to find the asset
    // in the same file.
    EXPECT_NE(scene.Find("UI/Panel/Scroll/Content/Row0")->GetComponent<Image>()->sprite, nullptr);

    // Tap the centre of each row on screen: each passes its own index to the panel.
    auto& input = scene.System<UiInputSystem>();
    // The rows are tapped out of their sibling order, so the recorded list shows that each click
    // found its own row and that clicks queued together are handled in the order they were pushed.
    for (const char* name : {"Row2", "Row0", "Row1"}) {
        auto* row = scene.Find(std::string("UI/Panel/Scroll/Content/") + name)->GetComponent<RectTransform>();
        // The third row's centre lies 5 + 220 + 50 = 275 below the content's top, inside the 300
        // of the scroll view, so no scrolling is needed to reach it.
        input.PushClick(RectUtility::ScreenPointOf(*row, row->LocalRect().Center()));
    }
    scene.Tick(1.0f / 64);
    auto* panel = scene.Find("UI/Panel")->GetComponent<MenuPanel>();
    EXPECT_EQ(panel->picked, (std::vector<int>{2, 0, 1}));
    // The root object carries a panel of the same type, so this shows that an action goes to the
    // object at the target path and not to the first matching component above the button.
    EXPECT_TRUE(scene.Find("UI")->GetComponent<MenuPanel>()->picked.empty());
}

namespace {

// A grid of cells from a template: each cell has a stretched overlay the data gives no
// size, an inset icon and a corner badge. The grid fills its masked view.
constexpr const char* kGridScene = R"({
  "templates": [{"object": {
    "name": "Cell",
    "components": [{"type": "RectTransform", "sizeDelta": [150, 150]}, {"type": "Image"}],
    "children": [
      {"name": "Icon", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -30]}, {"type": "Image"}]},
      {"name": "Lock", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image"}]},
      {"name": "Badge", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1]}, {"type": "Image"}]},
      {"name": "Strip", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0]}, {"type": "Image"}]}
    ]
  }}],
  "objects": [
    {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [660, 700]}], "children": [
        {"name": "View", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
          {"type": "RectMask2D"}
        ], "children": [
          {"name": "Content", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 320]},
            {"type": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [12, 12], "constraint": 1, "constraintCount": 3}
          ], "children": [
            {"instance": "Cell", "name": "C0"}, {"instance": "Cell", "name": "C1"}, {"instance": "Cell", "name": "C2"},
            {"instance": "Cell", "name": "C3"}
          ]}
        ]}
      ]}
    ]}
  ]
})";

// The grid scene's canvas sets no scaling, so the screen bounds can be compared directly with the
// sizes in its data. The path must name an existing object with a RectTransform.
Rect CanvasRectOf(Scene& scene, const std::string& path) {
    return RectUtility::ScreenBounds(*scene.Find(path)->GetComponent<RectTransform>());
}

// Rectangles that only touch do not overlap, and the small margin keeps rounding from saying
// otherwise: spans 0 to 150 and 150 to 300 fail the test because 150 is not below 149.999.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 1e-3f && b.x < a.x + a.width - 1e-3f && a.y < b.y + b.height - 1e-3f &&
           b.y < a.y + a.height - 1e-3f;
}

}  // namespace

// A stretched axis the data gives no size fills its anchors' span; an axis whose anchors
// meet keeps the default length of 100. Before, both took 100, so every such overlay
// stood 100 units larger than its cell and overlapped its neighbours.
TEST(UiSceneDataTest, StretchedChildrenWithoutASizeFillTheirParent) {
    // The cell's four children cover the cases: Lock is stretched on both axes with no size, Icon
    // is stretched with a size, Badge has anchors that meet on both axes, and Strip mixes the two.
    Scene scene;
    GetScreen(scene) = {720, 1280};
    SceneLoader loader(scene);
    const SceneLoadResult result = loader.LoadString(kGridScene, "grid.json");
    ASSERT_TRUE(result.ok) << result.message;
    scene.Tick(1.0f / 64);

    // The window is 660 by 700 and the view is stretched over it with a size delta of -40, which
    // leaves 620 by 660.
    const Rect view = CanvasRectOf(scene, "UI/Window/View");
    EXPECT_NEAR(view.width, 620.0f, 1e-3f);
    EXPECT_NEAR(view.height, 660.0f, 1e-3f);
    for (const char* cell : {"C0", "C1", "C2", "C3"}) {
        SCOPED_TRACE(cell);
        const std::string base = std::string("UI/Window/View/Content/") + cell;
        // The cell's own measured rectangle is the base for the expected values, so the children
        // are checked wherever the grid puts the cell.
        const Rect box = CanvasRectOf(scene, base);
        // Icon's size delta of -30 takes 15 off each side of 150 and leaves 120. Badge takes the
        // default 100 on both axes, and its pivot in the top right corner makes it grow inwards.
        // Strip fills the width but takes the default 100 in height, measured up from the bottom
        // edge.
        const struct {
            const char* child;
            Rect expected;
        } cases[] = {
            {"Lock", box},
            {"Icon", {box.x + 15.0f, box.y + 15.0f, 120.0f, 120.0f}},
            {"Badge", {box.x + box.width - 100.0f, box.y + box.height - 100.0f, 100.0f, 100.0f}},
            {"Strip", {box.x, box.y, box.width, 100.0f}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.child);
            const Rect got = CanvasRectOf(scene, base + "/" + c.child);
            EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
            EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
            EXPECT_NEAR(got.width, c.expected.width, 1e-3f);
            EXPECT_NEAR(got.height, c.expected.height, 1e-3f);
        }
        // Inside the view, and no lock reaches over another cell.
        EXPECT_GE(box.x, view.x - 1e-3f);
        EXPECT_LE(box.x + box.width, view.x + view.width + 1e-3f);
        for (const char* other : {"C0", "C1", "C2", "C3"}) {
            // A lock covers its own cell completely, so only the other cells are compared.
            if (std::string(other) == cell) continue;
            // The cells stand 12 apart. A lock 100 too large would reach 50 past each side of its
            // cell and so into its neighbour, which this check would catch.
            EXPECT_FALSE(Overlap(CanvasRectOf(scene, base + "/Lock"), CanvasRectOf(scene, std::string("UI/Window/View/Content/") + other)))
                << other;
        }
    }
}

// A world-space label hangs under a plain object at the "position" the data gives it;
// its RectTransform must not move it to the parent's origin. An anchored position the
// data gives places it instead, and a clone stays where its original was.
TEST(UiSceneDataTest, AWorldLabelStaysWhereTheDataPlacesIt) {
    // Spot has no RectTransform, so its children have no parent rectangle to be anchored to. Label
    // gives only a position and Placed gives both a position and an anchored position, which shows
    // which of the two decides in each case.
    Scene scene;
    GetScreen(scene) = {720, 1280};
    const SceneLoadResult result = SceneLoader(scene).LoadString(R"({"objects": [
      {"name": "Spot", "position": [4, 0, -10], "children": [
        {"name": "Label", "position": [0, 1.8, 0.5], "scale": [0.01, 0.01, 0.01], "components": [
          {"type": "RectTransform", "sizeDelta": [220, 80]}, {"type": "Canvas", "renderMode": 2}]},
        {"name": "Placed", "position": [0, 1.8, 0], "components": [
          {"type": "RectTransform", "anchoredPosition": [2, 3]}, {"type": "Canvas", "renderMode": 2}]}
      ]}]})",
                                                                 "labels.json");
    ASSERT_TRUE(result.ok) << result.message;
    scene.Tick(1.0f / 64);
    GameObject* label = scene.Find("Spot/Label");
    // The world position is the sum of the parent's and the label's own: (4, 0, -10) + (0, 1.8,
    // 0.5) = (4, 1.8, -9.5). The label's scale of 0.01 shrinks what is below it but does not move
    // it.
    const glm::vec3 at = label->transform().Position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.8f, 1e-4f);
    EXPECT_NEAR(at.z, -9.5f, 1e-4f);
    // The anchored position (2, 3) replaces the x and y of the given position, so the 1.8 must not
    // show up here, neither alone nor added to the 3.
    const glm::vec3 placed = scene.Find("Spot/Placed")->transform().LocalPosition();
    EXPECT_NEAR(placed.x, 2.0f, 1e-4f);
    EXPECT_NEAR(placed.y, 3.0f, 1e-4f);

    // The copy goes under the same parent, so its local position can be compared with the
    // original's. The tick after it matters, since a later update of the rectangle could still
    // pull the copy to the parent's origin.
    GameObject* copy = scene.Instantiate(*label, &scene.Find("Spot")->transform());
    scene.Tick(1.0f / 64);
    EXPECT_NEAR(copy->transform().LocalPosition().y, 1.8f, 1e-4f);
}
