/*
 * Checks what a click on a button runs: first the bindings stored as data, then the listeners
 * added in code. A binding holds a target component, the name of an operation registered for the
 * target's class, and an integer argument. The tests place a button in the middle of a canvas,
 * click there, tick the scene and look at what the target components recorded. They also cover
 * reading bindings from JSON, cloning, rebinding during a click and a destroyed target.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiInputSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;

namespace {

class ShopPanel : public Component {
    ENGINE_COMPONENT(ShopPanel, Component)
public:
    int opened = 0;
    std::vector<int> bought;
    // Operations may take no parameter, as here, or receive the binding's argument, as the next
    // one does.
    void Shop_On() { ++opened; }
    void Shop_Gold_Buy(int index) { bought.push_back(index); }
};

// No operation is registered for this class itself, so a lookup on it succeeds only by going on to
// its base class.
class BigShopPanel : public ShopPanel {
    ENGINE_COMPONENT(BigShopPanel, ShopPanel)
};

// On each row of a list: the row's own handler.
class RowCell : public Component {
    ENGINE_COMPONENT(RowCell, Component)
public:
    int clicked = 0;
    void Click() { ++clicked; }
};

ENGINE_REGISTER_COMPONENT(ShopPanel)
ENGINE_REGISTER_COMPONENT(BigShopPanel)
ENGINE_REGISTER_COMPONENT(RowCell)

[[maybe_unused]] const bool kRegistered = UiActions::Register<ShopPanel>("Shop_On", &ShopPanel::Shop_On) &&
                                          UiActions::Register<ShopPanel>("Shop_Gold_Buy", &ShopPanel::Shop_Gold_Buy) &&
                                          UiActions::Register<RowCell>("Click", &RowCell::Click);

// Resolves a reference written as an object's name, or as {"object": name, "component": class}.
class NameReader : public FieldReader {
public:
    explicit NameReader(Scene& scene) : scene_(scene) {}
    std::vector<std::string> errors;

    void Error(std::string_view message) override { errors.emplace_back(message); }
    bool Failed() const override { return !errors.empty(); }
    void EnterField(std::string_view) override {}
    void EnterIndex(std::size_t) override {}
    void Leave() override {}
    // Calls assign before returning, so the objects that the data names must already be in the
    // scene.
    void ResolveObject(const nlohmann::json& v, std::function<void(GameObject*)> assign) override {
        assign(scene_.Find(v.get<std::string>()));
    }
    void ResolveComponent(const nlohmann::json& v, const TypeInfo& type, std::function<void(Component*)> assign) override {
        // A bare name asks for a component of the field's own type. The object form names a class
        // instead, which must be that type or derive from it.
        const std::string name = v.is_string() ? v.get<std::string>() : v.at("object").get<std::string>();
        const TypeInfo* wanted = v.is_string() ? &type : TypeRegistry::Instance().Find(v.at("component").get<std::string>());
        GameObject* o = scene_.Find(name);
        // The conditions stop at the first failure, so an unknown object or class never gets
        // dereferenced.
        Component* c = o && wanted && wanted->IsA(type) ? o->GetComponent(*wanted) : nullptr;
        // A miss is recorded, and assign still runs with null.
        if (!c) Error("no " + type.Name() + " on " + name);
        assign(c);
    }
    Asset* ResolveAsset(const nlohmann::json&, const TypeInfo&) override { return nullptr; }

private:
    Scene& scene_;
};

Button* MakeButton(Scene& scene, Transform* parent, const std::string& name) {
    // A 200 by 100 rectangle in the middle of its parent, where ClickCentre clicks.
    RectTransform* rt = AddRect(scene, name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}});
    rt->gameObject().AddComponent<Image>();
    return rt->gameObject().AddComponent<Button>();
}

void ClickCentre(Scene& scene) {
    // The tick has the scene process the pushed click, so the handlers have run when this returns
    // and the callers can check at once. The point has to lie on the button in the middle of the
    // canvas.
    scene.System<UiInputSystem>().PushClick({360.0f, 640.0f});
    scene.Tick(1.0f / 64);
}

}  // namespace

TEST(ButtonBindingTest, SceneBindingsSurviveTheRemovalOfCodeListeners) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    auto* panel = scene.CreateObject("UIManager")->AddComponent<ShopPanel>();
    Button* button = MakeButton(scene, &canvas->transform(), "GoldPack2");
    button->onClick.bindings = {{panel, "Shop_On", 0}, {panel, "Shop_Gold_Buy", 2}};
    int code = 0;
    button->onClick.AddListener([&] { ++code; });

    // Drops the code listener only. The two bindings stay and run on the click, yet ListenerCount
    // is 0, because it does not count them.
    button->onClick.RemoveAllListeners();
    ClickCentre(scene);
    EXPECT_EQ(panel->opened, 1);
    EXPECT_EQ(panel->bought, std::vector<int>{2});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(button->onClick.ListenerCount(), 0);

    // A listener added again runs after the bindings.
    std::vector<std::string> order;
    // The first click left one entry in bought. Seeing two here means this click's bindings have
    // already run.
    button->onClick.AddListener([&] { order.push_back(panel->bought.size() == 2 ? "after" : "before"); });
    ClickCentre(scene);
    EXPECT_EQ(panel->opened, 2);
    EXPECT_EQ(order, std::vector<std::string>{"after"});
}

TEST(ButtonBindingTest, BindingsReadFromSceneDataFindOperationsByClass) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    scene.CreateObject("Shop")->AddComponent<BigShopPanel>();
    RectTransform* holder = AddRect(scene, "Holder", &canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The button is bound while its parent is inactive and must work once the parent is switched
    // on.
    holder->gameObject().SetActive(false);
    Button* button = MakeButton(scene, &holder->transform(), "Buy");
    RectTransform* toast = AddRect(scene, "Toast", &canvas->transform());

    NameReader reader(scene);
    const auto data = nlohmann::json::parse(R"([
        {"target": {"object": "Shop", "component": "BigShopPanel"}, "operation": "Shop_Gold_Buy", "argument": 1},
        {"target": "Shop", "operation": "Shop_On"},
        {"target": "Toast", "operation": "SetActive", "argument": 0}
    ])");
    // Goes through the field found by name in the type's data, not through onClick directly. The
    // second entry leaves out its argument, which must not be an error.
    Button::StaticType().FindField("onClick")->Read(static_cast<Object*>(button), data, reader);
    // Stops the test on a failed read, because the click results would say nothing then.
    ASSERT_TRUE(reader.errors.empty());
    ASSERT_EQ(button->onClick.bindings.size(), 3u);
    holder->gameObject().SetActive(true);

    ClickCentre(scene);
    auto* shop = scene.Find("Shop")->GetComponent<BigShopPanel>();
    // Registered on the base class, found for the derived one, whether the binding names
    // the component or only its object.
    EXPECT_EQ(shop->bought, std::vector<int>{1});
    EXPECT_EQ(shop->opened, 1);
    // The built-in operation on any component.
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
}

TEST(ButtonBindingTest, ACloneBindsToItsOwnCopyOfTheTarget) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    auto* panel = scene.CreateObject("UIManager")->AddComponent<ShopPanel>();
    GameObject* row = scene.CreateTemplate("Row");
    row->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    row->AddComponent<Image>();
    auto* cell = row->AddComponent<RowCell>();
    auto* button = row->AddComponent<Button>();
    // One target is part of the template and the other lies outside it. The clone's first binding
    // must move to the clone's own RowCell, while the second keeps pointing at the shared panel.
    button->onClick.bindings = {{cell, "Click", 0}, {panel, "Shop_On", 0}};
    button->onClick.AddListener([] { FAIL() << "code listeners are not cloned"; });

    GameObject* clone = scene.Instantiate(*row, &canvas->transform());
    ClickCentre(scene);
    EXPECT_EQ(clone->GetComponent<RowCell>()->clicked, 1);
    EXPECT_EQ(cell->clicked, 0);
    EXPECT_EQ(panel->opened, 1);
}

TEST(ButtonBindingTest, AListenerMayRebindTheButtonItRunsIn) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    Button* button = MakeButton(scene, &canvas->transform(), "Row");
    std::vector<int> calls;
    // The recipe list rebinds its rows on every refresh, and a row's click refreshes.
    std::function<void(int)> bind = [&](int generation) {
        button->onClick.RemoveAllListeners();
        // The generation is copied because the parameter is gone by the time of the click. The
        // call to bind removes the very listener that is running, so the event must keep this
        // closure alive until it returns.
        button->onClick.AddListener([&, generation] {
            calls.push_back(generation);
            bind(generation + 1);
        });
        button->onClick.AddListener([&, generation] { calls.push_back(-generation); });
    };
    bind(1);
    // The first click records 1 and installs generation 2, which must wait for the second click.
    // If new listeners ran in the click that added them, each would add another and the click
    // would not end.
    ClickCentre(scene);
    ClickCentre(scene);
    // The second listener of a generation was removed by the first, so it never runs.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Only the latest generation's pair is left, so rebinding does not pile listeners up.
    EXPECT_EQ(button->onClick.ListenerCount(), 2);
}

TEST(ButtonBindingTest, ABindingWhoseTargetIsGoneIsSkipped) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    GameObject* panelObject = scene.CreateObject("UIManager");
    auto* panel = panelObject->AddComponent<ShopPanel>();
    Button* button = MakeButton(scene, &canvas->transform(), "Shop");
    button->onClick.bindings = {{panel, "Shop_On", 0}};
    int code = 0;
    button->onClick.AddListener([&] { ++code; });
    // The binding is left in place on purpose. The click has to pass over it without a warning and
    // still reach the code listener.
    scene.Destroy(panelObject);
    LogCapture log;
    ClickCentre(scene);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
