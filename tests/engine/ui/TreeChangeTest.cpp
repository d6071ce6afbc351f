// What the canvas update keeps from one frame to the next (which canvas is a root, the
// groups above a button) follows every change of the tree that could change the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;

namespace {

// The two canvases hold the tree Canvas / Panel / Row / Button and, beside it, an empty Other. The
// scene owns the objects; the pointers stay valid only while the steps leave those objects and
// components alive.
struct Tree {
    Scene scene;
    Canvas* root = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* row = nullptr;
    Canvas* inner = nullptr;  // a canvas on the row
    Button* button = nullptr;  // below the row
    Canvas* other = nullptr;   // a second root canvas
    Tree() {
        root = uitest::MakeOverlayCanvas(scene);
        panel = AddRect(scene, "Panel", &root->transform());
        row = AddRect(scene, "Row", &panel->transform());
        inner = row->gameObject().AddComponent<Canvas>();
        RectTransform* b = AddRect(scene, "Button", &row->transform());
        b->gameObject().AddComponent<Image>();
        button = b->gameObject().AddComponent<Button>();
        other = uitest::MakeOverlayCanvas(scene, 720, 1280, 1.0f, "Other");
        // One frame before the first change lets the update fill what it keeps, so the steps test
        // whether that is renewed and not just whether it is worked out the first time.
        scene.Tick(1.0f / 64);
    }
};

// The steps build on one another in a single tree, so their order matters. Destroying the row's
// group, for instance, gives false because the panel's group is still closed from an earlier step.
// The last step gives true because no group is left above the button: the closed one on the other
// canvas is no longer its ancestor.
TEST(TreeChangeTest, ButtonsSeeEveryChangeOfTheGroupsAboveThem) {
    const struct {
        const char* name;
        std::function<void(Tree&)> change;
        bool interactable;
    } steps[] = {
        {"no group", [](Tree&) {}, true},
        {"a closed group added above", [](Tree& t) { t.panel->gameObject().AddComponent<CanvasGroup>()->interactable = false; }, false},
        {"the group opened", [](Tree& t) { t.panel->gameObject().GetComponent<CanvasGroup>()->interactable = true; }, true},
        {"closed again", [](Tree& t) { t.panel->gameObject().GetComponent<CanvasGroup>()->interactable = false; }, false},
        {"switched off", [](Tree& t) { t.panel->gameObject().GetComponent<CanvasGroup>()->SetEnabled(false); }, true},
        {"on again", [](Tree& t) { t.panel->gameObject().GetComponent<CanvasGroup>()->SetEnabled(true); }, false},
        {"an open group below it that ignores its parents",
         [](Tree& t) { t.row->gameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true; }, true},
        {"that group destroyed", [](Tree& t) { t.scene.Destroy(t.row->gameObject().GetComponent<CanvasGroup>()); }, false},
        {"the button moved to the other canvas",
         [](Tree& t) { t.button->transform().SetParent(&t.other->transform()); }, true},
        {"the other canvas closed at its root",
         [](Tree& t) { t.other->gameObject().AddComponent<CanvasGroup>()->interactable = false; }, false},
        {"moved back under the closed panel", [](Tree& t) { t.button->transform().SetParent(&t.row->transform()); }, false},
        {"the panel's group destroyed in the frame", [](Tree& t) { t.scene.Destroy(t.panel->gameObject().GetComponent<CanvasGroup>()); }, true},
    };
    Tree t;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(t);
        t.scene.Tick(1.0f / 64);
        // Two routes to the same answer: the static call is given only the object, while the
        // button reports its own state. If just the second fails, the button is holding on to an
        // old answer.
        EXPECT_EQ(CanvasGroup::InteractableAt(t.button->gameObject()), s.interactable) << "the reference walk";
        EXPECT_EQ(t.button->IsInteractable(), s.interactable);
        const Color tint = t.button->gameObject().GetComponent<Image>()->Tint();
        // The comparison is exact, so the tint has to reach its new colour within the one frame
        // after the change.
        EXPECT_EQ(tint, s.interactable ? t.button->colors.normalColor : t.button->colors.disabledColor);
        // Asked again with nothing changed, the answer holds.
        t.scene.Tick(1.0f / 64);
        EXPECT_EQ(t.button->IsInteractable(), s.interactable);
    }
}

// Here too the steps share one tree. Switching the outer canvas off makes the row's canvas a root
// though the parents are unchanged, and moving the row changes its root though no canvas was
// touched.
TEST(TreeChangeTest, ACanvasIsARootExactlyWhileNoEnabledCanvasIsAboveIt) {
    const struct {
        const char* name;
        std::function<void(Tree&)> change;
        bool innerIsRoot;
        const char* innerRoot;  // the root canvas's object
    } steps[] = {
        {"below the root canvas", [](Tree&) {}, false, "Canvas"},
        {"the root canvas switched off", [](Tree& t) { t.root->SetEnabled(false); }, true, "Row"},
        {"on again", [](Tree& t) { t.root->SetEnabled(true); }, false, "Canvas"},
        {"the row moved under the other canvas", [](Tree& t) { t.row->transform().SetParent(&t.other->transform()); }, false, "Other"},
        {"the row taken out to the top", [](Tree& t) { t.row->transform().SetParent(nullptr); }, true, "Row"},
        {"a canvas added on a new parent above it",
         [](Tree& t) {
             // The canvas is in place before the row moves below it, so the row's canvas goes from
             // root to nested in a single step. The next step destroys only the component: Holder
             // stays as the row's parent, yet no longer counts.
             GameObject* holder = t.scene.CreateObject("Holder");
             holder->AddComponent<RectTransform>();
             holder->AddComponent<Canvas>();
             t.row->transform().SetParent(&holder->transform());
         },
         false, "Holder"},
        {"that canvas destroyed", [](Tree& t) { t.scene.Destroy(t.scene.Find("Holder")->GetComponent<Canvas>()); }, true, "Row"},
    };
    Tree t;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(t);
        // Asked before the tick as well, so an answer kept from the last frame must already be
        // dropped when the change is made, even when that change is a Destroy.
        EXPECT_EQ(t.inner->IsRootCanvas(), s.innerIsRoot) << "asked at once";
        t.scene.Tick(1.0f / 64);
        EXPECT_EQ(t.inner->IsRootCanvas(), s.innerIsRoot);
        // A root canvas answers with itself, which is why the expected name is Row in the steps
        // where the inner canvas is a root.
        EXPECT_EQ(t.inner->RootCanvas()->gameObject().name, s.innerRoot);
        std::vector<Canvas*> roots;
        t.scene.System<CanvasSystem>().RootCanvasesInDrawOrder(roots);
        // Counting, rather than searching, also catches a root that is listed twice.
        EXPECT_EQ(std::count(roots.begin(), roots.end(), t.inner), s.innerIsRoot ? 1 : 0);
    }
}

}  // namespace
