/*
 * Checks how a canvas sizes itself to the screen or to a camera's view, and how elements find the
 * canvas, mode and camera that apply to them. Each test builds a fresh scene, sets the canvas
 * fields, then reads results from the canvas or from its root box. Boxes are read only after
 * ForceUpdateCanvases, which stands in for a frame. World corners and screen points then tie
 * canvas units back to pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;

// With mode MatchWidthOrHeight the factor is (width / 720)^(1 - match) * (height / 1280)^match.
// For 1440 x 1280 at match 0.5 that is 2^0.5 * 1^0.5 = 1.414, where a plain average of the two
// ratios would give 1.5. Expand takes the smaller ratio and Shrink the larger: 1280 x 720 has
// ratios 1.778 and 0.5625.
TEST(CanvasTest, ScaleWithScreenSizeBlendsWidthAndHeightOnALogScale) {
    struct Case {
        const char* name;
        int width, height;
        float match;
        float factor;
        // The default lets the blending rows leave the mode out; the Expand and Shrink rows name
        // it, and their match of 0.5 has no effect on the expected factor.
        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
    };
    // Reference 720 x 1280.
    const Case cases[] = {
        {"same size", 720, 1280, 0.0f, 1.0f},
        {"1.5x both ways", 1080, 1920, 0.3f, 1.5f},
        {"twice as wide, matching width", 1440, 1280, 0.0f, 2.0f},
        {"twice as wide, matching height", 1440, 1280, 1.0f, 1.0f},
        {"twice as wide, half way", 1440, 1280, 0.5f, std::sqrt(2.0f)},
        {"a quarter as tall, half way", 720, 320, 0.5f, 0.5f},
        // A landscape window: the whole 720 x 1280 box fits its height.
        {"landscape, expanding", 1280, 720, 0.5f, 0.5625f, ScreenMatchMode::Expand},
        {"narrow, expanding", 360, 1280, 0.5f, 0.5f, ScreenMatchMode::Expand},
        {"landscape, shrinking", 1280, 720, 0.5f, 1280.0f / 720.0f, ScreenMatchMode::Shrink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Canvas* canvas = uitest::MakeOverlayCanvas(scene, c.width, c.height);
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {720.0f, 1280.0f};
        canvas->matchWidthOrHeight = c.match;
        canvas->screenMatchMode = c.mode;
        // Read before any update, so the factor has to follow from the fields just written and the
        // screen size.
        EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-4f);
        Canvas::ForceUpdateCanvases(scene);
        // The root box is the screen in canvas units, and covers the screen exactly.
        const RectTransform* root = canvas->rectTransform();
        // At 1440 x 1280 and factor 1.414 the root measures about 1018 x 905 units; multiplied by
        // the factor it covers the screen again, which the corner checks confirm.
        EXPECT_NEAR(root->Size().x, c.width / c.factor, 1e-2f);
        EXPECT_NEAR(root->Size().y, c.height / c.factor, 1e-2f);
        // Corner 0 is the lower left and corner 2 the upper right, so these two pin down the whole
        // box.
        const auto corners = root->WorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
        EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
    }
}

TEST(CanvasTest, ElementsKnowTheirCanvasModeAndCamera) {
    Scene scene;
    GameObject* camObject = scene.CreateObject("UiCamera");
    Camera* cam = camObject->AddComponent<Camera>();

    Canvas* overlay = uitest::MakeOverlayCanvas(scene);
    RectTransform* a = AddRect(scene, "A", &overlay->transform());
    Canvas* nested = a->gameObject().AddComponent<Canvas>();
    RectTransform* b = AddRect(scene, "B", &a->transform());

    GameObject* co = scene.CreateObject("CameraCanvas");
    co->AddComponent<RectTransform>();
    Canvas* camCanvas = co->AddComponent<Canvas>();
    camCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    camCanvas->worldCamera = cam;
    RectTransform* c = AddRect(scene, "C", &co->transform());

    // B sits below both canvases and must report the nearer one; RootCanvas then climbs from there
    // to the outermost.
    EXPECT_EQ(b->GetCanvas(), nested);
    EXPECT_EQ(nested->RootCanvas(), overlay);
    EXPECT_EQ(b->GetCanvas()->Mode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(b->GetCanvas()->EventCamera(), nullptr);
    EXPECT_EQ(c->GetCanvas()->Mode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(c->GetCanvas()->EventCamera(), cam);

    // A camera canvas whose camera is gone behaves as an overlay.
    scene.Destroy(camObject);
    // The renderMode field still holds ScreenSpaceCamera here, so code that needs the mode in
    // effect has to ask Mode(). No frame runs between the destruction and these checks.
    EXPECT_EQ(camCanvas->Mode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(camCanvas->EventCamera(), nullptr);
}

TEST(CanvasTest, ACameraCanvasFillsTheCamerasView) {
    Scene scene;
    GetScreen(scene) = {720, 1280};
    GameObject* camObject = scene.CreateObject("UiCamera");
    // An offset and tilted camera makes the test fail if the canvas is placed along the world axes
    // instead of the camera's.
    camObject->transform().SetPosition({5.0f, 2.0f, -3.0f});
    camObject->transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
    Camera* cam = camObject->AddComponent<Camera>();

    GameObject* co = scene.CreateObject("Canvas");
    co->AddComponent<RectTransform>();
    Canvas* canvas = co->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10.0f;
    canvas->scaleFactor = 2.0f;
    Canvas::ForceUpdateCanvases(scene);

    const RectTransform* root = canvas->rectTransform();
    // 720 pixels at 2 pixels per unit make 360 units.
    EXPECT_NEAR(root->Size().x, 360.0f, 1e-3f);
    const auto corners = root->WorldCorners();
    const glm::vec3 lowerLeft = cam->WorldToScreenPoint(corners[0]);
    const glm::vec3 upperRight = cam->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lowerLeft.x, 0.0f, 0.05f);
    EXPECT_NEAR(lowerLeft.y, 0.0f, 0.05f);
    EXPECT_NEAR(upperRight.x, 720.0f, 0.05f);
    EXPECT_NEAR(upperRight.y, 1280.0f, 0.05f);
    // The z of a screen point is its depth in front of the camera, here the planeDistance of 10.
    EXPECT_NEAR(lowerLeft.z, 10.0f, 1e-3f);

    // A screen point converts to the canvas point drawn under it.
    auto local = RectUtility::ScreenPointToLocalPointInRectangle(*root, {540.0f, 320.0f}, cam);
    // Fatal on purpose, since the lines below dereference the optional. Local coordinates count
    // from the middle of the screen, pixel (360, 640).
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 90.0f, 0.05f);   // (540 - 360) / 2
    EXPECT_NEAR(local->y, -160.0f, 0.05f);  // (320 - 640) / 2
}
