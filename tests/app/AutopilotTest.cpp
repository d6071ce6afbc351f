// The autopilot playing a small restaurant of its own (tests/data/scenes/small_restaurant.json):
// one counter, two makers, four tables, a trash box, an upper floor reached by stairs and a
// chain of eight spots, one of them priced in gems and one standing upstairs.
#include "app/autopilot/Autopilot.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/autopilot/AmountText.h"
#include "app/autopilot/PanelCloser.h"
#include "app/autopilot/ServedCustomers.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "tests/support/ShippedRestaurant.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The small restaurant in an --autoplay session of its own, played frame by frame as the
// headless runner plays it.
class PilotRun {
public:
    explicit PilotRun(std::uint64_t seed = 7) {
        AppOptions o;
        o.autoplay = true;
        o.fresh = true;
        o.seed = seed;
        o.lang = "en";
        o.clock = "2026-05-01T09:00";
        o.saveDir = folder_.str();
        o.scenePath = std::string(BURGER_TEST_DATA_DIR) + "/scenes/small_restaurant.json";
        const std::optional<std::string> error = session_.Open(o, true);
        if (error) throw std::runtime_error(*error);
        scene().System<ServedCustomers>();
        pilot().SetTrace([this](const std::string& line) { trace.push_back(line); });
    }

