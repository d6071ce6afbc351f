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
#include "engine/render/Sprite.h"
#include "tests/support/GrowthFixture.h"

namespace {

constexpr float kDt = 1.0f / 64;
const glm::vec3 kSpot{10.0f, 0.0f, 0.0f};
constexpr glm::vec3 kAway = fixture::GameFloor::kAway;
constexpr const char* kSpotIcon = "/Cashier0/Register/Icon";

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

// The test restaurant once the new game's face editor is closed, the player standing
// away; spots are made where a test wants them, their icon the first counter's register
// icon. "Moving" is the HUD's joystick held a pixel off its centre: the player walks, so
// slowly that it stays on a spot for many seconds.
struct SpotScene : fixture::GrowthFixture {
    engine::GameObject* iconHolder = nullptr;
    engine::Image* icon = nullptr;
    engine::Sprite* spotSprite = nullptr;

    SpotScene() {
        Launch();
        iconHolder = game.iconHolder;
        icon = game.icon;
        spotSprite = game.Get<engine::Image>(kSpotIcon)->sprite;
        PlacePlayer(kAway);
        Tick(kDt);
    }
    bool IndicatorShown() const { return game.IndicatorShown(); }
    float IndicatorFill() const { return game.IndicatorFill(); }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    // A proximity action at `position` (world), its icon set, plus `fields`.
    template <class T>
    T* MakeSpot(const std::string& name, const glm::vec3& position, const nlohmann::json& fields = nlohmann::json::object(),
                engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Make(name, parent);
        o->transform().SetPosition(position);
        auto* spot = o->AddComponent<T>();
        nlohmann::json all = fields;
        if (!all.contains("EventImage")) all["EventImage"] = kSpotIcon;
        game.Set(*spot, all);
        return spot;
    }
    CountingEventObject* Spot(const std::string& name, const nlohmann::json& fields = nlohmann::json::object(),
                       engine::GameObject* parent = nullptr) {
        return MakeSpot<CountingEventObject>(name, kSpot, fields, parent);
    }
    // Presses the joystick (a frame), drags it past the drag threshold and back to a pixel
    // up, and holds it there; or lets it go. The next frame walks (or stops) the player.
    void SetMoving(bool moving) {
        if (!moving) return Release();
        Press({0.0f, 12.0f});
        Drag({0.0f, 1.0f});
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
    // The scene draws floor 2 on layer 8 and floor 3 on layer 10.
    auto* floors = s.game.Get<BuildingCameraManager>("/Building");
    engine::Camera* camera = floors->MainCamera.Get();
    engine::Camera* second = floors->Camera.Get();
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
    EXPECT_TRUE(camera->DrawsLayer(8));
    EXPECT_FALSE(camera->DrawsLayer(10));
    EXPECT_TRUE(second->DrawsLayer(8));

    // Standing still on the arrival sends the player on after the next wait.
    s.Tick(kDt, 66);
    EXPECT_EQ(s.player->transform().Position(), arrival3->transform().Position());
    EXPECT_TRUE(camera->DrawsLayer(10));
    EXPECT_TRUE(second->DrawsLayer(10));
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
    // The player walks its own slow way off the arrival, never faster than a full stick
    // would take it: the stair it stands on never sends it back.
    const float fullStep = s.gm().Get_PlayerMoveSpeed() * kDt;
    glm::vec3 before = s.player->transform().Position();
    for (int frame = 0; frame < 100; ++frame) {
        s.Tick(kDt);
        const glm::vec3 now = s.player->transform().Position();
        EXPECT_LT(glm::distance(now, before), fullStep) << "frame " << frame;
        before = now;
    }
    EXPECT_LT(glm::distance(s.player->transform().Position(), arrival2->transform().Position()), 0.1f);
}

}  // namespace
