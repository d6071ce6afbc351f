/*
 * Holds ComponentCast to the answers of dynamic_cast, and checks the lookups on GameObject and
 * Scene over the same classes. The test classes mix single inheritance, interfaces placed before
 * and after the component base, and one class without a type record of its own. One test casts a
 * list of components to every one of these types, in two rounds; the other adds three related
 * components and expects the first match in the order they were added, then destroys one and looks
 * again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Not a Component, so a cast to it has to cross from the component base to another part of the
// same object.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int Probe() const = 0;
};
class IOther {
public:
    virtual ~IOther() = default;
};

class CastBase : public Component {
    ENGINE_COMPONENT(CastBase, Component)
};
class CastDerived : public CastBase {
    ENGINE_COMPONENT(CastDerived, CastBase)
};
// Interfaces before the component base, so the interface parts sit at other offsets.
class CastWithProbe : public IOther, public CastDerived, public IProbe {
    ENGINE_COMPONENT(CastWithProbe, CastDerived)
public:
    int Probe() const override { return 7; }
};
// A subclass that does not declare itself: it reports its base's type record.
class CastUndeclared : public CastBase, public IProbe {
public:
    // Differs from the 7 of CastWithProbe, so a call that lands in the wrong object shows up in
    // the result.
    int Probe() const override { return 3; }
};
class CastUnrelated : public Component {
    ENGINE_COMPONENT(CastUnrelated, Component)
};

// CastUndeclared is left out, since it has no type record of its own to register.
ENGINE_REGISTER_COMPONENT(CastBase)
ENGINE_REGISTER_COMPONENT(CastDerived)
ENGINE_REGISTER_COMPONENT(CastWithProbe)
ENGINE_REGISTER_COMPONENT(CastUnrelated)

template <class T>
void ExpectCastsAsDynamicCast(const std::vector<Component*>& all) {
    for (Component* c : all) {
        SCOPED_TRACE(typeid(*c).name());
        // Comparing pointers checks more than whether the cast succeeds: for an interface, the
        // result must also be shifted to that part of the object. Failed casts compare as null on
        // both sides.
        EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c));
        const Component* cc = c;
        EXPECT_EQ(ComponentCast<T>(cc), dynamic_cast<const T*>(cc));
    }
}

}  // namespace

TEST(ComponentCastTest, AgreesWithDynamicCastForClassesAndInterfaces) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    // The transform joins the list as a component that matches none of the test types except
    // Component itself.
    const std::vector<Component*> all = {o->AddComponent<CastBase>(), o->AddComponent<CastDerived>(),
                                         o->AddComponent<CastWithProbe>(), o->AddComponent<CastUndeclared>(),
                                         o->AddComponent<CastUnrelated>(), &o->transform()};
    // Twice: the second round answers from the caches.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ExpectCastsAsDynamicCast<Component>(all);
        ExpectCastsAsDynamicCast<CastBase>(all);
        ExpectCastsAsDynamicCast<CastDerived>(all);
        ExpectCastsAsDynamicCast<CastWithProbe>(all);
        ExpectCastsAsDynamicCast<CastUndeclared>(all);
        ExpectCastsAsDynamicCast<CastUnrelated>(all);
        ExpectCastsAsDynamicCast<IProbe>(all);
        ExpectCastsAsDynamicCast<IOther>(all);
    }
    // Calling through the result proves that the pointer leads to a working interface part, beyond
    // merely being equal to another pointer.
    EXPECT_EQ(ComponentCast<IProbe>(all[2])->Probe(), 7);
    EXPECT_EQ(ComponentCast<IProbe>(all[3])->Probe(), 3);
}

TEST(ComponentCastTest, GetComponentFindsTheFirstMatchAndSkipsDestroyed) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    auto* base = o->AddComponent<CastBase>();
    auto* probe = o->AddComponent<CastWithProbe>();
    auto* undeclared = o->AddComponent<CastUndeclared>();
    EXPECT_EQ(o->GetComponent<CastBase>(), base);
    // CastWithProbe derives from CastDerived and is its first match; the plain CastBase added
    // before it must be passed over.
    EXPECT_EQ(o->GetComponent<CastDerived>(), probe);
    EXPECT_EQ(o->GetComponent<IProbe>(), static_cast<IProbe*>(probe));
    EXPECT_EQ(o->GetComponent<CastUndeclared>(), undeclared);
    EXPECT_EQ(o->GetComponents<CastBase>().size(), 3u);
    EXPECT_EQ(o->GetComponent<CastUnrelated>(), nullptr);

    scene.Destroy(probe);
    // No Tick has run since Destroy, so lookups have to skip the component from the moment it is
    // marked, not from its later release.
    EXPECT_EQ(o->GetComponent<CastDerived>(), nullptr);
    EXPECT_EQ(o->GetComponent<IProbe>(), static_cast<IProbe*>(undeclared));
    // The scene-wide search skips it too: base and undeclared remain of the three.
    EXPECT_EQ(scene.FindObjectsOfType<CastBase>().size(), 2u);
}
