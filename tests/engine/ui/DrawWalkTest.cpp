/*
 * Checks the flat list of items that UiDrawWalk::Collect makes from a scene: which graphics are in
 * it, in what order, and with what colour, box and clip. Each test builds a small tree, collects,
 * and compares names or single items, where the position in the list is the drawing order and
 * later items cover earlier ones. Collect replaces the content of the vector it is given, so a
 * test can change the scene and collect again into the same one. Numbers are worked out for a 720
 * x 1280 screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawWalk.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;
using uitest::Box;

namespace {

// Reduces the items to object names in list order, so one comparison checks order, omissions and
// extras together.
std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> out;
    for (const UiDrawItem& i : items) out.push_back(i.graphic->gameObject().name);
    return out;
}

// Returns the first item with that name, or null when the object was not collected. The pointer
// refers into the vector, so it must not be used after the next Collect into it.
const UiDrawItem* Find(const std::vector<UiDrawItem>& items, const std::string& name) {
    for (const UiDrawItem& i : items)
        if (i.graphic->gameObject().name == name) return &i;
    return nullptr;
}

// A 100 x 100 box in the middle of its parent. On an unscaled 720 x 1280 canvas it spans 310 to
// 410 across and 590 to 690 up.
const Box k100{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}};

}  // namespace

TEST(DrawWalkTest, VisitsGraphicsInDrawingOrder) {
    Scene scene;
    // Created first but sorted last, so the expected order can only come from sortingOrder and not
    // from creation order.
    Canvas* top = uitest::MakeOverlayCanvas(scene, 720, 1280, 1.0f, "Top");
    top->sortingOrder = 1;
    Canvas* bottom = uitest::MakeOverlayCanvas(scene, 720, 1280, 1.0f, "Bottom");
    AddRect(scene, "TopImage", &top->transform(), k100)->gameObject().AddComponent<Image>();
    // Within a canvas a parent is drawn before its children and siblings follow their order in the
    // tree: Panel, then Icon and Label, then Last.
    RectTransform* panel = AddRect(scene, "Panel", &bottom->transform(), k100);
    panel->gameObject().AddComponent<Image>();
    AddRect(scene, "Icon", &panel->transform(), k100)->gameObject().AddComponent<RawImage>();
    AddRect(scene, "Label", &panel->transform(), k100)->gameObject().AddComponent<Text>()->text = "7";
    RectTransform* hidden = AddRect(scene, "Hidden", &bottom->transform(), k100);
    hidden->gameObject().AddComponent<Image>();
    // An inactive object and a disabled component are two different ways to leave the list, so
    // each has its own case.
    hidden->gameObject().SetActive(false);
    AddRect(scene, "Disabled", &bottom->transform(), k100)->gameObject().AddComponent<Image>()->SetEnabled(false);
    AddRect(scene, "Last", &bottom->transform(), k100)->gameObject().AddComponent<Image>();

    std::vector<UiDrawItem> items;
    UiDrawWalk::Collect(scene, items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Panel", "Icon", "Label", "Last", "TopImage"}));
    EXPECT_EQ(items[1].kind, UiDrawKind::RawImage);
    EXPECT_EQ(items[2].kind, UiDrawKind::Text);
    // An overlay's box on screen, pixels from the lower-left corner.
    EXPECT_NEAR(items[0].screenRect.x, 310.0f, 1e-3f);
    EXPECT_NEAR(items[0].screenRect.y, 590.0f, 1e-3f);
    EXPECT_NEAR(items[0].screenRect.width, 100.0f, 1e-3f);
    EXPECT_FALSE(items[0].clipped);
}

TEST(DrawWalkTest, CanvasGroupsMultiplyAlphaDownTheTree) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* outer = AddRect(scene, "Outer", &canvas->transform(), k100);
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = AddRect(scene, "Inner", &outer->transform(), k100);
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = inner->gameObject().AddComponent<Image>();
    // The image's own alpha is a third factor besides the two groups: 0.5 * 0.5 * 0.8 = 0.2.
    // Groups scale only alpha, so red stays at 1.
    image->color = {1.0f, 0.0f, 0.0f, 0.8f};
    RectTransform* own = AddRect(scene, "Own", &outer->transform(), k100);
    auto* ownGroup = own->gameObject().AddComponent<CanvasGroup>();
    ownGroup->alpha = 0.9f;
    // Cuts the chain to Outer, so Own shows at 0.9 and not at 0.9 * 0.5 = 0.45.
    ownGroup->ignoreParentGroups = true;
    own->gameObject().AddComponent<Image>();
    RectTransform* faded = AddRect(scene, "Faded", &outer->transform(), k100);
    // A graphic faded to nothing is left out of the list altogether, not collected with alpha 0.
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    faded->gameObject().AddComponent<Image>();

    std::vector<UiDrawItem> items;
    UiDrawWalk::Collect(scene, items);
    ASSERT_NE(Find(items, "Inner"), nullptr);
    EXPECT_NEAR(Find(items, "Inner")->color.a, 0.8f * 0.25f, 1e-5f);
    EXPECT_NEAR(Find(items, "Inner")->color.r, 1.0f, 1e-5f);
    EXPECT_NEAR(Find(items, "Own")->color.a, 0.9f, 1e-5f);
    EXPECT_EQ(Find(items, "Faded"), nullptr);
    // AlphaOf covers the groups alone, 0.5 * 0.5, without the image's 0.8.
    EXPECT_NEAR(CanvasGroup::AlphaOf(inner->gameObject()), 0.25f, 1e-5f);
}

TEST(DrawWalkTest, ScrollViewportsClipTheirContent) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* viewport = AddRect(scene, "Viewport", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
    viewport->gameObject().AddComponent<Image>();
    // Hides the viewport's own image while it still clips, which is why "Viewport" is missing from
    // the names below.
    viewport->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    RectTransform* inner = AddRect(scene, "Inner", &viewport->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    // The 100-wide inner clip lies wholly inside the 200-wide viewport, so the intersection of the
    // two is the inner box.
    inner->gameObject().AddComponent<RectMask2D>();
    // Shifted by 80, this box spans 390 to 490 on screen and the clip ends at 410, so a strip 20
    // wide remains and the item is kept.
    AddRect(scene, "Partly", &inner->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {80, 0}})
        ->gameObject().AddComponent<Image>();
    // Raised by 300, this box spans 890 to 990 while the clip ends at 690. With no overlap it is
    // dropped.
    AddRect(scene, "Outside", &inner->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 300}})
        ->gameObject().AddComponent<Image>();

    std::vector<UiDrawItem> items;
    UiDrawWalk::Collect(scene, items);
    EXPECT_EQ(Names(items), std::vector<std::string>{"Partly"});
    const UiDrawItem& partly = items[0];
    ASSERT_TRUE(partly.clipped);
    // The inner clip, within the outer one, on screen.
    EXPECT_NEAR(partly.screenClip.x, 310.0f, 1e-3f);
    EXPECT_NEAR(partly.screenClip.width, 100.0f, 1e-3f);
    // The same edge in canvas units, which count from the centre: 310 - 360 = -50.
    EXPECT_NEAR(partly.canvasClip.x, -50.0f, 1e-3f);
}

TEST(DrawWalkTest, ADisabledButtonIsTinted) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* rt = AddRect(scene, "Claim", &canvas->transform(), k100);
    rt->gameObject().AddComponent<Image>();
    Button* button = rt->gameObject().AddComponent<Button>();
    std::vector<UiDrawItem> items;
    // The tick before each Collect lets the button bring its tint up to date with its state.
    scene.Tick(1.0f / 64);
    UiDrawWalk::Collect(scene, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].color.a, 1.0f);

    button->interactable = false;
    scene.Tick(1.0f / 64);
    UiDrawWalk::Collect(scene, items);
    ASSERT_EQ(items.size(), 1u);
    // The image's own colour was never changed, so the disabled colour shows through directly.
    EXPECT_NEAR(items[0].color.a, button->colors.disabledColor.a, 1e-5f);
    EXPECT_NEAR(items[0].color.r, button->colors.disabledColor.r, 1e-5f);
}

// A HUD strip kept above a higher canvas's full-screen panel: a nested canvas that
// overrides sorting is drawn by its own order among the roots, still in its root's space,
// hidden with its parents and faded by their groups; without the override it is drawn in
// place, under the panel.
TEST(DrawWalkTest, ANestedCanvasThatOverridesSortingIsDrawnByItsOwnOrder) {
    // The editor canvas has order 5 and the root HUD keeps its default. Order 9 without the
    // override must therefore have no effect, 6 comes after the editor, and 4 falls between the
    // two roots.
    struct Case {
        const char* name;
        bool overrideSorting;
        int order;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"in place", false, 9, {"Joystick", "Counter", "After", "Backdrop"}},
        {"above the panel", true, 6, {"Joystick", "After", "Backdrop", "Counter"}},
        {"below the panel by its order", true, 4, {"Joystick", "After", "Counter", "Backdrop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // At scale 2 the 720 x 1280 screen is 360 x 640 canvas units, so lengths in units double
        // on screen.
        Canvas* hud = uitest::MakeOverlayCanvas(scene, 720, 1280, 2.0f, "Hud");
        Canvas* editor = uitest::MakeOverlayCanvas(scene, 720, 1280, 2.0f, "Editor");
        editor->sortingOrder = 5;
        AddRect(scene, "Joystick", &hud->transform(), k100)->gameObject().AddComponent<Image>();
        // Stretched along the top edge and 60 units high, which is 120 pixels. Its middle, and
        // that of the centred Counter, is thus 60 pixels below the top.
        RectTransform* bar = AddRect(scene, "Bar", &hud->transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}});
        Canvas* nested = bar->gameObject().AddComponent<Canvas>();
        nested->overrideSorting = c.overrideSorting;
        nested->sortingOrder = c.order;
        AddRect(scene, "Counter", &bar->transform(), k100)->gameObject().AddComponent<Image>();
        AddRect(scene, "After", &hud->transform(), k100)->gameObject().AddComponent<Image>();
        AddRect(scene, "Backdrop", &editor->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
            ->gameObject()
            .AddComponent<Image>();
        Canvas::ForceUpdateCanvases(scene);

        std::vector<UiDrawItem> items;
        UiDrawWalk::Collect(scene, items);
        EXPECT_EQ(Names(items), c.want);
        const UiDrawItem* counter = Find(items, "Counter");
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->canvas, hud) << "drawn in its root's space";
        // 100 units at scale 2, under the top edge: the root's scale and the bar's place.
        EXPECT_NEAR(counter->screenRect.width, 200.0f, 1e-3f);
        EXPECT_NEAR(counter->screenRect.y + counter->screenRect.height / 2, 1280.0f - 60.0f, 1e-3f);

        // The group is added to the root, above the nested canvas, so the fade has to reach
        // Counter even when that canvas is sorted apart from the rest.
        hud->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
        UiDrawWalk::Collect(scene, items);
        // Looked up again because the second Collect refilled the vector that the earlier pointer
        // refers to.
        ASSERT_NE(Find(items, "Counter"), nullptr);
        EXPECT_NEAR(Find(items, "Counter")->color.a, 0.5f, 1e-6f) << "faded with its root";

        // Only the editor's graphic may remain; an overriding canvas must not outlive its hidden
        // parent on screen.
        hud->gameObject().SetActive(false);
        UiDrawWalk::Collect(scene, items);
        EXPECT_EQ(Names(items), std::vector<std::string>{"Backdrop"}) << "hidden with its root";
    }
}
