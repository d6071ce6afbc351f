// The frame's Update and LateUpdate walks: components that leave or come back in the
// middle of a walk, sleeping components, run order after coming back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Shared by all the tests below and not cleared between them, so a test clears it itself before a
// frame that it compares in full.
std::vector<std::string> g_walk;

// Journals its steps; `act` runs once, at its next Update.
class WalkProbe : public Component {
    ENGINE_COMPONENT(WalkProbe, Component)
public:
    std::string label;
    std::function<void()> act;

    void Start() override { g_walk.push_back(label + ".start"); }
    void Update() override {
        g_walk.push_back(label + ".update");
        if (act) {
            // Taken out and emptied before it is called, so it cannot run again on the next frame.
            // The callback also keeps running from a local copy, whatever it does to this
            // component.
            auto f = std::move(act);
            act = nullptr;
            f();
        }
    }
    void LateUpdate() override { g_walk.push_back(label + ".late"); }
    void OnEnable() override { g_walk.push_back(label + ".enable"); }
    void OnDisable() override { g_walk.push_back(label + ".disable"); }
    void OnDestroy() override { g_walk.push_back(label + ".destroy"); }
};
ENGINE_REGISTER_COMPONENT(WalkProbe)

class EarlyWalkProbe : public WalkProbe {
    ENGINE_COMPONENT(EarlyWalkProbe, WalkProbe)
};
// Lower order runs first, so this class precedes plain WalkProbes created before it.
ENGINE_REGISTER_COMPONENT_ORDER(EarlyWalkProbe, -100)

template <class T = WalkProbe>
T* Probe(Scene& scene, const std::string& label) {
    // The label is set after the component has been enabled, so its first OnEnable is journalled
    // with an empty name. The tests clear that entry or do not look at it.
    auto* p = scene.CreateObject(label)->AddComponent<T>();
    p->label = label;
    return p;
}

using Journal = std::vector<std::string>;

// The ways in which a component can drop out of the walks; PutOut and BringBack take the same
// value so that a table row can name the pair.
enum class Way { Sleep, Disable, Hide, Destroy };

// Sleeping is the one way that triggers no callback. Disabling and hiding call OnDisable at once,
// while a destroyed object gets its callbacks after the frame's walks.
void PutOut(WalkProbe& p, Way way) {
    switch (way) {
        case Way::Sleep: p.SetSleeping(true); break;
        case Way::Disable: p.SetEnabled(false); break;
        case Way::Hide: p.gameObject().SetActive(false); break;
        case Way::Destroy: p.scene().Destroy(&p.gameObject()); break;
    }
}

void BringBack(WalkProbe& p, Way way) {
    switch (way) {
        case Way::Sleep: p.SetSleeping(false); break;
        case Way::Disable: p.SetEnabled(true); break;
        case Way::Hide: p.gameObject().SetActive(true); break;
        // A destroyed object cannot come back, so there is nothing to undo.
        case Way::Destroy: break;
    }
}

