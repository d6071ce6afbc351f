// Objects made and destroyed all game long reuse the memory of earlier ones, and the
// scene's working lists are shared between nested calls: none of it may show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Shared by all Keepers, clones included, so a test that compares it has to clear it first.
std::vector<std::string> g_log;

// Carries two kinds of reference through cloning: one to an object inside its own template, which
// must be remapped, and others to objects outside it, which must stay as they are.
class Keeper : public Component {
    ENGINE_COMPONENT(Keeper, Component)
public:
    Ref<GameObject> inside;       // points into its own template
    Ref<GameObject> spawnOnAwake;  // a template instantiated from Awake
    // Left out of Declare, so a clone starts with null here and a set value can only come from its
    // own Awake.
    Ref<GameObject> spawned;
    Ref<GameObject> showOnEnable;  // shown from OnEnable
    std::string label;
    static void Declare(FieldList<Keeper>& f) {
        f.Field("inside", &Keeper::inside)
            .Field("spawnOnAwake", &Keeper::spawnOnAwake)
            .Field("showOnEnable", &Keeper::showOnEnable)
            .Field("label", &Keeper::label);
    }
    // Runs inside Instantiate, so a second Instantiate starts while the first is still at work.
    // Templates get no Awake, and a clone whose spawnOnAwake is null ends the nesting.
    void Awake() override {
        if (GameObject* t = spawnOnAwake.Get()) spawned = scene().Instantiate(*t);
    }
    void OnEnable() override {
        // Logged before the other object is shown, so the label stands ahead of those the nested
        // activation adds.
        g_log.push_back(label + ".enable");
        if (GameObject* o = showOnEnable.Get()) o->SetActive(true);
    }
    void OnDisable() override { g_log.push_back(label + ".disable"); }
};
ENGINE_REGISTER_COMPONENT(Keeper)

class Marker : public Component {
    ENGINE_COMPONENT(Marker, Component)
public:
    int id = 0;
};
ENGINE_REGISTER_COMPONENT(Marker)

TEST(SceneReuseTest, AnObjectMadeWhereADestroyedOneLivedStartsAfreshAndOldHandlesStayNull) {
    Scene scene;
    // Long enough that the string keeps its text in separate memory, so reuse of the object also
    // has to deal with that.
    GameObject* old = scene.CreateObject("a long name that does not fit in place");
    old->tag = "Burger";
    old->layer = 9;
    old->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    old->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    scene.CreateObject("child", &old->transform());
    old->AddComponent<Marker>()->id = 7;
    const Ref<GameObject> oldRef(old);
    const Ref<Transform> oldTransform(&old->transform());
    const Ref<Marker> oldMarker(old->GetComponent<Marker>());
    // Read while the object still lives, for the comparison with whatever object later sits at the
    // same address.
    const auto oldVersion = old->transform().HierarchyVersion();
    scene.Destroy(old);
    // Destroy leaves the memory in place until the destroy step of a frame. Without this Tick the
    // new objects could not take it over.
    scene.Tick(1.0f / 64);

    // Several, so one of them is sure to take the freed memory.
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(scene.CreateObject("n" + std::to_string(i)));
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldTransform);
    EXPECT_FALSE(oldMarker);
    for (GameObject* o : made) {
        SCOPED_TRACE(o->name);
        EXPECT_EQ(o->tag, "Untagged");
        EXPECT_EQ(o->layer, 0);
        EXPECT_TRUE(o->ActiveSelf());
        EXPECT_TRUE(o->ActiveInHierarchy());
        EXPECT_EQ(o->Components().size(), 0u);
        EXPECT_EQ(o->transform().ChildCount(), 0);
        EXPECT_EQ(o->transform().Parent(), nullptr);
        EXPECT_EQ(o->transform().Position(), glm::vec3(0.0f));
        EXPECT_EQ(o->transform().LossyScale(), glm::vec3(1.0f));
        EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
        EXPECT_GE(scene.RootIndexOf(*o), 0);
        // A cache that saw the old life must see a change.
        if (reinterpret_cast<void*>(o) == reinterpret_cast<void*>(old)) {
            // The test above compares addresses and does not read through old, which dangles by
            // now. With an equal version, a cache keyed on address and version would take the new
            // transform for the old one.
            EXPECT_NE(o->transform().HierarchyVersion(), oldVersion);
        }
    }
    // The child went with its parent, which leaves just the four new objects in the count.
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 4u);
}

