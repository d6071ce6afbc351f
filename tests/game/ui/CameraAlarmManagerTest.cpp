#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/ui/CameraAlarmManager.h"
#include "tests/support/TestScene.h"

namespace {

constexpr float kDt = 1.0f / 64;
constexpr float kStep = 7.0f * kDt;  // the default speed over one frame
constexpr int kFloorLayer = 10;

// A fly-over camera, the UI root, a start and a far target, and the floor manager whose
// view the end of a fly-over applies again.
struct FlyOver {
    engine::Scene scene;
    std::map<std::string, engine::GameObject*> named;
    CameraAlarmManager* alarm = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* target = nullptr;
    BuildingCameraManager* floors = nullptr;
    engine::Camera* mainCamera = nullptr;

    FlyOver() {
        ui = Make("UIRoot");
        camera = Make("FlyCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetRotation(glm::quat(glm::vec3(0.5f, 1.0f, 0.0f)));
        camera->SetActive(false);
        start = Make("Start");
        start->transform().SetPosition({1.0f, 2.0f, 3.0f});
        target = Make("Target");
        target->transform().SetPosition({101.0f, 2.0f, 3.0f});
        alarm = Make("CameraAlarm")->AddComponent<CameraAlarmManager>();
        fixture::SetFields(*alarm, {{"UIObject", "UIRoot"}, {"CameraObject", "FlyCamera"}}, named);

        scene.SetLayerName(kFloorLayer, "Floor2");
        mainCamera = Make("MainCamera")->AddComponent<engine::Camera>();
        floors = Make("Floors")->AddComponent<BuildingCameraManager>();
        floors->MainCamera = mainCamera;
        floors->FloorLayerNames = {"Floor2"};
        scene.Tick(kDt);
    }
    engine::GameObject* Make(const std::string& name) {
        engine::GameObject* o = scene.CreateObject(name);
        named[name] = o;
        return o;
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDt);
    }
    float Travelled() const { return camera->transform().Position().x - 1.0f; }
    bool Flying() const { return camera->ActiveSelf() && !ui->ActiveSelf(); }
    bool Idle() const { return !camera->ActiveSelf() && ui->ActiveSelf(); }
};

TEST(CameraAlarmManager, HoldsOneSecondThenMovesAtSevenAndRestoresTheFloorAndTheUiAtTheEnd) {
    FlyOver f;
    f.floors->SetAllAlphaZero(3);  // floor 2 drawn
    const glm::quat rotation = f.camera->transform().Rotation();
    f.alarm->Request(f.start, f.target, 4.0f, 1);  // curFloor is not what the end applies
    EXPECT_TRUE(f.Flying());
    EXPECT_EQ(f.camera->transform().Position(), f.start->transform().Position());

    // The camera stands still while no more than 1.0 s has gone by before a frame.
    f.Tick(65);
    EXPECT_EQ(f.Travelled(), 0.0f);
    f.Tick(1);
    EXPECT_NEAR(f.Travelled(), kStep, 1e-5f);
    f.Tick(64);
    EXPECT_NEAR(f.Travelled(), 65 * kStep, 1e-3f) << "7 units per second";
    EXPECT_EQ(f.camera->transform().Position().y, 2.0f);
    EXPECT_EQ(f.camera->transform().Rotation(), rotation) << "only the position moves";

    f.mainCamera->cullingMask = 0;  // the fly-over camera drew the floors its own way meanwhile
    f.Tick(127);  // 257 frames: exactly 4.0 s had gone by before the last of them
    EXPECT_TRUE(f.Flying());
    EXPECT_EQ(f.mainCamera->cullingMask, 0u);
    f.Tick(1);
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(f.alarm->Get_StartCheck(), false);
    EXPECT_EQ(f.floors->Get_CurFloorIndex(), 3);
    EXPECT_EQ(f.mainCamera->cullingMask, 1u << kFloorLayer) << "floor 3 draws floor 2 again";
    // The ending frame still moved: 193 steps in all.
    EXPECT_NEAR(f.Travelled(), 193 * kStep, 1e-3f);

    const float end = f.Travelled();
    f.mainCamera->cullingMask = 0;
    f.Tick(64);
    EXPECT_EQ(f.Travelled(), end) << "idle: no timer, no movement";
    EXPECT_EQ(f.mainCamera->cullingMask, 0u) << "one end only";
}

TEST(CameraAlarmManager, ANewRequestRestartsTheFlightFromItsOwnStart) {
    FlyOver f;
    f.alarm->Request(f.start, f.target, 4.0f, 0);
    f.Tick(130);
    ASSERT_GT(f.Travelled(), 0.0f);

    engine::GameObject* second = f.Make("SecondStart");
    second->transform().SetPosition({-50.0f, 0.0f, 0.0f});
    f.alarm->Request(second, f.target, 3.5f, 0);
    EXPECT_EQ(f.camera->transform().Position(), second->transform().Position());
    EXPECT_TRUE(f.Flying());

    f.Tick(65);
    EXPECT_EQ(f.camera->transform().Position(), second->transform().Position()) << "holds again for 1 s";
    f.Tick(160);  // 225 frames: exactly 3.5 s before the last; the first flight's end has long passed
    EXPECT_TRUE(f.Flying());
    f.Tick(1);
    EXPECT_TRUE(f.Idle());
}

TEST(CameraAlarmManager, EdgeDurationsAndTargets) {
    struct Case {
        const char* name;
        float time;
        glm::vec3 target;
        int framesToEnd;
        float travelled;
    };
    const Case cases[] = {
        // Both tests pass first on the same frame: one step, then the end.
        {"exactly 1.0 s", 1.0f, {101.0f, 2.0f, 3.0f}, 66, kStep},
        // Shorter than 1.0 s by more than a frame: no movement at all.
        {"0.5 s", 0.5f, {101.0f, 2.0f, 3.0f}, 34, 0.0f},
        // Nearer than one step: it lands on the target and stays.
        {"a target within one step", 2.0f, {1.05f, 2.0f, 3.0f}, 130, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlyOver f;
        f.target->transform().SetPosition(c.target);
        f.ui->SetActive(false);  // hidden before the request: still shown at the end
        f.alarm->Request(f.start, f.target, c.time, 0);
        f.Tick(c.framesToEnd - 1);
        EXPECT_TRUE(f.Flying());
        f.Tick(1);
        EXPECT_TRUE(f.Idle());
        EXPECT_NEAR(f.Travelled(), c.travelled, 1e-5f);
        if (c.travelled > 0.0f && c.travelled < kStep) {
            EXPECT_EQ(f.camera->transform().Position(), c.target);
        }
    }
}

}  // namespace
