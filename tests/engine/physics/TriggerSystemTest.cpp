/*
 * Runs scenes frame by frame and compares the trigger callbacks, as lines of text, with what is
 * expected. TriggerProbe appends a line to the global g_events for each enter or exit it receives,
 * and the fixture's Tick empties that list, steps the scene and hands back what the step produced.
 * What a test finds in g_events between two Ticks was therefore sent from inside a call it made
 * there, such as SetActive. Where whole lists are compared, the order of the lines counts too. The
 * last test uses no fixture and drives two scenes of its own, so it manages g_events itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerSystem.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Writes "receiver>enter:other" for every trigger callback it gets; an optional hook
// lets a test act from inside the callback.
class TriggerProbe : public Component {
    ENGINE_COMPONENT(TriggerProbe, Component)
public:
    std::function<void(TriggerProbe&, Collider&, bool)> onEvent;
    void OnTriggerEnter(Collider& other) override { Record(other, true); }
    void OnTriggerExit(Collider& other) override { Record(other, false); }

private:
    // The line is written before the hook runs, so callbacks that the hook sets off, such as an
    // exit caused by hiding an object, come after it in the list.
    void Record(Collider& other, bool enter) {
        g_events.push_back(gameObject().name + (enter ? ">enter:" : ">exit:") + other.gameObject().name);
        if (onEvent) onEvent(*this, other, enter);
    }
};
ENGINE_REGISTER_COMPONENT(TriggerProbe)

using Events = std::vector<std::string>;

class TriggerSystemTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }

    GameObject* Volume(const std::string& name, const glm::vec3& at, const glm::vec3& size = glm::vec3(2.0f)) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        o->AddComponent<TriggerProbe>();
        return o;
    }
    GameObject* Ball(const std::string& name, const glm::vec3& at, float radius = 0.5f) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>()->radius = radius;
        o->AddComponent<TriggerProbe>();
        return o;
    }
    // The events one frame produced.
    Events Tick() {
        // Drops lines left from calls made since the last Tick, so a test that cares about those
        // has to look at g_events first.
        g_events.clear();
        scene.Tick(1.0f / 64);
        Events out;
        out.swap(g_events);
        return out;
    }

    Scene scene;
};

TEST_F(TriggerSystemTest, MovingInAndOutGivesOneEnterAndOneExitToBothSides) {
    Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {5, 0, 0});
    EXPECT_TRUE(Tick().empty());

    ball->transform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Tick(), (Events{"Zone>enter:Ball", "Ball>enter:Zone"}));
    ball->transform().SetPosition({-0.5f, 0, 0});
    EXPECT_TRUE(Tick().empty()) << "moving inside is no new contact";

    ball->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Tick(), (Events{"Zone>exit:Ball", "Ball>exit:Zone"}));
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(scene.System<TriggerSystem>().ContactCount(), 0u);
}

// Moves its object during Update, to show where in the frame contacts are worked out.
class SlideInUpdate : public Component {
    ENGINE_COMPONENT(SlideInUpdate, Component)
public:
    glm::vec3 to{0.0f};
    void Update() override { transform().SetPosition(to); }
};
ENGINE_REGISTER_COMPONENT(SlideInUpdate)

TEST_F(TriggerSystemTest, ContactsUseThePositionsAtTheEndOfThePreviousFrame) {
    Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {5, 0, 0});
    ball->AddComponent<SlideInUpdate>()->to = {0, 0, 0};
    // The trigger step comes before Update within a Tick, so this step still saw the ball at x = 5
    // and the next one finds it at the origin.
    EXPECT_TRUE(Tick().empty()) << "moved in this frame's update: seen by the next trigger step";
    EXPECT_EQ(Tick().size(), 2u);
}

TEST_F(TriggerSystemTest, ObjectShownOrCreatedInsideGetsEnterAtTheNextStep) {
    Volume("Zone", {0, 0, 0});
    GameObject* hidden = Ball("Hidden", {0, 0, 0});
    hidden->SetActive(false);
    EXPECT_TRUE(Tick().empty()) << "hidden objects touch nothing";

    hidden->SetActive(true);
    Ball("New", {0.2f, 0, 0});
    EXPECT_TRUE(g_events.empty()) << "no callback inside SetActive or CreateObject";
    Events e = Tick();
    EXPECT_EQ(e, (Events{"Zone>enter:Hidden", "Hidden>enter:Zone", "Zone>enter:New", "New>enter:Zone"}));
}

TEST_F(TriggerSystemTest, OnlyEnabledTriggerPairsOfDifferentObjectsMeet) {
    struct Case {
        const char* name;
        // Changes a touching pair, a trigger box and a solid sphere both at their starting place,
        // before the one step that is examined.
        std::function<void(Scene&, GameObject& zone, GameObject& ball)> setup;
        bool contact;
    };
    const Case cases[] = {
        {"trigger and solid", [](Scene&, GameObject&, GameObject&) {}, true},
        {"two solids", [](Scene&, GameObject& z, GameObject&) { z.GetComponent<Collider>()->isTrigger = false; }, false},
        {"two triggers", [](Scene&, GameObject&, GameObject& b) { b.GetComponent<Collider>()->isTrigger = true; }, true},
        {"collider switched off", [](Scene&, GameObject&, GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); }, false},
        {"object hidden", [](Scene&, GameObject&, GameObject& b) { b.SetActive(false); }, false},
        {"parent hidden",
         [](Scene& s, GameObject&, GameObject& b) {
             GameObject* parent = s.CreateObject("Parent");
             b.transform().SetParent(&parent->transform());
             parent->SetActive(false);
         },
         false},
        {"layers set to ignore each other",
         [](Scene& s, GameObject& z, GameObject& b) {
             z.layer = 8;
             b.layer = 9;
             // The layers are named in the opposite order to zone and ball, so the rule has to
             // hold both ways round.
             s.System<TriggerSystem>().IgnoreLayerCollision(9, 8);
         },
         false},
        {"other layers still meet",
         [](Scene& s, GameObject& z, GameObject& b) {
             z.layer = 8;
             b.layer = 10;
             s.System<TriggerSystem>().IgnoreLayerCollision(9, 8);
             // A layer of -1 has to change nothing: layers 8 and 10 still meet.
             s.System<TriggerSystem>().IgnoreLayerCollision(-1, 8);  // NameToLayer's "unknown"
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's scene, so a layer rule or object from one case can't reach the next.
        // The fixture's Tick would step the other scene, which is why g_events is cleared by hand.
        Scene scene;
        g_events.clear();
        GameObject* zone = scene.CreateObject("Zone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        zone->AddComponent<TriggerProbe>();
        GameObject* ball = scene.CreateObject("Ball");
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<TriggerProbe>();
        c.setup(scene, *zone, *ball);
        scene.Tick(1.0f / 64);
        EXPECT_EQ(g_events.size(), c.contact ? 2u : 0u);
    }
}

TEST_F(TriggerSystemTest, TwoCollidersOnOneObjectNeverMeetEachOther) {
    GameObject* o = Volume("Zone", {0, 0, 0});
    o->AddComponent<SphereCollider>();
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TriggerSystemTest, HidingOrDisablingEndsTheContactAtOnceForBothSides) {
    Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    Tick();

    // Exits are sent before SetActive returns, while enters wait for the next trigger step. The
    // contact has to be forgotten at the same time, or the next Tick would send the exits again.
    ball->SetActive(false);
    EXPECT_EQ(g_events, (Events{"Zone>exit:Ball", "Ball>exit:Zone"})) << "inside SetActive";
    EXPECT_TRUE(Tick().empty());
    ball->SetActive(true);
    EXPECT_EQ(Tick(), (Events{"Zone>enter:Ball", "Ball>enter:Zone"})) << "shown again: a fresh enter";

    g_events.clear();
    ball->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(g_events, (Events{"Zone>exit:Ball", "Ball>exit:Zone"}));
    ball->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Tick().size(), 2u);
}

TEST_F(TriggerSystemTest, DestroyedObjectGetsNothingAndItsPartnerGetsExitAtTheDestroyStep) {
    GameObject* zone = Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    Tick();
    scene.Destroy(ball);
    EXPECT_TRUE(g_events.empty());
    // Destroy waits for the Tick: the exit goes out within it, and to the zone alone, because the
    // ball's probe goes with the ball.
    EXPECT_EQ(Tick(), (Events{"Zone>exit:Ball"}));
    EXPECT_TRUE(Tick().empty());

    // A collider destroyed on a living object: the object is told like a switched-off one.
    GameObject* other = Ball("Other", {0, 0, 0});
    Tick();
    // Only the collider goes. The object and its probe live on, so both sides hear the exit here.
    scene.Destroy(other->GetComponent<Collider>());
    EXPECT_EQ(Tick(), (Events{"Zone>exit:Other", "Other>exit:Zone"}));
    (void)zone;
}

TEST_F(TriggerSystemTest, TagOfTheOtherObjectIsThereToCheck) {
    GameObject* zone = Volume("Zone", {0, 0, 0});
    int players = 0;
    zone->GetComponent<TriggerProbe>()->onEvent = [&](TriggerProbe&, Collider& other, bool enter) {
        if (other.gameObject().CompareTag("Player")) players += enter ? 1 : -1;
    };
    Ball("Customer", {0, 0, 0});
    GameObject* player = Ball("Player", {0, 0, 0});
    player->tag = "Player";
    Tick();
    EXPECT_EQ(players, 1);
    player->transform().SetPosition({9, 0, 0});
    Tick();
    EXPECT_EQ(players, 0);
}

TEST_F(TriggerSystemTest, CallbacksMayDestroyEitherSideWithoutCallsToTheDestroyed) {
    GameObject* zone = Volume("Zone", {0, 0, 0});
    GameObject* coin = Ball("Coin", {0, 0, 0});
    GameObject* watcher = Ball("Watcher", {0, 0, 0});
    coin->AddComponent<TriggerProbe>();  // a second component that must not hear anything either
    // The zone collects the coin the moment it arrives.
    zone->GetComponent<TriggerProbe>()->onEvent = [&](TriggerProbe& self, Collider& other, bool enter) {
        // Destroying from inside a callback takes effect later, but the coin must hear nothing
        // from here on, not even the enter for its own side of this contact.
        if (enter && other.gameObject().name == "Coin") self.scene().Destroy(&other.gameObject());
    };
    // The watcher destroys itself on its first contact.
    watcher->GetComponent<TriggerProbe>()->onEvent = [&](TriggerProbe& self, Collider&, bool enter) {
        if (enter) self.scene().Destroy(&self.gameObject());
    };
    Events e = Tick();
    for (const std::string& line : e) {
        // rfind with position 0 matches only at the start of the line, so this catches lines
        // received by the coin, not lines about it.
        EXPECT_NE(line.rfind("Coin>", 0), 0u) << line;
    }
    // Zone>enter:Coin, then the coin is gone; the watcher hears one enter and leaves;
    // both partners of the zone are told at the destroy step.
    EXPECT_EQ(e, (Events{"Zone>enter:Coin", "Zone>enter:Watcher", "Watcher>enter:Zone", "Zone>exit:Coin",
                         "Zone>exit:Watcher"}));
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TriggerSystemTest, CallbacksMayHideTheOtherOrCreateManyColliders) {
    GameObject* zone = Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    int created = 0;
    zone->GetComponent<TriggerProbe>()->onEvent = [&](TriggerProbe& self, Collider& other, bool enter) {
        // Keeps the hook to the ball's enter. Without this, the exit sent by the hiding below and
        // the later enter of Inside would run it too.
        if (!enter || other.gameObject().name != "Ball") return;
        other.gameObject().SetActive(false);
        // Enough new colliders to move every buffer the system holds.
        for (int i = 0; i < 600; ++i) {
            GameObject* o = self.scene().CreateObject("Spawn");
            // Spaced 3 m apart from x = 100 on, away from the zone and not made triggers, so they
            // add colliders but no contacts.
            o->transform().SetPosition({100.0f + 3.0f * static_cast<float>(i), 0, 0});
            o->AddComponent<SphereCollider>();
            ++created;
        }
        // Created in the middle of a step, so it waits for the next one. It has no probe, so the
        // zone's line is the only one.
        self.scene().CreateObject("Inside")->AddComponent<SphereCollider>();
    };
    Events e = Tick();
    // The ball was hidden inside the zone's enter: the zone hears the exit; the ball,
    // which never heard its enter, hears nothing.
    EXPECT_EQ(e, (Events{"Zone>enter:Ball", "Zone>exit:Ball"}));
    EXPECT_EQ(created, 600);
    EXPECT_EQ(Tick(), (Events{"Zone>enter:Inside"}));
    EXPECT_FALSE(ball->ActiveSelf());
}

TEST_F(TriggerSystemTest, ExitStillReachesTheOtherSideWhenTheFirstSwitchesItselfOff) {
    GameObject* zone = Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    zone->GetComponent<TriggerProbe>()->onEvent = [](TriggerProbe& self, Collider&, bool enter) {
        // The zone is told first and switches itself off inside that call. The ball still has to
        // get its exit, and the zone must not get a second one.
        if (!enter) self.GetComponent<Collider>()->SetEnabled(false);
    };
    Tick();
    ball->transform().SetPosition({9, 0, 0});
    EXPECT_EQ(Tick(), (Events{"Zone>exit:Ball", "Ball>exit:Zone"}));
    ball->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TriggerSystemTest, ColliderSwitchedBackOnFromItsOwnExitStaysInTheGame) {
    GameObject* zone = Volume("Zone", {0, 0, 0});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    Tick();
    // Here other is the ball's collider, whose SetEnabled(false) is still running when this
    // switches it on again.
    zone->GetComponent<TriggerProbe>()->onEvent = [&](TriggerProbe&, Collider& other, bool enter) {
        if (!enter) other.SetEnabled(true);
    };
    ball->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(g_events, (Events{"Zone>exit:Ball", "Ball>exit:Zone"}));
    EXPECT_TRUE(ball->GetComponent<Collider>()->Enabled());
    EXPECT_EQ(Tick(), (Events{"Zone>enter:Ball", "Ball>enter:Zone"}));
    // A count of 2 shows the ball's collider is registered once, neither lost nor listed twice.
    EXPECT_EQ(scene.System<TriggerSystem>().ColliderCount(), 2u);
}

TEST_F(TriggerSystemTest, SweepLooksOnlyAtNeighbours) {
    // A few hundred colliders in a row: an all-pairs test would look at ~80k pairs.
    for (int i = 0; i < 400; ++i) {
        GameObject* o = scene.CreateObject("c");
        o->transform().SetPosition({2.0f * static_cast<float>(i), 0, static_cast<float>(i % 7)});
        auto* s = o->AddComponent<SphereCollider>();
        // Triggers and solids alternate, so neighbours are pairs that could meet and the zero
        // below isn't owed to filtering. Spaced 2 m apart with a radius of 0.6, they leave 0.8 m
        // gaps along x.
        s->isTrigger = (i % 2) == 0;
        s->radius = 0.6f;
    }
    Tick();
    const TriggerSystem& ts = scene.System<TriggerSystem>();
    EXPECT_EQ(ts.ColliderCount(), 400u);
    EXPECT_EQ(ts.LastCandidatePairs(), 0u);
    EXPECT_EQ(ts.ContactCount(), 0u);
}

// One restaurant-like crowd driven the same way in two scenes, one reusing what stood
// still and one working everything out at every step: the same contacts, in the same order.
TEST(TriggerReuseTest, ReusingWhatStoodStillChangesNoEventOrItsOrder) {
    struct Crowd {
        Scene scene;
        std::vector<GameObject*> objects;
        std::vector<Collider*> colliders;
        GameObject* shelf = nullptr;  // a moving parent of some colliders
        // Both crowds write to the one g_events, so each keeps its own copy here, marked with the
        // frame number.
        Events journal;
    };
    auto build = [](Crowd& c, bool reuse) {
        c.scene.System<TriggerSystem>().SetReuseStillResults(reuse);
        c.shelf = c.scene.CreateObject("shelf");
        for (int i = 0; i < 40; ++i) {
            Transform* parent = i % 5 == 4 ? &c.shelf->transform() : nullptr;
            GameObject* o = c.scene.CreateObject("c" + std::to_string(i), parent);
            // Eight to a row, 1.1 m apart. The smallest shapes reach 0.6 m from their centres, so
            // neighbours overlap from the start.
            o->transform().SetPosition({static_cast<float>(i % 8) * 1.1f, 0.0f, static_cast<float>(i / 8) * 1.1f});
            Collider* col;
            if (i % 3 == 0) {
                auto* b = o->AddComponent<BoxCollider>();
                b->size = glm::vec3(1.2f + 0.1f * static_cast<float>(i % 4));
                col = b;
            } else {
                auto* s = o->AddComponent<SphereCollider>();
                s->radius = 0.6f + 0.05f * static_cast<float>(i % 5);
                col = s;
            }
            col->isTrigger = i % 2 == 0;
            o->layer = i % 4;
            o->AddComponent<TriggerProbe>();
            c.objects.push_back(o);
            c.colliders.push_back(col);
        }
    };
    Crowd reused, reference;
    build(reused, true);
    build(reference, false);

    std::mt19937 rng(17);
    std::size_t testsReused = 0, testsReference = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Each frame a few things happen, drawn once and done to both crowds.
        const int acts = static_cast<int>(rng() % 4);
        std::vector<std::pair<int, int>> plan;
        for (int a = 0; a < acts; ++a) plan.emplace_back(static_cast<int>(rng() % 9), static_cast<int>(rng() % 40));
        // Gives a step between -0.6 and 0.6 in units of 0.3. The inner cast comes before the
        // subtraction because rng() is unsigned: 0 - 2 would wrap to a huge number instead of
        // giving -2.
        const float dx = static_cast<float>(static_cast<int>(rng() % 5) - 2) * 0.3f;
        const float dz = static_cast<float>(static_cast<int>(rng() % 5) - 2) * 0.3f;
        for (Crowd* c : {&reused, &reference}) {
            for (auto [what, i] : plan) {
                GameObject* o = c->objects[static_cast<std::size_t>(i)];
                Collider* col = c->colliders[static_cast<std::size_t>(i)];
                switch (what) {
                    case 0: case 1: case 2:
                        o->transform().Translate({dx, 0.0f, dz});
                        break;
                    case 3: o->SetActive(!o->ActiveSelf()); break;
                    case 4: col->SetEnabled(!col->Enabled()); break;
                    // This and the cases for layer and size write the members directly, with no
                    // call to tell the system, so reused results have to notice such changes by
                    // themselves.
                    case 5: col->isTrigger = !col->isTrigger; break;
                    case 6: o->layer = (o->layer + 1) % 4; break;
                    case 7:
                        if (auto* b = dynamic_cast<BoxCollider*>(col)) b->size *= 1.25f;
                        else static_cast<SphereCollider*>(col)->radius *= 0.8f;
                        break;
                    case 8:
                        // Picks a layer pair from the index, 6 giving layers 2 and 1, and passes
                        // true on even frames and false on odd ones.
                        c->scene.System<TriggerSystem>().IgnoreLayerCollision(i % 4, (i / 4) % 4, frame % 2 == 0);
                        break;
                }
            }
            // The shelf moves in the first 10 of each 50 frames, carrying eight colliders whose
            // own local transforms don't change. In the other 40 they rest unless an act touches
            // them.
            if (frame % 50 < 10) c->shelf->transform().Translate({0.0f, 0.0f, 0.25f});
            // Cleared after the acts, so exits sent from inside SetActive or SetEnabled are left
            // out and the journal holds what the Tick itself raised.
            g_events.clear();
            c->scene.Tick(1.0f / 64);
            for (const std::string& e : g_events) c->journal.push_back(std::to_string(frame) + " " + e);
        }
        testsReused += reused.scene.System<TriggerSystem>().LastVolumeTests();
        testsReference += reference.scene.System<TriggerSystem>().LastVolumeTests();
    }
    // An empty journal would equal another empty one, so enough events are demanded before the two
    // are compared.
    ASSERT_GT(reference.journal.size(), 200u) << "a crowd that hardly meets shows little";
    EXPECT_EQ(reused.journal, reference.journal);
    EXPECT_LT(testsReused * 2, testsReference) << "most pairs stood still and were answered from the step before";
}

}  // namespace