// The outer clone's Awake clones Inner while the outer Instantiate is unfinished. Each clone must
// still end up pointing at its own child, not at a template or at the other clone's child.
TEST(SceneReuseTest, InstantiateFromAnAwakeOfAClonedObjectKeepsEachCloneItsOwnReferences) {
    Scene scene;
    GameObject* inner = scene.CreateTemplate("Inner");
    GameObject* innerChild = scene.CreateTemplate("InnerChild", &inner->transform());
    auto* innerKeeper = inner->AddComponent<Keeper>();
    innerKeeper->inside = innerChild;
    innerKeeper->label = "inner";

    GameObject* outer = scene.CreateTemplate("Outer");
    GameObject* outerChild = scene.CreateTemplate("OuterChild", &outer->transform());
    auto* outerKeeper = outer->AddComponent<Keeper>();
    outerKeeper->inside = outerChild;
    // Inner is not part of Outer's tree, so the clone keeps this reference unchanged and its Awake
    // finds the template.
    outerKeeper->spawnOnAwake = inner;
    outerKeeper->label = "outer";
    // The component form maps through the clone table after the nested Instantiate ran.
    Keeper* k = scene.Instantiate(*outerKeeper);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k, outerKeeper);
    EXPECT_FALSE(k->gameObject().IsTemplate());
    EXPECT_EQ(k->inside.Get(), &k->transform().GetChild(0)->gameObject());
    ASSERT_TRUE(k->spawned);
    auto* nested = k->spawned->GetComponent<Keeper>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->inside.Get(), &k->spawned->transform().GetChild(0)->gameObject());
    EXPECT_FALSE(nested->inside->IsTemplate());
}

// Showing panel enables p1, whose OnEnable shows other. The nested activation must run to its end
// and the outer one then go on with the components it had left, with none skipped or enabled
// twice.
TEST(SceneReuseTest, ShowingAnotherObjectFromOnEnableFinishesBothActivationsOnce) {
    // The outer activation still has components to enable when the nested one runs.
    Scene scene;
    GameObject* panel = scene.CreateObject("panel");
    GameObject* other = scene.CreateObject("other");
    // Hidden before its Keepers are added, so they are labelled by the time p1 shows the object.
    other->SetActive(false);
    for (const char* l : {"o1", "o2"}) other->AddComponent<Keeper>()->label = l;
    panel->SetActive(false);
    auto* first = panel->AddComponent<Keeper>();
    first->label = "p1";
    first->showOnEnable = other;
    GameObject* child = scene.CreateObject("child", &panel->transform());
    child->AddComponent<Keeper>()->label = "p2";
    panel->AddComponent<Keeper>()->label = "p3";

    g_log.clear();
    panel->SetActive(true);
    // An object's own components come before those of its children, so p3 precedes p2 although it
    // was added later. o1 and o2 fall directly after p1, which triggered them.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p1.enable", "o1.enable", "o2.enable", "p3.enable", "p2.enable"}));
    g_log.clear();
    panel->SetActive(false);
    // The other object is no child of panel, so hiding panel leaves it shown and it needs its own
    // call.
    other->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p1.disable", "p3.disable", "p2.disable", "o1.disable", "o2.disable"}));
}

TEST(SceneReuseTest, LookupsKeepCreationOrderWhileManyObjectsComeAndGo) {
    Scene scene;
    std::vector<GameObject*> all;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = scene.CreateObject(i % 2 ? "odd" : "even");
        // The id equals the creation index, so a list of ids in creation order is a rising one.
        o->AddComponent<Marker>()->id = i;
        all.push_back(o);
    }
    // Most go, the list closes up, and new ones come after the survivors.
    for (int i = 0; i < 300; ++i)
        if (i % 10 != 3 && i % 10 != 8) scene.Destroy(all[static_cast<std::size_t>(i)]);
    // Removes 240 of the 300 objects. The survivors are 3, 8, 13 and so on up to 298, 60 in all.
    scene.Tick(1.0f / 64);
    // These may land in freed memory at lower addresses than the survivors, yet lookups must list
    // them last.
    for (int i = 300; i < 310; ++i) scene.CreateObject(i % 2 ? "odd" : "even")->AddComponent<Marker>()->id = i;
    std::vector<int> ids;
    for (Marker* m : scene.FindObjectsOfType<Marker>()) ids.push_back(m->id);
    std::vector<int> expected;
    for (int i = 0; i < 300; ++i)
        if (i % 10 == 3 || i % 10 == 8) expected.push_back(i);
    for (int i = 300; i < 310; ++i) expected.push_back(i);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(scene.FindObjectOfType<Marker>()->id, 3);
    // Find returns the earliest match: 8 is the first surviving even id and 3 the first odd one.
    EXPECT_EQ(scene.Find("even")->GetComponent<Marker>()->id, 8);
    EXPECT_EQ(scene.Find("odd")->GetComponent<Marker>()->id, 3);
    EXPECT_EQ(scene.ObjectCount(), expected.size());
}

}  // namespace
