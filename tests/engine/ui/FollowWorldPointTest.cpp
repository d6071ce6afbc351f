#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FollowWorldPoint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;
using uitest::Box;

// A marker follows a walker across the screen: its pivot stays where the walker's head
// shows, moved by its screen offset in canvas units, whatever its anchors and however
// the canvas scales; behind the camera it stays where it last was.
TEST(FollowWorldPointTest, AMarkerStaysOverThePointItFollows) {
    const struct {
        const char* name;
        Box box;
        int screenWidth, screenHeight;  // the canvas scales from a 720 x 1280 reference
    } cases[] = {
        {"centre anchors", Box{.size = {120.0f, 60.0f}}, 720, 1280},
        {"lower-left anchors, top pivot", Box{.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .pivot = {0.5f, 1.0f}}, 720, 1280},
        {"half-size screen", Box{.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}}, 360, 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GetScreen(scene) = {c.screenWidth, c.screenHeight};
        GameObject* camObject = scene.CreateObject("Main Camera");
        camObject->tag = "MainCamera";
        camObject->transform().SetPosition({0.0f, 18.0f, -12.6f});
        camObject->transform().SetLocalEulerAngles({55.0f, 0.0f, 0.0f});
        Camera* cam = camObject->AddComponent<Camera>();
        GameObject* walker = scene.CreateObject("Walker");
        GameObject* co = scene.CreateObject("UI");
        co->AddComponent<RectTransform>();
        auto* canvas = co->AddComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {720.0f, 1280.0f};
        RectTransform* marker = AddRect(scene, "Marker", &co->transform(), c.box);
        auto* follow = marker->gameObject().AddComponent<FollowWorldPoint>();
        follow->target = walker;
        follow->worldOffset = {0.0f, 2.5f, 0.0f};
        follow->screenOffset = {0.0f, 40.0f};
        const float unitsToPixels = c.screenWidth / 720.0f;
        scene.Tick(1.0f / 64);  // the canvas takes its place on the screen

        for (const glm::vec3 at : {glm::vec3(0.0f), glm::vec3(4.0f, 0.0f, 3.0f), glm::vec3(-5.0f, 0.0f, -4.0f)}) {
            walker->transform().SetPosition(at);
            scene.Tick(1.0f / 64);
            const glm::vec3 head = cam->WorldToScreenPoint(at + glm::vec3(0.0f, 2.5f, 0.0f));
            const glm::vec2 pivot = RectUtility::ScreenPointOf(*marker, {0.0f, 0.0f});
            EXPECT_NEAR(pivot.x, head.x, 0.05f);
            EXPECT_NEAR(pivot.y, head.y + 40.0f * unitsToPixels, 0.05f);
        }
        const glm::vec2 before = RectUtility::ScreenPointOf(*marker, {0.0f, 0.0f});
        walker->transform().SetPosition({0.0f, 30.0f, -20.0f});  // behind the camera
        scene.Tick(1.0f / 64);
        const glm::vec2 after = RectUtility::ScreenPointOf(*marker, {0.0f, 0.0f});
        EXPECT_NEAR(after.x, before.x, 1e-3f);
        EXPECT_NEAR(after.y, before.y, 1e-3f);
    }
}
