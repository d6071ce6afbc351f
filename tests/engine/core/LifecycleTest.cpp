#include <gtest/gtest.h>

#include <string>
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
    void Note(const char* step) { g_journal.push_back(label + "." + step); }
};
ENGINE_REGISTER_COMPONENT(Probe)

class Early : public Probe {
    ENGINE_COMPONENT(Early, Probe)
};
ENGINE_REGISTER_COMPONENT_ORDER(Early, -100)

Probe* AddProbe(GameObject* o, const std::string& label) {
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
}

class LifecycleTest : public ::testing::Test {
protected:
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
    parent->SetActive(false);
    AddProbe(child, "c");
    scene.Tick(1.0f / 64);
    EXPECT_TRUE(g_journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"c.awake", "c.enable"}));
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
    EXPECT_EQ(g_journal, (std::vector<std::string>{"early.start", "first.start", "third.start", "early.update",
                                                   "first.update", "third.update", "early.late", "first.late",
                                                   "third.late"}));
}

TEST_F(LifecycleTest, LoadCreatesInExecutionOrderAfterEveryObjectExists) {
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
    EXPECT_EQ(g_journal, (std::vector<std::string>{"p.pause", "p.resume", "p.quit"}));
}

}  // namespace
