#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/restaurant/BuildingInExitChecker.h"
#include "game/restaurant/BuildingCameraManager.h"

namespace {

constexpr int kFloor2 = 10, kFloor3 = 11, kFloor4 = 12;
constexpr std::uint32_t kFloorBits = (1u << kFloor2) | (1u << kFloor3) | (1u << kFloor4);
// The second camera draws only a few layers, some floors among them, and the top bit
// that a layer index of -1 would reach.
constexpr std::uint32_t kSecondMask = (1u << 0) | (1u << 5) | (1u << kFloor3) | (1u << 31);

// A building with floors 2 to 4 on their own layers and the two cameras whose masks follow the floor.
struct Building {
    engine::Scene scene;
    BuildingCameraManager* floors = nullptr;
    engine::Camera* main = nullptr;
    engine::Camera* second = nullptr;

    explicit Building(std::vector<std::string> names = {"Floor2", "Floor3", "Floor4"}) {
        scene.SetLayerName(kFloor2, "Floor2");
        scene.SetLayerName(kFloor3, "Floor3");
        scene.SetLayerName(kFloor4, "Floor4");
        main = scene.CreateObject("MainCamera")->AddComponent<engine::Camera>();
        second = scene.CreateObject("SecondCamera")->AddComponent<engine::Camera>();
        second->cullingMask = kSecondMask;
        floors = scene.CreateObject("BuildingCameraManager")->AddComponent<BuildingCameraManager>();
        floors->MainCamera = main;
        floors->Camera = second;
        floors->FloorLayerNames = std::move(names);
    }
};

// The floor layers each camera should draw on floor `value`, the other bits as they were.
std::uint32_t Expected(std::uint32_t start, std::uint32_t shownFloors) {
    return (start & ~kFloorBits) | shownFloors;
}

std::uint32_t ShownOnFloor(int value) {
    const std::uint32_t order[] = {1u << kFloor2, 1u << kFloor3, 1u << kFloor4};
    std::uint32_t shown = 0;
    for (int i = 0; i < 3; ++i)
        if (i < value - 1) shown |= order[i];
    return shown;
}

TEST(BuildingVisibility, EachFloorDrawsTheFloorsUpToItselfAndKeepsTheOtherLayers) {
    Building b;
    struct Case {
        int value;
        std::uint32_t shown;
    };
    // Out of order and repeated: each call recomputes the floor bits from scratch.
    const Case cases[] = {
        {4, (1u << kFloor2) | (1u << kFloor3) | (1u << kFloor4)},
        {0, 0},
        {2, 1u << kFloor2},
        {1, 0},
        {3, (1u << kFloor2) | (1u << kFloor3)},
        {5, kFloorBits},
        {2, 1u << kFloor2},
        {4, kFloorBits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.value));
        b.floors->SetAllAlphaZero(c.value);
        EXPECT_EQ(b.main->cullingMask, Expected(0xFFFFFFFFu, c.shown));
        EXPECT_EQ(b.second->cullingMask, Expected(kSecondMask, c.shown));
        EXPECT_EQ(b.floors->Get_CurFloorIndex(), c.value);
    }
}

TEST(BuildingVisibility, ResetReappliesTheFloorLastGiven) {
    Building b;
    // Outside and the ground floor look the same; the reset tells them apart by what it re-applies.
    b.floors->SetAllAlphaZero(0);
    const std::uint32_t outside = b.main->cullingMask;
    b.floors->SetAllAlphaZero(1);
    EXPECT_EQ(b.main->cullingMask, outside);

    b.floors->SetAllAlphaZero(3);
    b.main->cullingMask = 0;  // something else drew with its own mask meanwhile
    b.second->cullingMask = 0xFFFFFFFFu;
    b.floors->Set_Reset();
    EXPECT_EQ(b.floors->Get_CurFloorIndex(), 3);
    EXPECT_EQ(b.main->cullingMask, ShownOnFloor(3));
    EXPECT_EQ(b.second->cullingMask, Expected(0xFFFFFFFFu, ShownOnFloor(3)));
}

TEST(BuildingVisibility, AnUndefinedLayerNameIsSkippedWithAWarning) {
    Building b({"Floor2", "NoSuchFloor", "Floor4"});
    engine::LogCapture log;
    b.floors->SetAllAlphaZero(1);
    // Every defined floor hidden, and no other bit touched: 1 << -1 would have hit bit 31.
    EXPECT_EQ(b.main->cullingMask, 0xFFFFFFFFu & ~((1u << kFloor2) | (1u << kFloor4)));
    EXPECT_EQ(b.second->cullingMask, kSecondMask);
    EXPECT_TRUE(log.Contains("NoSuchFloor", engine::LogLevel::Warning));

    // Entry 2 is floor 4: the missing entry keeps its place in the list.
    b.floors->SetAllAlphaZero(4);
    EXPECT_EQ(b.main->cullingMask, 0xFFFFFFFFu);
    EXPECT_EQ(b.second->cullingMask, kSecondMask | (1u << kFloor2) | (1u << kFloor4));
    b.floors->SetAllAlphaZero(3);
    EXPECT_EQ(b.main->cullingMask, 0xFFFFFFFFu & ~(1u << kFloor4));
}

TEST(BuildingVisibility, TheDoorTriggersResetTheViewOnlyForThePlayer) {
    struct Case {
        const char* name;
        bool isExit;
        const char* tag;
        int floorAfter;
    };
    const Case cases[] = {
        {"the player leaves", true, "Player", 0},
        {"the player enters", false, "Player", 1},
        {"a customer passes the exit", true, "Customer", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Building b;
        b.floors->SetAllAlphaZero(3);
        engine::GameObject* door = b.scene.CreateObject("Door");
        door->AddComponent<engine::SphereCollider>()->isTrigger = true;
        door->AddComponent<BuildingInExitChecker>()->IsExit = c.isExit;
        engine::GameObject* walker = b.scene.CreateObject("Walker");
        walker->tag = c.tag;
        walker->AddComponent<engine::SphereCollider>();
        walker->transform().SetPosition({10.0f, 0.0f, 0.0f});
        b.scene.Tick(1.0f / 64);
        EXPECT_EQ(b.floors->Get_CurFloorIndex(), 3);

        walker->transform().SetPosition({0.2f, 0.0f, 0.0f});
        b.scene.Tick(1.0f / 64);
        b.scene.Tick(1.0f / 64);
        EXPECT_EQ(b.floors->Get_CurFloorIndex(), c.floorAfter);
        EXPECT_EQ(b.main->cullingMask, Expected(0xFFFFFFFFu, ShownOnFloor(c.floorAfter)));
    }
}

}  // namespace
