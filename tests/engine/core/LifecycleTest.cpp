/*
 * Pins down the order in which a Scene calls a component's lifecycle methods. Probe components
 * write their callbacks to one journal, and the tests compare it with the exact sequence expected
 * after activating, ticking, loading, pausing or destroying. Awake and OnEnable run inside the
 * call that activates an object, while Start, Update and LateUpdate run from Tick in execution
 * order, then creation order. The later tests destroy objects from within callbacks, when the
 * scene is still walking its own lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Every callback appends "<name>.<step>" to one shared journal.
std::vector<std::string> g_journal;

class Probe : public Component {
    ENGINE_COMPONENT(Probe, Component)
public:
    std::string label = "probe";
    // Declares label as a field of the component; the Instantiate test at the end depends on a
    // clone carrying it over.
    static void Declare(FieldList<Probe>& f) { f.Field("label", &Probe::label); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    // The label is read at the moment of the callback, so one component can appear under two names
    // if it is renamed in between.
    void Note(const char* step) { g_journal.push_back(label + "." + step); }
};
ENGINE_REGISTER_COMPONENT(Probe)

class Early : public Probe {
    ENGINE_COMPONENT(Early, Probe)
};
// Lower numbers run first, so -100 puts Early ahead of plain probes whatever the order of
// creation.
ENGINE_REGISTER_COMPONENT_ORDER(Early, -100)

Probe* AddProbe(GameObject* o, const std::string& label) {
    // On an active object Awake and OnEnable run inside this call, before the label is set. They
    // are therefore journalled as "probe.awake" and "probe.enable", not under the given label.
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
}

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is a global and outlives each test's scene, so entries of an earlier test must
    // go first.
    void SetUp() override { g_journal.clear(); }
    Scene scene;
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideTheCallThatActivates) {
    GameObject* o = scene.CreateObject("a");
    auto* p = o->AddComponent<Probe>();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"probe.awake", "probe.enable"}));
    EXPECT_FALSE(p->HasStarted());
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"probe.awake", "probe.enable", "probe.start", "probe.update",
                                                   "probe.late"}));
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedOnlyWhenFirstShown) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->transform());
    // Hiding the parent is enough to hold the child back, though the child's own active flag is
    // still set.
    parent->SetActive(false);
    AddProbe(child, "c");
    scene.Tick(1.0f / 64);
    EXPECT_TRUE(g_journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"c.awake", "c.enable"}));
    // Hidden and shown again before the first Tick: OnEnable repeats, Awake does not, and Start
    // still waits for the Tick.
    parent->SetActive(false);
    parent->SetActive(true);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"c.awake", "c.enable", "c.disable", "c.enable", "c.start",
                                                   "c.update", "c.late"}));
}

TEST_F(LifecycleTest, ComponentDestroyedBeforeStartNeverStarts) {
    GameObject* o = scene.CreateObject("a");
    Probe* p = AddProbe(o, "p");
    scene.Destroy(p);
    scene.Tick(1.0f / 64);
    // The name changes from "probe" to "p" because the first two callbacks ran inside AddProbe,
    // before the label was set. OnDisable still precedes OnDestroy for a component that has not
    // started.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"probe.awake", "probe.enable", "p.disable", "p.destroy"}));
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, StartAndUpdateFollowExecutionOrderThenCreationOrder) {
    GameObject* o = scene.CreateObject("a");
    AddProbe(o, "first");
    auto* e = o->AddComponent<Early>();
    e->label = "early";
    AddProbe(o, "third");
    g_journal.clear();
    scene.Tick(1.0f / 64);
    // A step finishes for all components before the next step begins: three starts, three updates,
    // three late updates. Early leads each group although it was added second.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"early.start", "first.start", "third.start", "early.update",
                                                   "first.update", "third.update", "early.late", "first.late",
                                                   "third.late"}));
}

TEST_F(LifecycleTest, LoadCreatesInExecutionOrderAfterEveryObjectExists) {
    // Between BeginLoad and EndLoad no callback runs, so an Awake can count on finding objects
    // created later in the load. It also means the labels are already set when Awake comes, unlike
    // in the tests above.
    scene.BeginLoad();
    GameObject* a = scene.CreateObject("a");
    AddProbe(a, "a");
    GameObject* b = scene.CreateObject("b");
    auto* e = b->AddComponent<Early>();
    e->label = "b-early";
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    AddProbe(hidden, "h");
    EXPECT_TRUE(g_journal.empty());
    scene.EndLoad();
    // Early's order beats the creation order across objects, and Awake and OnEnable stay paired
    // per component. The hidden probe is missing because its object is inactive when the load
    // ends.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"b-early.awake", "b-early.enable", "a.awake", "a.enable"}));
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachLiveComponents) {
    GameObject* o = scene.CreateObject("a");
    AddProbe(o, "p");
    GameObject* hidden = scene.CreateObject("h");
    hidden->SetActive(false);
    AddProbe(hidden, "h");
    g_journal.clear();
    scene.RaisePause(true);
    scene.RaisePause(false);
    scene.RaiseQuit();
    // The probe on the hidden object receives none of the three.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"p.pause", "p.resume", "p.quit"}));
}

// Destroys its own object from its destroy callback, as a self-cleaning effect does.
class SelfRemover : public Probe {
    ENGINE_COMPONENT(SelfRemover, Probe)
public:
    void OnDestroy() override {
        Probe::OnDestroy();
        // This asks for the release of an object that may already be on its way out, so the scene
        // has to accept a repeated Destroy without running the callbacks again.
        scene().Destroy(&gameObject());
    }
};
ENGINE_REGISTER_COMPONENT(SelfRemover)

TEST_F(LifecycleTest, DestroyCallbackThatDestroysItsOwnObjectRunsOnce) {
    // Destroying the component alone, and destroying the object, both reach the
    // object's release from inside the callback.
    for (bool destroyObject : {false, true}) {
        SCOPED_TRACE(destroyObject ? "object destroyed" : "component destroyed");
        g_journal.clear();
        GameObject* o = scene.CreateObject("a");
        auto* self = o->AddComponent<SelfRemover>();
        self->label = "self";
        AddProbe(o, "other");
        // Lets both components start, so that the destruction meets fully running ones.
        scene.Tick(1.0f / 64);
        g_journal.clear();
        if (destroyObject) scene.Destroy(o);
        else scene.Destroy(self);
        scene.Tick(1.0f / 64);
        EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "self.destroy"), 1);
        // The other probe is destroyed along with the object in both rounds, even when the first
        // call named just the component.
        EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "other.destroy"), 1);
        // Zero objects also means that the second round begins with an empty scene.
        EXPECT_EQ(scene.ObjectCount(), 0u);
    }
}

// Destroys another object at once from its Update.
class ImmediateKiller : public Component {
    ENGINE_COMPONENT(ImmediateKiller, Component)
public:
    GameObject* victim = nullptr;
    int kills = 0;
    void Update() override {
        if (!victim) return;
        // The field is emptied before the call runs, so the next Update does not destroy the same
        // object twice and no write to it is needed afterwards.
        scene().DestroyImmediate(std::exchange(victim, nullptr));
        ++kills;  // still its own memory, even when the victim was its own object
    }
};
ENGINE_REGISTER_COMPONENT(ImmediateKiller)

TEST_F(LifecycleTest, DestroyImmediateFromUpdateLeavesEveryOtherUpdateOfTheFrame) {
    // The victim updates before the killer, so the list shrinks behind the walk.
    GameObject* victim = scene.CreateObject("victim");
    AddProbe(victim, "victim");
    GameObject* k = scene.CreateObject("killer");
    auto* killer = k->AddComponent<ImmediateKiller>();
    GameObject* after = scene.CreateObject("after");
    AddProbe(after, "after");
    // Gets the Start calls out of the way, so the journalled frame holds updates and destruction
    // only.
    scene.Tick(1.0f / 64);
    g_journal.clear();
    killer->victim = victim;
    scene.Tick(1.0f / 64);
    // The victim had its Update before the killer's turn and loses its LateUpdate. If the walk
    // went on by plain position in the shortened list, it would skip "after.update".
    EXPECT_EQ(g_journal, (std::vector<std::string>{"victim.update", "victim.disable", "victim.destroy",
                                                   "after.update", "after.late"}));
    EXPECT_EQ(killer->kills, 1);
}

TEST_F(LifecycleTest, DestroyImmediateOfItsOwnObjectFromUpdateFreesItAfterTheWalk) {
    GameObject* k = scene.CreateObject("killer");
    auto* killer = k->AddComponent<ImmediateKiller>();
    AddProbe(k, "mine");
    GameObject* after = scene.CreateObject("after");
    AddProbe(after, "after");
    scene.Tick(1.0f / 64);
    g_journal.clear();
    // The killer now destroys the object it sits on, so its own Update is still running while its
    // object is being taken down.
    killer->victim = k;
    scene.Tick(1.0f / 64);
    // "mine" comes after the killer in the walk and has not had its turn, so it goes straight to
    // disable and destroy with no update. The component on the other object runs as usual.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"mine.disable", "mine.destroy", "after.update", "after.late"}));
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

// Destroys another object at once from its Start, while the start batch is walked.
class StartKiller : public Component {
    ENGINE_COMPONENT(StartKiller, Component)
public:
    GameObject* victim = nullptr;
    void Start() override {
        // Start runs from a batch collected for the frame, so the victim's entry may still lie
        // ahead in it when the victim goes.
        if (victim) scene().DestroyImmediate(std::exchange(victim, nullptr));
    }
};
// Ahead of the default order, so StartKiller starts before the probes although the test adds it
// after them.
ENGINE_REGISTER_COMPONENT_ORDER(StartKiller, -200)

TEST_F(LifecycleTest, DestroyImmediateFromStartDropsTheVictimsStartOnly) {
    GameObject* k = scene.CreateObject("killer");
    GameObject* victim = scene.CreateObject("victim");
    AddProbe(victim, "victim");
    GameObject* other = scene.CreateObject("other");
    AddProbe(other, "other");
    k->AddComponent<StartKiller>()->victim = victim;
    g_journal.clear();
    scene.Tick(1.0f / 64);
    // The victim was awake but had not started, so it gets disable and destroy without a start.
    // StartKiller writes nothing to the journal itself.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"victim.disable", "victim.destroy", "other.start",
                                                   "other.update", "other.late"}));
}

TEST_F(LifecycleTest, InstantiateOfAComponentReturnsTheMatchingOneOfTheClone) {
    GameObject* tpl = scene.CreateTemplate("tpl");
    AddProbe(tpl, "first");
    // The middle one of three components of the same type: returning the first or last match by
    // type would give the wrong label.
    Probe* second = AddProbe(tpl, "second");
    AddProbe(tpl, "third");
    Probe* copy = scene.Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    // The result must belong to the new object, and that object must be a live one even though its
    // source is a template.
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->label, "second");
    EXPECT_FALSE(copy->gameObject().IsTemplate());
}

}  // namespace
