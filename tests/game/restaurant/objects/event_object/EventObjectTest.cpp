#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/event_object/EventObject.h"
#include "game/restaurant/objects/event_object/FloorEventObject.h"
#include "tests/support/TableFixture.h"

namespace {

constexpr float kDt = 1.0f / 64;
const glm::vec3 kSpot{10.0f, 0.0f, 0.0f};
const glm::vec3 kAway{-10.0f, 0.0f, 0.0f};

// Counts what the base step asks of its subclass; `allow` is the permission it gives.
class CountingEventObject : public EventObject {
    ENGINE_COMPONENT(CountingEventObject, EventObject)
public:
    int works = 0;
    int exits = 0;
    bool allow = true;
    std::vector<std::int64_t> workFrames;

protected:
    void EventWork() override {
        ++works;
        workFrames.push_back(scene().Time().FrameCount());
    }
    void PlayerExit() override { ++exits; }
    void UpdateWork() override { workIf = allow; }
};
ENGINE_REGISTER_COMPONENT(CountingEventObject)

struct SpotScene : fixture::TableFixture {
    SpotScene() {
        Build();
        PlacePlayer(kAway);
        Tick(kDt);
    }
    CountingEventObject* Spot(const std::string& name, const nlohmann::json& fields = nlohmann::json::object(),
                       engine::GameObject* parent = nullptr) {
        return MakeSpot<CountingEventObject>(name, kSpot, fields, parent);
    }
    // Frames until the first work, counted from the next one; 0 when none within `limit`.
    int FramesToWork(CountingEventObject& spot, int limit = 400) {
        const int before = spot.works;
        for (int frame = 1; frame <= limit; ++frame) {
            Tick(kDt);
            if (spot.works > before) return frame;
        }
        return 0;
    }
};

TEST(EventObjectTest, WorksAfterItsWorkTimeScaledByTheDealSpeed) {
    // The wait grows by the frame time times the deal speed and is tested before it grows:
    // at speed 1 it passes 1 s in the 66th frame of 1/64 s.
    struct Case {
        int dealLevel;
        float workTime;
        int frames;
    };
    const Case cases[] = {{1, 1.0f, 66}, {2, 1.0f, 57}, {3, 1.0f, 51}, {1, 0.5f, 34}, {3, 2.0f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "deal level " << c.dealLevel << ", work time " << c.workTime);
        SpotScene s;
        for (int level = 1; level < c.dealLevel; ++level) s.gm().Add_Upgrade_Level(2);
        CountingEventObject* spot = s.Spot("Spot", {{"WorkTime", c.workTime}});
        s.PlacePlayer(kSpot);
        EXPECT_EQ(s.FramesToWork(*spot), c.frames);
    }
}

TEST(EventObjectTest, TheIndicatorShowsTheSpotsIconFillAndScaleWhileWaiting) {
    SpotScene s;
    s.Spot("Spot", {{"WorkTime", 2.0f}, {"Scale", 1.5f}});
    s.Tick(kDt, 8);
    EXPECT_FALSE(s.IndicatorShown());
    s.PlacePlayer(kSpot);
    s.Tick(kDt);
    EXPECT_TRUE(s.IndicatorShown());
    EXPECT_FLOAT_EQ(s.IndicatorFill(), 0.0f);
    EXPECT_EQ(s.icon->sprite, s.spotSprite);
    EXPECT_FLOAT_EQ(s.iconHolder->transform().LocalScale().x, 1.5f);
    s.Tick(kDt, 64);
    EXPECT_FLOAT_EQ(s.IndicatorFill(), 0.5f);
    s.Tick(kDt, 64);
    EXPECT_FLOAT_EQ(s.IndicatorFill(), 1.0f);
    s.Tick(kDt);
    EXPECT_FALSE(s.IndicatorShown()) << "hidden once the action is done";
}

TEST(EventObjectTest, AOneShotSpotWorksOncePerVisitAndARepeatingOneEveryCycle) {
    struct Case {
        bool repeat;
        std::vector<std::int64_t> frames;  // relative to stepping on
    };
    const Case cases[] = {{false, {66}}, {true, {66, 131, 196, 261}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "IsWorkWhile " << c.repeat);
        SpotScene s;
        CountingEventObject* spot = s.Spot("Spot", {{"IsWorkWhile", c.repeat}});
        s.Tick(kDt);
        s.PlacePlayer(kSpot);
        const std::int64_t start = s.scene().Time().FrameCount();
        s.Tick(kDt, 300);
        std::vector<std::int64_t> relative;
        for (auto f : spot->workFrames) relative.push_back(f - start);
        EXPECT_EQ(relative, c.frames);
        EXPECT_EQ(spot->exits, 0);
        if (!c.repeat) {
            EXPECT_FALSE(s.IndicatorShown());
        }

        // Stepping off and on again starts a new wait from 0.
        s.PlacePlayer(kAway);
        s.Tick(kDt);
        EXPECT_EQ(spot->exits, 1);
        s.Tick(kDt, 10);
        EXPECT_EQ(spot->exits, 1) << "once per visit";
        s.PlacePlayer(kSpot);
        EXPECT_EQ(s.FramesToWork(*spot), 66);
    }
}

TEST(EventObjectTest, TheSpotCountsThePlayerInOnlyWhenNearStillAndAllowed) {
    struct Case {
        const char* what;
        glm::vec3 offset;
        bool moving;
        bool mustStand;
        bool allow;
        bool works;
    };
    const Case cases[] = {
        {"standing on it", {0.0f, 0.0f, 0.0f}, false, true, true, true},
        {"just inside", {0.0f, 0.0f, 0.99f}, false, true, true, true},
        {"at the radius", {0.0f, 0.0f, 1.0f}, false, true, true, false},
        {"moving", {0.0f, 0.0f, 0.0f}, true, true, true, false},
        {"moving where standing is not asked", {0.0f, 0.0f, 0.0f}, true, false, true, true},
        {"not allowed", {0.0f, 0.0f, 0.0f}, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpotScene s;
        CountingEventObject* spot = s.Spot("Spot", {{"MustStand", c.mustStand}});
        spot->allow = c.allow;
        s.Tick(kDt);
        s.PlacePlayer(kSpot + c.offset);
        s.SetMoving(c.moving);
        s.Tick(kDt, 2);
        EXPECT_EQ(s.IndicatorShown(), c.works);
        EXPECT_EQ(s.FramesToWork(*spot, 100) != 0, c.works);
    }
}

TEST(EventObjectTest, StartingToMoveLeavesTheSpotAndStoppingWaitsAfresh) {
    SpotScene s;
    CountingEventObject* spot = s.Spot("Spot");
    s.PlacePlayer(kSpot);
    s.Tick(kDt, 40);
    ASSERT_TRUE(s.IndicatorShown());
    s.SetMoving(true);
    s.Tick(kDt);
    EXPECT_FALSE(s.IndicatorShown());
    EXPECT_EQ(spot->exits, 1);
    s.Tick(kDt, 100);
    EXPECT_EQ(spot->works, 0);
    s.SetMoving(false);
    EXPECT_EQ(s.FramesToWork(*spot), 66);
}

TEST(EventObjectTest, ASpotSwitchedOffUnderThePlayerCountsAsLeft) {
    struct Case {
        const char* what;
        std::function<void(CountingEventObject&, bool)> set;
    };
    const Case cases[] = {
        {"component", [](CountingEventObject& spot, bool on) { spot.SetEnabled(on); }},
        {"object", [](CountingEventObject& spot, bool on) { spot.gameObject().SetActive(on); }},
        {"parent", [](CountingEventObject& spot, bool on) { spot.transform().Parent()->gameObject().SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpotScene s;
        engine::GameObject* holder = s.Make("Holder");
        CountingEventObject* spot = s.Spot("Spot", {}, holder);
        s.PlacePlayer(kSpot);
        s.Tick(kDt, 40);
        ASSERT_TRUE(s.IndicatorShown());

        c.set(*spot, false);
        EXPECT_EQ(spot->exits, 1);
        EXPECT_FALSE(s.IndicatorShown()) << "hidden at once";
        s.Tick(kDt, 10);
        EXPECT_FALSE(s.IndicatorShown());

        // Back on: the wait starts from 0, not from where it was.
        c.set(*spot, true);
        EXPECT_EQ(s.FramesToWork(*spot), 66);

        // A one-shot spot that has worked works again after being switched off and on.
        c.set(*spot, false);
        EXPECT_EQ(spot->exits, 2);
        c.set(*spot, true);
        EXPECT_EQ(s.FramesToWork(*spot), 66);
    }
}

TEST(EventObjectTest, OverlappingSpotsShareTheIndicatorAndASwitchedOffOneHidesOnlyItsOwn) {
    SpotScene s;
    CountingEventObject* first = s.Spot("First");
    CountingEventObject* second = s.Spot("Second", {{"WorkTime", 3.0f}});
    s.PlacePlayer(kSpot);
    s.Tick(kDt, 10);
    ASSERT_TRUE(s.IndicatorShown());
    // The later step wins the shared indicator.
    EXPECT_FLOAT_EQ(s.IndicatorFill(), (9.0f / 64) / 3.0f);

    first->SetEnabled(false);
    EXPECT_TRUE(s.IndicatorShown()) << "the second spot is filling it";
    second->SetEnabled(false);
    EXPECT_FALSE(s.IndicatorShown());
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(second->exits, 1);
}

TEST(EventObjectTest, FloorSpotsMoveThePlayerAndShowTheFloorsUpToTheArrival) {
    SpotScene s;
    s.scene().SetLayerName(10, "Floor2");
    s.scene().SetLayerName(11, "Floor3");
    engine::GameObject* cameraObject = s.Make("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* secondObject = s.Make("SecondCamera");
    auto* second = secondObject->AddComponent<engine::Camera>();
    auto* floors = s.Make("Building")->AddComponent<BuildingCameraManager>();
    floors->MainCamera = camera;
    floors->Camera = second;
    floors->FloorLayerNames = {"Floor2", "Floor3"};
    floors->SetAllAlphaZero(1);

    // The second floor's arrival point lies on the stair up to the third.
    engine::GameObject* arrival2 = s.Make("Arrival2");
    arrival2->transform().SetPosition({30.0f, 4.0f, 0.0f});
    engine::GameObject* arrival3 = s.Make("Arrival3");
    arrival3->transform().SetPosition({50.0f, 8.0f, 0.0f});
    s.MakeSpot<FloorEventObject>("Stair1", kSpot, {{"Pos", "Arrival2"}, {"ToFloor", 2}});
    s.MakeSpot<FloorEventObject>("Stair2", {30.0f, 4.0f, 0.0f}, {{"Pos", "Arrival3"}, {"ToFloor", 3}});

    s.PlacePlayer(kSpot);
    s.Tick(kDt, 65);
    EXPECT_EQ(s.player->transform().Position(), kSpot);
    s.Tick(kDt);
    EXPECT_EQ(s.player->transform().Position(), arrival2->transform().Position());
    EXPECT_TRUE(camera->DrawsLayer(10));
    EXPECT_FALSE(camera->DrawsLayer(11));
    EXPECT_TRUE(second->DrawsLayer(10));

    // Standing still on the arrival sends the player on after the next wait.
    s.Tick(kDt, 66);
    EXPECT_EQ(s.player->transform().Position(), arrival3->transform().Position());
    EXPECT_TRUE(camera->DrawsLayer(11));
    EXPECT_TRUE(second->DrawsLayer(11));
}

TEST(EventObjectTest, MovingOffAnArrivalOnAStairKeepsThePlayerThere) {
    SpotScene s;
    engine::GameObject* arrival2 = s.Make("Arrival2");
    arrival2->transform().SetPosition({30.0f, 4.0f, 0.0f});
    engine::GameObject* back = s.Make("Back");
    back->transform().SetPosition(kSpot);
    s.MakeSpot<FloorEventObject>("Stair1", kSpot + glm::vec3(0.0f, 0.0f, 0.5f), {{"Pos", "Arrival2"}, {"ToFloor", 2}});
    s.MakeSpot<FloorEventObject>("Stair2", {30.0f, 4.0f, 0.0f}, {{"Pos", "Back"}, {"ToFloor", 1}});
    s.PlacePlayer(kSpot);
    s.Tick(kDt, 66);
    ASSERT_EQ(s.player->transform().Position(), arrival2->transform().Position());
    s.SetMoving(true);
    s.Tick(kDt, 100);
    EXPECT_EQ(s.player->transform().Position(), arrival2->transform().Position());
}

}  // namespace
