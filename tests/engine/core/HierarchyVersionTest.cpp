/*
 * Checks which changes alter Transform::HierarchyVersion, the number by which a reader can tell
 * that something beneath a transform has changed. A table of operations is run, each on a newly
 * built tree, with the versions of root and of its child a read before and after. Two flags per
 * row say whether each version must differ, which shows changes travelling up to ancestors without
 * reaching siblings or separate roots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

class VersionProbe : public Component {
    ENGINE_COMPONENT(VersionProbe, Component)
};
ENGINE_REGISTER_COMPONENT(VersionProbe)

// root -> a -> a1, root -> b; a template outside.
struct Tree {
    // Members are initialised in the order they are declared, so the scene must come first and a
    // parent before its children.
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* a = scene.CreateObject("a", &root->transform());
    GameObject* a1 = scene.CreateObject("a1", &a->transform());
    GameObject* b = scene.CreateObject("b", &root->transform());
    GameObject* other = scene.CreateObject("other");
    GameObject* tmpl = scene.CreateTemplate("tmpl");
    // Sits on a1, below both watched transforms, for the rows that disable or destroy a component.
    VersionProbe* probe = a1->AddComponent<VersionProbe>();
};

// The two flags are the expected outcome for root and for a. They differ where the change lies
// under root but not under a, as with anything done to b.
struct Op {
    const char* name;
    std::function<void(Tree&)> apply;
    bool changesRoot;
    bool changesA;
};

}  // namespace

TEST(HierarchyVersionTest, CountsChangesInsideTheSubtreeOnly) {
    // A transform's own position does not count for itself, only for those above it. So moving a1
    // changes both versions, moving a changes root's alone, and moving root changes neither.
    // Writing back the same position or active state counts as no change.
    const std::vector<Op> ops = {
        {"child hidden", [](Tree& t) { t.a1->SetActive(false); }, true, true},
        {"component added", [](Tree& t) { t.a1->AddComponent<VersionProbe>(); }, true, true},
        {"component disabled", [](Tree& t) { t.probe->SetEnabled(false); }, true, true},
        {"component destroyed", [](Tree& t) { t.scene.Destroy(t.probe); }, true, true},
        {"child destroyed", [](Tree& t) { t.scene.Destroy(t.a1); }, true, true},
        {"child moved out", [](Tree& t) { t.a1->transform().SetParent(&t.other->transform()); }, true, true},
        {"object moved in", [](Tree& t) { t.other->transform().SetParent(&t.a->transform()); }, true, true},
        {"instantiated below", [](Tree& t) { t.scene.Instantiate(*t.tmpl, &t.a->transform()); }, true, true},
        {"created below", [](Tree& t) { t.scene.CreateObject("new", &t.b->transform()); }, true, false},
        {"children reordered", [](Tree& t) { t.b->transform().SetAsFirstSibling(); }, true, false},
        {"grandchild moved", [](Tree& t) { t.a1->transform().SetLocalPosition({1.0f, 0.0f, 0.0f}); }, true, true},
        {"child moved in world space", [](Tree& t) { t.a->transform().SetPosition({0.0f, 2.0f, 0.0f}); }, true, false},
        // What layout never reads, and what lies outside.
        {"own position", [](Tree& t) { t.root->transform().SetPosition({5.0f, 0.0f, 0.0f}); }, false, false},
        {"same position again", [](Tree& t) { t.a1->transform().SetLocalPosition(t.a1->transform().LocalPosition()); }, false, false},
        {"child rotated and scaled", [](Tree& t) {
             // Rotation and scale leave both versions alone, unlike position.
             t.a1->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
             t.a1->transform().SetLocalScale(glm::vec3(2.0f));
         }, false, false},
        {"sibling subtree", [](Tree& t) { t.b->AddComponent<VersionProbe>(); }, true, false},
        {"another root", [](Tree& t) { t.other->SetActive(false); }, false, false},
        {"same active state", [](Tree& t) { t.a1->SetActive(true); }, false, false},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        // Rebuilt for each row, so an operation cannot inherit the changes of the one before it.
        Tree t;
        const std::uint64_t root = t.root->transform().HierarchyVersion();
        const std::uint64_t a = t.a->transform().HierarchyVersion();
        op.apply(t);
        // Only a difference is tested, not its size, so one operation may raise the version
        // several times. A false flag demands exactly the old number.
        EXPECT_EQ(t.root->transform().HierarchyVersion() != root, op.changesRoot);
        EXPECT_EQ(t.a->transform().HierarchyVersion() != a, op.changesA);
    }
}
