#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;
using uitest::Box;

namespace {

void ExpectVec(const glm::vec2& a, const glm::vec2& b, float tol = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// The joystick's layout: a full-screen touch area, the ring anchored at the area's pivot
// so that its anchored position is a local point of the area, and the knob in the ring.
struct Joystick {
    Canvas* canvas = nullptr;
    RectTransform* area = nullptr;
    RectTransform* ring = nullptr;
    RectTransform* knob = nullptr;
};

Joystick MakeJoystick(Scene& scene, bool cameraCanvas) {
    GetScreen(scene) = {1080, 1920};
    Joystick j;
    GameObject* co = scene.CreateObject("Canvas");
    co->AddComponent<RectTransform>();
    j.canvas = co->AddComponent<Canvas>();
    j.canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    j.canvas->referenceResolution = {720.0f, 1280.0f};
    if (cameraCanvas) {
        GameObject* camObject = scene.CreateObject("UiCamera");
        camObject->transform().SetPosition({0.0f, 10.0f, -20.0f});
        camObject->transform().SetEulerAngles({20.0f, -40.0f, 0.0f});
        j.canvas->renderMode = RenderMode::ScreenSpaceCamera;
        j.canvas->worldCamera = camObject->AddComponent<Camera>();
        j.canvas->planeDistance = 5.0f;
    }
    Canvas::ForceUpdateCanvases(scene);
    j.area = AddRect(scene, "TouchArea", &co->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    j.ring = AddRect(scene, "Ring", &j.area->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
    j.knob = AddRect(scene, "Knob", &j.ring->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {0, 0}});
    return j;
}

}  // namespace

TEST(ScreenConversionTest, TheJoystickRingJumpsUnderTheFingerAndTheKnobFollowsTheDrag) {
    for (bool cameraCanvas : {false, true}) {
        SCOPED_TRACE(cameraCanvas ? "camera canvas" : "overlay canvas");
        Scene scene;
        Joystick j = MakeJoystick(scene, cameraCanvas);
        Camera* cam = j.canvas->EventCamera();
        ASSERT_EQ(cam != nullptr, cameraCanvas);

        // Press: the point on the ring's parent becomes the ring's anchored position.
        const glm::vec2 press{300.0f, 500.0f};
        auto onParent = RectUtility::ScreenPointToLocalPointInRectangle(*j.ring->ParentRect(), press, cam);
        ASSERT_TRUE(onParent.has_value());
        // 1.5 pixels per canvas unit, measured from the screen's centre.
        ExpectVec(*onParent, {(300.0f - 540.0f) / 1.5f, (500.0f - 960.0f) / 1.5f});
        j.ring->SetAnchoredPosition(*onParent);
        ExpectVec(RectUtility::ScreenPointOf(*j.ring, {0, 0}), press, 0.05f);

        // The same point is the ring's own origin, and a drag is measured from there.
        auto onRing = RectUtility::ScreenPointToLocalPointInRectangle(*j.ring, press, cam);
        ASSERT_TRUE(onRing.has_value());
        ExpectVec(*onRing, {0, 0});
        auto dragged = RectUtility::ScreenPointToLocalPointInRectangle(*j.ring, press + glm::vec2(135.0f, 0.0f), cam);
        ASSERT_TRUE(dragged.has_value());
        ExpectVec(*dragged, {90.0f, 0.0f});

        // A point outside the ring still converts, to a point outside its box.
        const glm::vec2 outside = press + glm::vec2(300.0f, 450.0f);
        auto far = RectUtility::ScreenPointToLocalPointInRectangle(*j.ring, outside, cam);
        ASSERT_TRUE(far.has_value());
        ExpectVec(*far, {200.0f, 300.0f});
        EXPECT_FALSE(j.ring->LocalRect().Contains(*far));
        EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*j.ring, outside, cam));
        EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(*j.ring, press + glm::vec2(10.0f, -10.0f), cam));
    }
}

TEST(ScreenConversionTest, ConversionFailsWhenThePlaneIsBehindTheCameraOrEdgeOn) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 euler;
        bool converts;
    };
    // The camera stands at the origin looking along +Z.
    const Case cases[] = {
        {"in front, facing the camera", {0, 0, 10}, {0, 0, 0}, true},
        {"in front, turned away", {0, 0, 10}, {0, 180, 0}, true},
        {"behind the camera", {0, 0, -10}, {0, 0, 0}, false},
        {"edge-on", {0, 0, 10}, {0, 90, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Camera* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
        GameObject* o = scene.CreateObject("Label");
        o->transform().SetPosition(c.position);
        o->transform().SetEulerAngles(c.euler);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta({4, 4});
        auto local = RectUtility::ScreenPointToLocalPointInRectangle(*rt, {360.0f, 640.0f}, cam);
        EXPECT_EQ(local.has_value(), c.converts);
        if (local) ExpectVec(*local, {0, 0}, 1e-3f);
    }
}

TEST(ScreenConversionTest, PointsCarryFromOneRectangleThroughWorldIntoAnother) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene, 720, 1280, 2.0f);
    RectTransform* viewport = AddRect(scene, "Viewport", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400}, {0, 50}});
    RectTransform* content = AddRect(scene, "Content", &viewport->transform(), {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 1000}, {0, 120}});
    RectTransform* section = AddRect(scene, "Section", &content->transform(), {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 100}, {0, -450}});

    // The section's centre in the viewport's space: content top at 200 + 120, section 450 below.
    const glm::vec2 inViewport = RectUtility::LocalPointToRect(*section, section->LocalRect().Center(), *viewport);
    ExpectVec(inViewport, {0.0f, 200.0f + 120.0f - 450.0f}, 1e-3f);
    // Centre, minimum and height of a rectangle in its own space.
    ExpectVec(viewport->LocalRect().Center(), {0, 0}, 1e-4f);
    ExpectVec(viewport->LocalRect().Min(), {-150, -200}, 1e-4f);
    EXPECT_NEAR(content->LocalRect().height, 1000.0f, 1e-4f);

    // World and viewport: an overlay's world is the screen; a camera's viewport its own.
    const glm::vec3 vp = RectUtility::WorldToViewportPoint(scene, nullptr, {180.0f, 960.0f, 0.0f});
    EXPECT_NEAR(vp.x, 0.25f, 1e-5f);
    EXPECT_NEAR(vp.y, 0.75f, 1e-5f);
    const glm::vec3 back = RectUtility::ViewportToWorldPoint(scene, nullptr, vp);
    EXPECT_NEAR(back.x, 180.0f, 1e-3f);
    Camera* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    const glm::vec3 camVp = RectUtility::WorldToViewportPoint(scene, cam, {0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(camVp.x, 0.5f, 1e-5f);
    EXPECT_NEAR(camVp.z, 5.0f, 1e-5f);
}
