/*
 * Checks the scene's rules for frame order, cloning, destruction, activation, parenting and
 * lookup. Small probe components make the scene's work visible: some append words to the shared
 * g_order list, others hold references or count their own destruction. A test builds a Scene,
 * changes it, runs frames with Tick where timing matters, and then compares the log or reads the
 * objects. The log and the destruction count are global, so the tests that read them reset them
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Has a declared field of each kind that cloning must handle: an object reference, a component
// reference, a list of references and a plain value.
class Holder : public Component {
    ENGINE_COMPONENT(Holder, Component)
public:
    Ref<GameObject> target;
    Ref<Holder> peer;
    std::vector<Ref<GameObject>> list;
    int value = 0;
    int runtimeOnly = 0;  // not declared: clones start from the constructor's value
    // Also undeclared, so true on a clone proves that its own Awake ran and not that the value was
    // copied.
    bool createdSeen = false;

    static void Declare(FieldList<Holder>& f) {
        f.Field("target", &Holder::target).Field("peer", &Holder::peer).Field("list", &Holder::list).Field("value", &Holder::value);
    }
    void Awake() override { createdSeen = true; }
};
ENGINE_REGISTER_COMPONENT(Holder)

std::vector<std::string> g_order;

// Writes one word per callback, so the order and number of words in g_order show which callbacks
// ran and when.
class StepProbe : public Component {
    ENGINE_COMPONENT(StepProbe, Component)
public:
    void Start() override { g_order.push_back("start"); }
    void Update() override { g_order.push_back("update"); }
    void LateUpdate() override { g_order.push_back("late"); }
    void OnDestroy() override { g_order.push_back("destroy"); }
};
ENGINE_REGISTER_COMPONENT(StepProbe)

template <FrameStep S>
class StepSystem : public SceneSystem {
public:
    // The step is part of the type, so each step used gives a distinct system type that can be
    // registered beside the others.
    static constexpr FrameStep kStep = S;
    explicit StepSystem(Scene&) {}
    void Step(Scene&) override { g_order.push_back(names[static_cast<int>(S)]); }
    // Indexed by the numeric value of FrameStep, so the words must stand in the order of its
    // enumerators. A step added in the middle of the enum needs its word at the same place here.
    static constexpr const char* names[] = {"queue", "input", "start-sys", "triggers", "update-sys", "routines",
                                            "tweens",  "nav",   "late-sys",  "destroy-sys", "render"};
};

// The systems are registered in a different order from the one they run in, so the log matches
// only if the step decides and not the registration.
TEST(SceneTest, FrameRunsItsStepsInTheFixedOrder) {
    g_order.clear();
    Scene scene;
    scene.System<StepSystem<FrameStep::Render>>();
    scene.System<StepSystem<FrameStep::Navigation>>();
    scene.System<StepSystem<FrameStep::Tweens>>();
    scene.System<StepSystem<FrameStep::Routines>>();
    scene.System<StepSystem<FrameStep::Triggers>>();
    scene.System<StepSystem<FrameStep::Input>>();
    scene.System<StepSystem<FrameStep::LateUpdate>>();
    scene.System<StepSystem<FrameStep::Destroy>>();
    GameObject* doomed = scene.CreateObject("doomed");
    doomed->AddComponent<StepProbe>();
    // Work posted to the main loop runs at the start of the next frame, ahead of input, and once:
    // the second frame's log has no such word.
    scene.MainLoop().Post([] { g_order.push_back("posted"); });
    scene.Tick(1.0f / 64);
    // Within a step the components go before the systems, as "late" before "late-sys" shows.
    EXPECT_EQ(g_order, (std::vector<std::string>{"posted", "input", "start", "triggers", "update", "routines",
                                                 "tweens", "nav", "late", "late-sys", "destroy-sys", "render"}));
    g_order.clear();
    scene.Destroy(doomed);
    scene.Tick(1.0f / 64);
    // The destroyed probe gets no more update or late call. Its OnDestroy waits for the destroy
    // step, just ahead of the systems of that step.
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "triggers", "routines", "tweens", "nav", "late-sys",
                                                 "destroy", "destroy-sys", "render"}));
}

TEST(SceneTest, InstantiateRemapsReferencesInsideTheCloneOnly) {
    Scene scene;
    GameObject* outside = scene.CreateObject("outside");
    GameObject* tpl = scene.CreateTemplate("tpl");
    // Made with the plain CreateObject, but its parent is a template, so it is cloned along with
    // that parent.
    GameObject* child = scene.CreateObject("child", &tpl->transform());
    auto* rootHolder = tpl->AddComponent<Holder>();
    auto* childHolder = child->AddComponent<Holder>();
    rootHolder->target = child;
    rootHolder->peer = childHolder;
    // One entry from outside the template, which the clone must keep, and one to the template's
    // own root, which must become the clone.
    rootHolder->list = {Ref<GameObject>(outside), Ref<GameObject>(tpl)};
    rootHolder->value = 7;
    // Differs from the initial 0, so a field copied by mistake would be seen in the clone.
    rootHolder->runtimeOnly = 99;
    EXPECT_FALSE(rootHolder->createdSeen) << "templates are never created";

    GameObject* clone = scene.Instantiate(*tpl);
    auto* h = clone->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->createdSeen) << "a clone is created inside Instantiate";
    EXPECT_EQ(h->value, 7);
    EXPECT_EQ(h->runtimeOnly, 0);
    ASSERT_EQ(clone->transform().ChildCount(), 1);
    GameObject* cloneChild = &clone->transform().GetChild(0)->gameObject();
    EXPECT_EQ(h->target.Get(), cloneChild);
    EXPECT_EQ(h->peer.Get(), cloneChild->GetComponent<Holder>());
    EXPECT_EQ(h->list[0].Get(), outside);
    EXPECT_EQ(h->list[1].Get(), clone);
    EXPECT_EQ(rootHolder->target.Get(), child) << "the template itself is untouched";
}

// Destroy works in two stages: handles, lookups and the active state change at once, while
// OnDestroy and the release of the memory wait for the frame's destroy step. Raw pointers may be
// read in between, but not after the next Tick.
TEST(SceneTest, HandlesReadNullAtOnceAndMemoryStaysUntilTheDestroyStep) {
    g_order.clear();
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    auto* probe = o->AddComponent<StepProbe>();
    Ref<GameObject> ref(o);
    Ref<StepProbe> pref(probe);
    scene.Tick(1.0f / 64);
    scene.Destroy(o);
    EXPECT_TRUE(ref.IsNull());
    EXPECT_TRUE(pref.IsNull());
    EXPECT_FALSE(o->ActiveInHierarchy()) << "a destroyed object reads as not active";
    EXPECT_EQ(scene.Find("o"), nullptr);
    EXPECT_EQ(o->name, "o") << "raw pointer still valid within the frame";
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "destroy"), 0);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "destroy"), 1);
    // The single update comes from the first Tick. The second one runs after Destroy and must add
    // none.
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "update"), 1) << "no update after destroy";
}

TEST(SceneTest, FirstChildAfterThatChildWasDestroyedInTheSameFrame) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* a = scene.CreateObject("a", &parent->transform());
    GameObject* b = scene.CreateObject("b", &parent->transform());
    // No Tick follows, so the parent has to drop the child from its count and indexing at once.
    // Index 0 then means b, and an index past the end gives null.
    scene.Destroy(a);
    ASSERT_EQ(parent->transform().ChildCount(), 1);
    EXPECT_EQ(&parent->transform().GetChild(0)->gameObject(), b);
    EXPECT_EQ(parent->transform().GetChild(5), nullptr);
}

TEST(SceneTest, ComponentsOfObjectsShownLaterStartWhenShown) {
    g_order.clear();
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    o->SetActive(false);
    o->AddComponent<StepProbe>();
    // Start is not used up by frames in which the object is hidden. It comes in the first frame
    // after showing, followed by that frame's update and late calls.
    for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 64);
    EXPECT_TRUE(g_order.empty());
    o->SetActive(true);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_order, (std::vector<std::string>{"start", "update", "late"}));
}

TEST(SceneTest, CloneCreatedDuringUpdateStartsNextFrame) {
    g_order.clear();
    Scene scene;
    GameObject* tpl = scene.CreateTemplate("tpl");
    tpl->AddComponent<StepProbe>();
    struct Spawner : Component {
        GameObject* tpl = nullptr;
        // Limits the spawner to one clone; otherwise the second frame would log another "spawn".
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            g_order.push_back("spawn");
            scene().Instantiate(*tpl);
        }
    };
    auto* s = scene.CreateObject("spawner")->AddComponent<Spawner>();
    s->tpl = tpl;
    scene.Tick(1.0f / 64);
    // Update runs after the frame's start step, so the clone has missed its Start. It gets no
    // LateUpdate in this frame either, since that must not come before Start.
    EXPECT_EQ(g_order, (std::vector<std::string>{"spawn"}));
    scene.Tick(1.0f / 64);
    EXPECT_EQ(g_order, (std::vector<std::string>{"spawn", "start", "update", "late"}));
}

TEST(SceneTest, ReparentingUnderAHiddenObjectDisables) {
    Scene scene;
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = scene.CreateObject("o");
    auto* h = o->AddComponent<Holder>();
    // The hidden parent makes o inactive in the hierarchy without a SetActive call on o itself, so
    // moving it back to the root is enough to enable its component again.
    o->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(o->ActiveInHierarchy());
    EXPECT_FALSE(h->IsActiveAndEnabled());
    o->transform().SetParent(nullptr);
    EXPECT_TRUE(h->IsActiveAndEnabled());
}

TEST(SceneTest, WorldPoseFollowsParentAndSurvivesReparenting) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* c = scene.CreateObject("c", &parent->transform());
    // Parent scale, rotation and position apply in that order: (0,0,1) doubles to (0,0,2), turns
    // to (2,0,0) and moves to (12,0,0).
    c->transform().SetLocalPosition({0, 0, 1});
    glm::vec3 p = c->transform().Position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);  // yaw 90 turns +Z to +X
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // With true the world pose is kept, so the parent's offset and scale pass into the child's
    // local values: x stays 12 and the scale stays 2.
    c->transform().SetParent(nullptr, true);
    glm::vec3 q = c->transform().Position();
    EXPECT_NEAR(q.x, 12.0f, 1e-4f);
    EXPECT_NEAR(c->transform().LossyScale().x, 2.0f, 1e-4f);
}

TEST(SceneTest, UnloadKeepsPersistentObjects) {
    Scene scene;
    GameObject* keep = scene.CreateObject("keep");
    scene.DontDestroyOnLoad(keep);
    // Held through a handle, since UnloadAll destroys the object and a raw pointer could not be
    // tested afterwards.
    Ref<GameObject> gone(scene.CreateObject("gone"));
    scene.UnloadAll();
    EXPECT_TRUE(gone.IsNull());
    EXPECT_EQ(scene.Find("keep"), keep);
}

TEST(SceneTest, LayersLookedUpByName) {
    Scene scene;
    EXPECT_EQ(scene.NameToLayer("Default"), 0);
    // An unknown name gives -1, which cannot be mistaken for layer 0, "Default".
    EXPECT_EQ(scene.NameToLayer("Nope"), -1);
    EXPECT_TRUE(scene.SetLayerName(9, "Floor2"));
    EXPECT_EQ(scene.NameToLayer("Floor2"), 9);
    // An index of 32 is refused with false and names nothing.
    EXPECT_FALSE(scene.SetLayerName(32, "x"));
}

TEST(SceneTest, FindsComponentsOnAncestorsAndActiveDescendants) {
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    root->AddComponent<Holder>()->value = 1;
    GameObject* mid = scene.CreateObject("mid", &root->transform());
    GameObject* leaf = scene.CreateObject("leaf", &mid->transform());
    GameObject* hiddenLeaf = scene.CreateObject("hidden", &mid->transform());
    hiddenLeaf->AddComponent<Holder>()->value = 2;
    hiddenLeaf->SetActive(false);
    // Neither leaf nor mid has a Holder, so the search climbs two levels to root.
    EXPECT_EQ(leaf->GetComponentInParent<Holder>()->value, 1);
    // The hidden leaf's Holder is left out by default and counted when true is passed. The
    // scene-wide search follows the same rule: root's alone, then both.
    EXPECT_EQ(mid->GetComponentsInChildren<Holder>().size(), 0u);
    EXPECT_EQ(mid->GetComponentsInChildren<Holder>(true).size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Holder>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Holder>(true).size(), 2u);
}

}  // namespace

namespace {

// Destroying from inside destroy callbacks, the immediate way included, must neither
// recurse into the step nor lose the second object.
class DestroysPartner : public Component {
    ENGINE_COMPONENT(DestroysPartner, Component)
public:
    // Null ends the chain, as for b in the test, whose callback just counts itself.
    GameObject* partner = nullptr;
    bool immediate = false;
    // Static because the test reads it after the components are gone. It keeps its value between
    // runs, so each pass sets it back to 0.
    static int destroyed;
    void OnDestroy() override {
        ++destroyed;
        if (!partner) return;
        if (immediate) scene().DestroyImmediate(partner);
        else scene().Destroy(partner);
    }
};
int DestroysPartner::destroyed = 0;
ENGINE_REGISTER_COMPONENT(DestroysPartner)

TEST(SceneTest, DestroyCallbacksMayDestroyMoreObjects) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        DestroysPartner::destroyed = 0;
        Scene scene;
        GameObject* a = scene.CreateObject("a");
        GameObject* b = scene.CreateObject("b");
        auto* da = a->AddComponent<DestroysPartner>();
        da->partner = b;
        da->immediate = immediate;
        b->AddComponent<DestroysPartner>();
        scene.Destroy(a);
        // One Tick must be enough for both: a's OnDestroy asks for b to go while the destroy step
        // is running, and b's callback and removal still happen before Tick returns.
        scene.Tick(1.0f / 64);
        EXPECT_EQ(DestroysPartner::destroyed, 2);
        EXPECT_EQ(scene.ObjectCount(), 0u);
    }
}

}  // namespace