    // Plays until `done` holds after a frame, or for `seconds`; true when `done` came.
    bool Play(float seconds, const std::function<bool()>& done = {}) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            session_.Step(kFrame);
            if (afterFrame) afterFrame();
            if (done && done()) return true;
        }
        return false;
    }

    // "/Root/Child/..." whether shown or hidden.
    engine::GameObject* Obj(const std::string& path) {
        engine::GameObject* o = fixture::FindByPath(scene(), path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    bool Shown(const std::string& path) { return Obj(path)->ActiveInHierarchy(); }
    glm::vec3 PlayerAt() { return Obj("/Player")->transform().Position(); }
    int SpotsBought() const {
        int n = 0;
        for (const auto& spot : StoreManager::instance->BuyObjects) n += !spot->gameObject().ActiveInHierarchy();
        return n;
    }

    engine::Scene& scene() { return session_.scene(); }
    Autopilot& pilot() { return *session_.Pilot(); }

    std::vector<std::string> trace;
    std::function<void()> afterFrame;

private:
    fixture::TempFolder folder_;  // outlives the session that holds its lock
    GameSession session_;
};

TEST(ShownAmountTest, ReadsTheNumberFormatBack) {
    const struct {
        const char* text;
        bool ok;
        std::int64_t low, high;
    } cases[] = {
        {"0", true, 0, 0},
        {"999", true, 999, 999},
        {"-5", true, -5, -5},
        {" 42 ", true, 42, 42},
        // Two decimals of thousands: the label stands for half a step either way.
        {"1.50K", true, 1495, 1504},
        {"1.00K", true, 995, 1004},
        {"1000.00K", true, 999995, 1000004},
        {"2.31M", true, 2305000, 2314999},
        {"2147.48M", true, 2147475000, 2147484999},
        {"", false, 0, 0},
        {"MAX", false, 0, 0},
        {"1.2.3", false, 0, 0},
        {"5X", false, 0, 0},
        {"K", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ShownAmount> shown = ParseShownAmount(c.text);
        ASSERT_EQ(shown.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(shown->low, c.low);
        EXPECT_EQ(shown->high, c.high);
    }
}

TEST(PanelCloserTest, TakesOnlyTheCloseMark) {
    engine::Platform platform;
    engine::Scene scene(&platform, 1);
    engine::GameObject* panel = scene.CreateObject("Panel");
    struct Case {
        const char* name;
        const char* operation;  // "" for a button wired in code
        int argument;
        const char* label;
        bool closes;
    };
    const Case cases[] = {
        {"A", "Shop_Off", 0, "", true},
        {"B", "Mover_Exit", 0, "", true},
        {"C", "SetActive", 0, "", true},
        {"D", "SetActive", 1, "", false},
        {"E", "Shop_Gold_Buy", 2, "Close", false},  // what it is bound to decides, not its label
        {"EndButton", "", 0, "", true},
        {"Close", "", 0, "", true},
        {"F", "", 0, "확인", true},
        {"G", "", 0, "OK", true},
        {"HairRight", "", 0, ">", false},
        {"BuyButton", "", 0, "OK", false},
        {"H", "", 0, "100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* o = scene.CreateObject(c.name, &panel->transform());
        auto* button = o->AddComponent<engine::Button>();
        if (*c.operation) button->onClick.bindings.push_back({&panel->transform(), c.operation, c.argument});
        if (*c.label) {
            engine::GameObject* label = scene.CreateObject("Label", &o->transform());
            label->AddComponent<engine::RectTransform>();
            label->AddComponent<engine::Text>()->text = c.label;
        }
        EXPECT_EQ(PanelCloser::CloseScore(*button) > 0, c.closes);
    }
}

TEST(AutopilotTest, ClosesTheFaceEditorWithATap) {
    PilotRun run;
    ASSERT_TRUE(run.Play(0.1f, [&] { return run.Shown("/Hud/UI/FaceEditor"); })) << "a new game opens the face editor";
    EXPECT_TRUE(run.Play(1.0f, [&] { return !run.Shown("/Hud/UI/FaceEditor"); }));
    EXPECT_EQ(run.pilot().PanelsClosed(), 1);
}

TEST(AutopilotTest, StandsStillWhileTheFlyOverHidesTheUi) {
    PilotRun run;
    // The first purchase flies the camera to the new table with the UI hidden.
    ASSERT_TRUE(run.Play(60.0f, [&] { return !run.Shown("/Hud/UI"); }));
    const glm::vec3 at = run.PlayerAt();
    int hiddenFrames = 0;
    run.Play(10.0f, [&] {
        if (run.Shown("/Hud/UI")) return true;
        ++hiddenFrames;
        EXPECT_EQ(run.PlayerAt(), at) << "moved while the UI was hidden";
        return false;
    });
    EXPECT_GT(hiddenFrames, 60);
    ASSERT_TRUE(run.Shown("/Hud/UI"));
    // Back on screen, it walks on.
    EXPECT_TRUE(run.Play(3.0f, [&] { return glm::distance(run.PlayerAt(), at) > 0.5f; }));
}

// The joystick turns the player in its own axes; the pilot steers by what the screen shows,
// so a camera that looks askew still brings it where it wants to go.
TEST(AutopilotTest, SteersByTheScreenWhateverWayTheCameraLooks) {
    for (float yaw : {0.0f, 35.0f, -60.0f}) {
        SCOPED_TRACE(yaw);
        PilotRun run;
        run.Obj("/Player/CameraHome")->transform().SetLocalEulerAngles({50.0f, yaw, 0.0f});
        // The give-money pile, then the tutorial's spot with what it gave.
        EXPECT_TRUE(run.Play(40.0f, [&] { return !run.Shown("/Spot0"); }));
    }
}

// Touching a pickup opens its popup at once; the pilot walks round one in its way.
TEST(AutopilotTest, WalksRoundAnAdPickupInItsWay) {
    PilotRun run;
    run.Play(2 * kFrame);  // the registry hides its pickups at start
    // Right between the player and the first maker, where its first walk goes.
    engine::GameObject* pickup = run.Obj("/Ad1");
    pickup->transform().SetPosition({-3.0f, 0.0f, -2.0f});
    pickup->SetActive(true);
    bool touched = false;
    run.afterFrame = [&] { touched = touched || run.Shown("/Hud/UI/FreeGift") || !pickup->ActiveSelf(); };
    // The fly-over after the face editor comes first.
    EXPECT_TRUE(run.Play(15.0f, [&] { return glm::distance(run.PlayerAt(), glm::vec3(-6.0f, 0.0f, -4.0f)) < 2.0f; }));
    // And on to the give-money pile, the other side of it.
    EXPECT_TRUE(run.Play(20.0f, [&] { return GameManager::Instance->Get_CurMoney() > 0 || !run.Shown("/Spot0"); }));
    EXPECT_FALSE(touched);
}

TEST(AutopilotTest, ClosesAPopupThatCoversTheJoystick) {
    PilotRun run;
    ASSERT_TRUE(run.Play(120.0f, [&] { return GameManager::Instance->Get_TutorialEnd(); }));
    const int closed = run.pilot().PanelsClosed();
    // As when the player walks into a pickup: the free gift popup over the middle of the screen.
    run.Obj("/Hud/UI/FreeGift")->SetActive(true);
    EXPECT_TRUE(run.Play(1.0f, [&] { return !run.Shown("/Hud/UI/FreeGift"); }));
    EXPECT_EQ(run.pilot().PanelsClosed(), closed + 1);
}

TEST(AutopilotTest, FinishesTheTutorialAndBuysTheWholeChainUpstairsAndInGems) {
    PilotRun run;
    EXPECT_TRUE(run.Play(180.0f, [&] { return GameManager::Instance->Get_TutorialEnd(); }));
    const int chain = static_cast<int>(StoreManager::instance->BuyObjects.size());
    ASSERT_EQ(chain, 8);
    EXPECT_TRUE(run.Play(600.0f, [&] { return run.SpotsBought() == chain; })) << run.SpotsBought() << " of " << chain;
    // Spot 6 stands on the upper floor, spot 7 back downstairs.
    EXPECT_GE(run.pilot().FloorChanges(), 2);
    EXPECT_FALSE(run.Shown("/Spot3")) << "the gem-priced spot";
}

TEST(AutopilotTest, OneSeedPlaysTheSameGame) {
    // One run after the other: the game's hubs are one per process.
    auto play = [] {
        PilotRun run(21);
        run.Play(120.0f);
        return std::make_pair(run.trace, run.PlayerAt());
    };
    const auto a = play();
    const auto b = play();
    EXPECT_GT(a.first.size(), 10u);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

// Counted from outside as well: a payment sends one bill worth the burger price per
// burger from the paying customer to the counter's pile.
TEST(ServedCustomersTest, CountsEveryPayment) {
    PilotRun run;
    std::set<std::uint64_t> seenBills;
    int payments = 0;
    run.afterFrame = [&] {
        std::set<std::uint64_t> payersNow;
        for (MoneyObjectElement* bill : run.scene().FindObjectsOfType<MoneyObjectElement>()) {
            if (!seenBills.insert(engine::Ref<MoneyObjectElement>(bill).Key()).second) continue;
            if (bill->IsCash || bill->Get_Reward() != GameManager::Instance->Get_BurgerCost() || !bill->Get_Giver()) continue;
            payersNow.insert(engine::Ref<engine::GameObject>(bill->Get_Giver()).Key());
        }
        payments += static_cast<int>(payersNow.size());
    };
    run.Play(240.0f);
    const ServedCustomers* served = run.scene().FindSystem<ServedCustomers>();
    ASSERT_NE(served, nullptr);
    EXPECT_GT(payments, 5);
    EXPECT_EQ(served->Count(), payments);
}

}  // namespace
