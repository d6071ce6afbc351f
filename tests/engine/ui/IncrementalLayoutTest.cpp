// The canvas update skips layout passes that would change nothing. These tests hold that
// skipping to the results of laying out every canvas in every update: the same scene is
// built twice, once with the skipping off, changed the same way, and every box compared.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AssetDb.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;

namespace {

// A power of two, so frame times add up without rounding and both screens in a comparison see
// identical times.
constexpr float kFrame = 1.0f / 64;

// A shop-like screen: a list sized to its rows (each row a label, an icon and a price),
// a grid of cells, a free label, and a hidden panel with a list of its own.
struct ShopScreen {
    // Declared first, so it is built before and destroyed after the members below. Those are plain
    // pointers into it, and they dangle once their object is destroyed, as rows[0] does in the
    // "row destroyed" case.
    Scene scene;
    Canvas* canvas = nullptr;
    RectTransform* list = nullptr;
    VerticalLayoutGroup* listGroup = nullptr;
    ContentSizeFitter* listFitter = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<Text*> labels;
    std::vector<Image*> icons;
    std::vector<LayoutElement*> prices;
    RectTransform* grid = nullptr;
    GridLayoutGroup* gridGroup = nullptr;
    std::vector<RectTransform*> cells;
    Text* freeLabel = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* panelList = nullptr;
    Text* panelLabel = nullptr;
    Sprite* smallIcon = nullptr;
    Sprite* bigIcon = nullptr;

    // Builds the whole screen and lets it settle. Two screens differ only in the flag, so any
    // difference between their boxes comes from the skipping.
    explicit ShopScreen(bool incremental) {
        canvas = uitest::MakeOverlayCanvas(scene);
        // Set before the list, grid and panel exist, so their very first layouts already run in
        // the chosen mode.
        scene.System<CanvasSystem>().SetIncrementalLayout(incremental);
        // Each screen creates its own sprites in its own scene's assets, so resizing one in the
        // first screen leaves the second untouched until the same change is applied there.
        smallIcon = scene.Assets().Create<Sprite>("small");
        smallIcon->size = {32.0f, 32.0f};
        bigIcon = scene.Assets().Create<Sprite>("big");
        bigIcon->size = {80.0f, 48.0f};

        list = AddRect(scene, "List", &canvas->transform(), {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {400, 10}, {20, -20}});
        listGroup = list->gameObject().AddComponent<VerticalLayoutGroup>();
        listGroup->spacing = 6.0f;
        listGroup->padding = {4, 4, 8, 8};
        listGroup->childForceExpandHeight = false;
        listFitter = list->gameObject().AddComponent<ContentSizeFitter>();
        // The height of 10 given above is only a start: the fitter replaces it with what the rows
        // ask for, so a change inside a row also moves the list's lower edge.
        listFitter->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) AddRow("Row" + std::to_string(i), "Item " + std::to_string(i));

        grid = AddRect(scene, "Grid", &canvas->transform(), {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {300, 300}, {-20, 20}});
        gridGroup = grid->gameObject().AddComponent<GridLayoutGroup>();
        gridGroup->cellSize = {60.0f, 60.0f};
        gridGroup->spacing = {5.0f, 5.0f};
        for (int i = 0; i < 5; ++i) cells.push_back(AddRect(scene, "Cell" + std::to_string(i), &grid->transform()));