TEST(RunListTest, ComponentBackInTheMiddleOfTheWalkRunsWhenItsTurnIsStillToCome) {
    // Update and LateUpdate are separate walks, so a turn missed in the first can still be had in
    // the second. With the target created first and woken by the actor, its Update slot has passed
    // but its LateUpdate has not: "actor.update", "target.late", "actor.late".
    const struct {
        const char* name;
        Way way;
        bool targetFirst;  // created before the component that brings it back
        bool early;        // of a class that runs before the others
        Journal frame;     // the frame in which it comes back
    } cases[] = {
        {"woken, later in the walk", Way::Sleep, false, false,
         {"actor.update", "target.update", "actor.late", "target.late"}},
        {"woken, its turn passed", Way::Sleep, true, false, {"actor.update", "target.late", "actor.late"}},
        {"woken, a class that runs first though created later", Way::Sleep, false, true,
         {"actor.update", "target.late", "actor.late"}},
        {"enabled, later in the walk", Way::Disable, false, false,
         {"actor.update", "target.enable", "target.update", "actor.late", "target.late"}},
        {"enabled, its turn passed", Way::Disable, true, false,
         {"actor.update", "target.enable", "target.late", "actor.late"}},
        {"shown, later in the walk", Way::Hide, false, false,
         {"actor.update", "target.enable", "target.update", "actor.late", "target.late"}},
        {"shown, its turn passed", Way::Hide, true, false,
         {"actor.update", "target.enable", "target.late", "actor.late"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        WalkProbe* target = nullptr;
        if (c.targetFirst) target = Probe(scene, "target");
        WalkProbe* actor = Probe(scene, "actor");
        // The early target is created after the actor yet runs before it, so its turn has passed
        // just as if it had been created first.
        if (!c.targetFirst) target = c.early ? Probe<EarlyWalkProbe>(scene, "target") : Probe(scene, "target");
        // Starts both components; the next frame then passes with the target out of the walks, so
        // what follows is a return and not a first start.
        scene.Tick(1.0f / 64);
        PutOut(*target, c.way);
        scene.Tick(1.0f / 64);

        g_walk.clear();
        // Runs from inside the actor's Update, which is what puts the target's return in the
        // middle of the walk.
        actor->act = [&] { BringBack(*target, c.way); };
        scene.Tick(1.0f / 64);
        EXPECT_EQ(g_walk, c.frame);

        // From the next frame on, both run in their usual order.
        g_walk.clear();
        scene.Tick(1.0f / 64);
        // Creation order and execution order are two separate reasons for the target to lead;
        // either is enough.
        const bool targetRunsFirst = c.targetFirst || c.early;
        const Journal targetFirstOrder{"target.update", "actor.update", "target.late", "actor.late"};
        const Journal actorFirstOrder{"actor.update", "target.update", "actor.late", "target.late"};
        EXPECT_EQ(g_walk, targetRunsFirst ? targetFirstOrder : actorFirstOrder);
    }
}

TEST(RunListTest, ComponentPutOutInTheMiddleOfTheWalkMissesTheRestOfTheFrame) {
    // The target is created after the actor, so both its Update and its LateUpdate are still to
    // come when it is put out, and both must be missing. In the destroyed row its callbacks follow
    // "actor.late", because Destroy waits until the walks are over.
    const struct {
        const char* name;
        Way way;
        Journal frame;
    } cases[] = {
        {"put to sleep", Way::Sleep, {"actor.update", "actor.late"}},
        {"disabled", Way::Disable, {"actor.update", "target.disable", "actor.late"}},
        {"hidden", Way::Hide, {"actor.update", "target.disable", "actor.late"}},
        {"destroyed", Way::Destroy, {"actor.update", "actor.late", "target.disable", "target.destroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        WalkProbe* actor = Probe(scene, "actor");
        WalkProbe* target = Probe(scene, "target");
        scene.Tick(1.0f / 64);
        g_walk.clear();
        // The target was running normally in the frame before, so its absence is due to this call
        // alone.
        actor->act = [&] { PutOut(*target, c.way); };
        scene.Tick(1.0f / 64);
        EXPECT_EQ(g_walk, c.frame);
    }
}

TEST(RunListTest, EnabledInTheWalkBeforeItEverStartedItWaitsForItsStart) {
    Scene scene;
    WalkProbe* actor = Probe(scene, "actor");
    WalkProbe* target = Probe(scene, "target");
    target->SetEnabled(false);  // before its first start step: it does not start
    scene.Tick(1.0f / 64);
    g_walk.clear();
    actor->act = [&] { target->SetEnabled(true); };
    scene.Tick(1.0f / 64);
    // The start step of this frame is over by the time the actor enables the target. Without the
    // wait, the target would get an Update or LateUpdate before its Start.
    EXPECT_EQ(g_walk, (Journal{"actor.update", "target.enable", "actor.late"}));
    g_walk.clear();
    scene.Tick(1.0f / 64);
    // The pending Start runs ahead of the whole Update walk, so "target.start" comes even before
    // the actor's update.
    EXPECT_EQ(g_walk, (Journal{"target.start", "actor.update", "target.update", "actor.late", "target.late"}));
}

TEST(RunListTest, SleepingComponentMissesOnlyItsUpdates) {
    Scene scene;
    WalkProbe* p = Probe(scene, "p");
    // Asleep before its first Tick, so it has had no Update yet when the checks begin.
    p->SetSleeping(true);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_walk.back(), "p.start") << "asleep from its creation on, it still starts";
    g_walk.clear();
    // Hidden and shown while asleep: its enable callbacks run, its updates do not.
    p->gameObject().SetActive(false);
    // Being enabled again must not wake it: sleeping is kept apart from the enabled and active
    // states.
    p->gameObject().SetActive(true);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_walk, (Journal{"p.disable", "p.enable"}));
    EXPECT_TRUE(p->Sleeping());

    g_walk.clear();
    p->SetSleeping(false);
    scene.Tick(1.0f / 64);
    // Start is not repeated on waking, since it already ran while the component was asleep.
    EXPECT_EQ(g_walk, (Journal{"p.update", "p.late"}));

    // Disabled while asleep and woken: it stays out until it is enabled again.
    g_walk.clear();
    p->SetSleeping(true);
    p->SetEnabled(false);
    // Waking clears just one of the two reasons to stay out. The Tick that follows adds nothing to
    // the journal; updates return once SetEnabled(true) clears the other.
    p->SetSleeping(false);
    scene.Tick(1.0f / 64);
    p->SetEnabled(true);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_walk, (Journal{"p.disable", "p.enable", "p.update", "p.late"}));
}

TEST(RunListTest, ComponentsCreatedAndPutToSleepInOneFrameKeepTheirPlaceWhenWoken) {
    // Many come and go between frames; the walk keeps creation order throughout.
    Scene scene;
    std::vector<WalkProbe*> probes;
    for (int i = 0; i < 6; ++i) probes.push_back(Probe(scene, "p" + std::to_string(i)));
    // Puts p0, p2 and p4 to sleep before their first Tick, leaving gaps between the components
    // that stay in the walk.
    for (int i = 0; i < 6; i += 2) probes[static_cast<std::size_t>(i)]->SetSleeping(true);
    scene.Tick(1.0f / 64);
    // Hiding p3 as well leaves p1 and p5 running, so most of the list is out at this point.
    probes[3]->gameObject().SetActive(false);
    scene.Tick(1.0f / 64);
    // They return as p0, p2, p4 and then p3. Simply adding them at the end would give p1, p5, p0,
    // p2, p4, p3, which is what the final comparison rules out.
    for (int i = 0; i < 6; i += 2) probes[static_cast<std::size_t>(i)]->SetSleeping(false);
    probes[3]->gameObject().SetActive(true);
    g_walk.clear();
    scene.Tick(1.0f / 64);
    // Keeps the updates and drops the late updates, which the same frame also writes to the
    // journal.
    Journal updates;
    for (const std::string& s : g_walk)
        if (s.ends_with(".update")) updates.push_back(s);
    EXPECT_EQ(updates, (Journal{"p0.update", "p1.update", "p2.update", "p3.update", "p4.update", "p5.update"}));
}

}  // namespace