        RectTransform* free = AddRect(scene, "Free", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 40}, {0, 0}});
        freeLabel = free->gameObject().AddComponent<Text>();
        freeLabel->text = "0";

        panel = AddRect(scene, "Panel", &canvas->transform(), {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-100, -100}, {0, 0}});
        panelList = AddRect(scene, "PanelList", &panel->transform(), {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 50}, {0, 0}});
        panelList->gameObject().AddComponent<VerticalLayoutGroup>();
        panelList->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        RectTransform* panelRow = AddRect(scene, "PanelRow", &panelList->transform());
        panelLabel = panelRow->gameObject().AddComponent<Text>();
        panelLabel->text = "Hidden";
        // Hidden only after its content is complete, so the panel's list has never been laid out
        // while visible when a test shows it.
        panel->gameObject().SetActive(false);

        // Uses up the frames the first layouts need, so that a test starts from a settled screen
        // and sees only the effect of its own change.
        Frames(3);
    }

    // Adds one entry to each of the four vectors, so the same index in rows, labels, icons and
    // prices means the same row. Tests also call it later, and then the new row is not settled on
    // return.
    void AddRow(const std::string& name, const std::string& text) {
        RectTransform* row = AddRect(scene, name, &list->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {0, 0}});
        auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        h->spacing = 4.0f;
        h->childForceExpandWidth = false;
        h->childForceExpandHeight = false;
        RectTransform* label = AddRect(scene, "Label", &row->transform());
        auto* t = label->gameObject().AddComponent<Text>();
        t->text = text;
        t->fontSize = 20;
        RectTransform* icon = AddRect(scene, "Icon", &row->transform());
        auto* img = icon->gameObject().AddComponent<Image>();
        // All rows share this sprite: resizing it concerns every row at once, while assigning
        // another sprite concerns one.
        img->sprite = smallIcon;
        RectTransform* price = AddRect(scene, "Price", &row->transform());
        auto* e = price->gameObject().AddComponent<LayoutElement>();
        e->preferredWidth = 50.0f;
        e->preferredHeight = 30.0f;
        rows.push_back(row);
        labels.push_back(t);
        icons.push_back(img);
        prices.push_back(e);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
};

// Every box and every written Transform below the canvas, exactly.
void ExpectSameTree(const Transform& a, const Transform& b) {
    SCOPED_TRACE(a.Path());
    // Fatal, because the loop at the end uses the same child index in both trees. It leaves only
    // this call; the caller goes on with the next sibling.
    ASSERT_EQ(a.ChildCount(), b.ChildCount());
    EXPECT_EQ(a.LocalPosition(), b.LocalPosition());
    EXPECT_EQ(a.Position(), b.Position());
    const auto* ra = a.gameObject().GetComponent<RectTransform>();
    const auto* rb = b.gameObject().GetComponent<RectTransform>();
    // Either both objects have a box or neither does; otherwise the block below would use a null
    // rb.
    ASSERT_EQ(ra == nullptr, rb == nullptr);
    if (ra) {
        EXPECT_EQ(ra->LocalRect().x, rb->LocalRect().x);
        EXPECT_EQ(ra->LocalRect().y, rb->LocalRect().y);
        EXPECT_EQ(ra->Size(), rb->Size());
        EXPECT_EQ(ra->AnchoredPosition(), rb->AnchoredPosition());
        EXPECT_EQ(ra->SizeDelta(), rb->SizeDelta());
    }
    for (int i = 0; i < a.ChildCount(); ++i) ExpectSameTree(*a.GetChild(i), *b.GetChild(i));
}

// One edit, applied to two separate screens. It must reach its objects through the screen it is
// given and capture none of them.
struct Change {
    const char* name;
    std::function<void(ShopScreen&)> apply;
};

}  // namespace

TEST(IncrementalLayoutTest, ChangesByDirectWritesLayOutAsAFullRebuild) {
    // Many of these assign plain public fields, so the update has to notice the new value itself.
    // Others go through setters, the object tree or the screen, so each kind of change has a case
    // that would fail if it went unnoticed.
    const std::vector<Change> changes = {
        {"label text grows", [](ShopScreen& s) { s.labels[1]->text = "A much longer item name"; }},
        {"label font size", [](ShopScreen& s) { s.labels[0]->fontSize = 32; }},
        {"label style tags", [](ShopScreen& s) { s.labels[2]->text = "<size=40>Big</size> item"; }},
        {"free label text", [](ShopScreen& s) { s.freeLabel->text = "123456789"; }},
        {"icon sprite swap", [](ShopScreen& s) { s.icons[0]->sprite = s.bigIcon; }},
        {"sprite resized", [](ShopScreen& s) { s.smallIcon->size = {40.0f, 20.0f}; }},
        {"preferred size", [](ShopScreen& s) { s.prices[2]->preferredHeight = 90.0f; }},
        {"ignore layout", [](ShopScreen& s) { s.prices[1]->ignoreLayout = true; }},
        {"layout priority", [](ShopScreen& s) {
             // The old element steps down to priority -1 before a second one joins it on the same
             // object, so the row has to choose between widths 50 and 10 by priority.
             s.prices[0]->layoutPriority = -1;
             s.prices[0]->gameObject().AddComponent<LayoutElement>()->preferredWidth = 10.0f;
         }},
        {"row hidden", [](ShopScreen& s) { s.rows[1]->gameObject().SetActive(false); }},
        {"panel shown", [](ShopScreen& s) { s.panel->gameObject().SetActive(true); }},
        {"hidden panel changed then shown", [](ShopScreen& s) {
             s.panelLabel->text = "A label written while the panel was hidden";
             // Frames pass while the panel is still hidden, so an update that ignores hidden text
             // must still find the change when the panel appears.
             s.Frames(2);
             s.panel->gameObject().SetActive(true);
         }},
        {"row added", [](ShopScreen& s) { s.AddRow("Row3", "New"); }},
        {"row destroyed", [](ShopScreen& s) { s.scene.Destroy(&s.rows[0]->gameObject()); }},
        {"rows reordered", [](ShopScreen& s) { s.rows[2]->transform().SetAsFirstSibling(); }},
        {"row moved to the grid", [](ShopScreen& s) { s.rows[1]->transform().SetParent(&s.grid->transform(), false); }},
        {"list spacing and padding", [](ShopScreen& s) {
             s.listGroup->spacing = 20.0f;
             s.listGroup->padding.top = 30.0f;
         }},
        {"list alignment", [](ShopScreen& s) { s.listGroup->childAlignment = TextAnchor::MiddleCenter; }},
        {"list child control", [](ShopScreen& s) { s.listGroup->childControlWidth = false; }},
        {"fitter mode", [](ShopScreen& s) { s.listFitter->horizontalFit = FitMode::PreferredSize; }},
        {"group disabled", [](ShopScreen& s) { s.listGroup->SetEnabled(false); }},
        {"grid cells and constraint", [](ShopScreen& s) {
             // Three columns of 90 with two gaps of 5 take 280 of the 300 units, and the five
             // cells fall into rows of three and two.
             s.gridGroup->cellSize = {90.0f, 40.0f};
             s.gridGroup->constraint = GridConstraint::FixedColumnCount;
             s.gridGroup->constraintCount = 3;
         }},
        {"grid start corner", [](ShopScreen& s) { s.gridGroup->startCorner = GridCorner::LowerRight; }},
        {"list size delta", [](ShopScreen& s) { s.list->SetSizeDelta({250.0f, 10.0f}); }},
        {"grid anchors", [](ShopScreen& s) { s.grid->SetAnchors({0.0f, 0.0f}, {0.5f, 0.5f}); }},
        {"cell moved by a tween", [](ShopScreen& s) { s.cells[3]->transform().SetLocalPosition({7.0f, 9.0f, 0.0f}); }},
        {"free label moved by its setter", [](ShopScreen& s) { s.freeLabel->rectTransform()->SetAnchoredPosition({40.0f, 8.5f}); }},
        {"list row moved by its setter", [](ShopScreen& s) { s.rows[1]->SetAnchoredPosition({40.0f, 8.5f}); }},
        {"free label moved by a tween", [](ShopScreen& s) { s.freeLabel->transform().SetLocalPosition({31.5f, -12.25f, 0.0f}); }},
        {"screen resized", [](ShopScreen& s) { GetScreen(s.scene) = {1080, 1920}; }},
        {"text metrics replaced", [](ShopScreen& s) {
             struct Wide : TextMetrics {
                 // Makes each character as wide as the font size, so "Item 0" at size 20 advances
                 // 6 * 20 = 120. The texts themselves stay the same, so only the replaced metrics
                 // can reveal that layouts are out of date.
                 float Advance(char32_t, float fontSize, bool) const override { return fontSize; }
             };
             s.scene.System<CanvasSystem>().SetTextMetrics(std::make_shared<Wide>());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A new pair for every change keeps one case from affecting the next.
        ShopScreen incremental(true), full(false);
        // Both screens are changed before either runs a frame, so they stay at the same frame
        // throughout.
        change.apply(incremental);
        change.apply(full);
        // The frame of the change, and the ones after it while layouts settle.
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            incremental.Frames(1);
            full.Frames(1);
            // Compared after every frame and not only the last, so a layout that comes out right
            // but a frame late also fails.
            ExpectSameTree(incremental.canvas->transform(), full.canvas->transform());
        }
    }
}

TEST(IncrementalLayoutTest, SettledCanvasIsNotLaidOutAgain) {
    ShopScreen s(true);
    const CanvasSystem& cs = s.scene.System<CanvasSystem>();
    // The constructor's three frames are already counted here, so the checks below measure only
    // the passes added since.
    const std::uint64_t settled = cs.LayoutPassCount();
    s.Frames(10);
    EXPECT_EQ(cs.LayoutPassCount(), settled);

    // Texts that no layout reads, boxes moved by their setters where no layout places
    // them, and anything on a hidden panel cost no pass.
    s.freeLabel->text = "999";
    s.freeLabel->rectTransform()->SetAnchoredPosition({12.0f, 34.0f});
    s.panelLabel->text = "still hidden";
    s.Frames(3);
    EXPECT_EQ(cs.LayoutPassCount(), settled);

    // A label inside the list does, once, plus the pass that finds it settled.
    s.labels[0]->text = "Changed";
    s.Frames(5);
    // The lower bound shows that the change was noticed, and the upper one that the work stops:
    // five frames ran, but at most three passes may be added.
    EXPECT_GT(cs.LayoutPassCount(), settled);
    EXPECT_LE(cs.LayoutPassCount(), settled + 3);
}

// Input has to bring the layout up to date itself before it looks for what lies under the pointer,
// since no frame runs between the write and the click.
TEST(IncrementalLayoutTest, ClickRightAfterADirectWriteHitsTheNewBox) {
    // Where the third row lies once the first one has grown.
    ShopScreen reference(false);
    // The price rises from 30 to 200 and makes the first row taller, which pushes the rows below
    // it down. The full rebuild gives the place to expect.
    reference.prices[0]->preferredHeight = 200.0f;
    reference.Frames(1);
    const auto corners = reference.rows[2]->WorldCorners();
    // The midpoint of two opposite corners is the centre of the box, well away from its edges.
    const glm::vec2 point = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;

    ShopScreen s(true);
    GameObject& row = s.rows[2]->gameObject();
    // Gives the row a graphic of its own for the raycast to find.
    row.AddComponent<Image>();
    int clicks = 0;
    row.AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    s.Frames(2);
    UiInputSystem& input = s.scene.System<UiInputSystem>();
    const auto before = input.Raycast(point);
    // If the row already lay under this point, the click would succeed with the old layout too and
    // prove nothing.
    ASSERT_TRUE(!before || before->gameObject != &row);

    // Written straight into the field, clicked before any frame ran.
    s.prices[0]->preferredHeight = 200.0f;
    input.PushClick(point);
    // Handles the queued click without a Tick, so no regular canvas update can hide a stale
    // layout.
    input.ProcessQueued();
    EXPECT_EQ(clicks, 1);
    const auto after = input.Raycast(point);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->gameObject, &row);
}
