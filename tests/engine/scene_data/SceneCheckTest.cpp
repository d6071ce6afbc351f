/*
 * Loads small scenes through SceneLoader and checks that broken field rules refuse the load with
 * an exact message. The test components state their rules in Declare, and a check registered with
 * SceneCheck compares pairs across objects. GoodScene supplies JSON that passes; each case edits a
 * fresh copy, loads it and compares the whole message. g_awakes, raised in CkAwake::Awake, shows
 * whether a component came to life. Further tests cover button bindings, the file a problem names,
 * templates, and the cap on reported lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneDataTypes.h"
#include "engine/core/Log.h"
#include "engine/scene_data/SceneCheck.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiActions.h"

using namespace engine;
using nlohmann::json;

namespace {

int g_awakes = 0;

// Counts every creation, to show a refused load ran nothing.
class CkAwake : public Component {
    ENGINE_COMPONENT(CkAwake, Component)
public:
    // Inherited by CkRules and CkPair, so their creation counts as well; CkSpawner derives from
    // Component and does not.
    void Awake() override { ++g_awakes; }
    // Does nothing; it exists to be registered as the operation "Open", which button bindings look
    // up by name.
    void Open() {}
};
ENGINE_REGISTER_COMPONENT(CkAwake)
[[maybe_unused]] const bool kOpenRegistered = UiActions::Register<CkAwake>("Open", &CkAwake::Open);

enum class CkMood { Calm, Busy, Rush };

struct CkSlot {
    Ref<GameObject> marker;
    // A plain record, not a component, but its rules are checked for each entry of a list that
    // holds it, under a path such as slots[1].marker.
    static void Declare(FieldList<CkSlot>& f) { f.Field("marker", &CkSlot::marker).Required(); }
};

// One field per kind of rule.
class CkRules : public CkAwake {
    ENGINE_COMPONENT(CkRules, CkAwake)
public:
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> seats;
    std::vector<Ref<GameObject>> seatsUsed;
    std::vector<int> looks;
    std::vector<Ref<GameObject>> animators;
    int level = 1;
    float speed = 1.0f;
    std::vector<float> steps;
    CkMood mood = CkMood::Calm;
    Ref<GameObject> panel;
    Ref<CkAwake> camera;
    std::vector<CkSlot> slots;
    int even = 0;
    std::vector<int> labels;
    std::vector<int> prices;
    Ref<GameObject> shown;
    Ref<GameObject> prefab;
    Ref<GameObject> panel2;
    Ref<GameObject> panelPart;

    static void Declare(FieldList<CkRules>& f) {
        // Each rule applies to the Field before it. SameLengthAs, AtLeastAsLongAs and When name
        // another field by its declared string, so renaming a field means changing those too.
        // SameLengthAs("looks", 1) asks for one more entry than looks: 2 looks need 3 animators.
        // Range includes both ends, Above excludes its bound, and on a list Required and AtLeast
        // hold for each entry.
        f.Field("target", &CkRules::target).Required()
            .Field("seats", &CkRules::seats).Required().MinCount(2)
            .Field("seatsUsed", &CkRules::seatsUsed).SameLengthAs("seats")
            .Field("looks", &CkRules::looks)
            .Field("animators", &CkRules::animators).SameLengthAs("looks", 1)
            .Field("level", &CkRules::level).Range(1, 5)
            .Field("speed", &CkRules::speed).Above(0.0f)
            .Field("steps", &CkRules::steps).AtLeast(0.5f)
            .Field("mood", &CkRules::mood).Range(CkMood::Calm, CkMood::Rush)
            .Field("panel", &CkRules::panel).StartsHidden()
            .Field("camera", &CkRules::camera).StartsDisabled()
            .Field("slots", &CkRules::slots)
            .Field("even", &CkRules::even).Satisfies([](const CkRules&, int v) {
                // An empty string means the value passes; other text becomes the end of the
                // message, so 3 gives "3 is odd".
                return v % 2 == 0 ? std::string() : std::to_string(v) + " is odd";
            })
            .Field("labels", &CkRules::labels)
            .Field("prices", &CkRules::prices).AtLeastAsLongAs("labels")
            .Field("shown", &CkRules::shown).StartsShown()
            .Field("prefab", &CkRules::prefab).Carries<CkAwake>()
            .Field("panel2", &CkRules::panel2)
            .Field("panelPart", &CkRules::panelPart).When("panel2").Required();
    }
};
ENGINE_REGISTER_COMPONENT(CkRules)

// Pairs must agree with their partner: a check across objects, registered as the game
// registers its own.
class CkPair : public CkAwake {
    ENGINE_COMPONENT(CkPair, CkAwake)
public:
    Ref<CkPair> partner;
    int code = 0;
    static void Declare(FieldList<CkPair>& f) { f.Field("partner", &CkPair::partner).Required().Field("code", &CkPair::code); }
};
ENGINE_REGISTER_COMPONENT(CkPair)

class CkSpawner : public Component {
    ENGINE_COMPONENT(CkSpawner, Component)
public:
    // Carries no rule. What counts is the reference: pointing it at a template makes that template
    // subject to its own rules.
    Ref<GameObject> prefab;
    static void Declare(FieldList<CkSpawner>& f) { f.Field("prefab", &CkSpawner::prefab); }
};
ENGINE_REGISTER_COMPONENT(CkSpawner)

[[maybe_unused]] const bool kPairCheck = SceneCheck::Register([](SceneCheck& check) {
    // Looks at each pair from its own side, so codes 3 and 4 on two partners give two problems,
    // one on each object. It follows `partner` without testing it and so relies on that field's
    // Required rule being met.
    for (CkPair* pair : check.GetScene().FindObjectsOfType<CkPair>(true))
        if (pair->partner->code != pair->code)
            check.Problem(*pair, "partner", "its partner's code is " + std::to_string(pair->partner->code));
});

// A scene that passes every rule; each case breaks one.
json GoodScene() {
    // The order of the objects matters: Rules() and the cases reach them by index, Off at 1,
    // Holder at 2 and PairB at 4. Level 5 and step 0.5 sit on the edge of their rules, so a bound
    // that is too strict fails here. /Off is active with a disabled component and so serves both
    // as `shown` and as `camera`. panel2 is unset, which keeps panelPart from being required.
    return R"({"objects": [
      {"name": "Hidden", "active": false},
      {"name": "Off", "components": [{"type": "CkAwake", "enabled": false}]},
      {"name": "Holder", "components": [{"type": "CkRules",
        "target": "/Hidden", "seats": ["/Hidden", "/Off"], "seatsUsed": ["/Off", "/Hidden"],
        "looks": [1, 2], "animators": ["/Off", "/Off", "/Off"], "level": 5, "speed": 0.1, "steps": [0.5, 2],
        "mood": 2, "panel": "/Hidden", "camera": "/Off", "slots": [{"marker": "/Off"}], "even": 4,
        "labels": [1, 2], "prices": [5, 6, 7], "shown": "/Off", "prefab": "/Off"}]},
      {"name": "PairA", "components": [{"type": "CkPair", "partner": "/PairB", "code": 3}]},
      {"name": "PairB", "components": [{"type": "CkPair", "partner": "/PairA", "code": 3}]}
    ]})"_json;
}

// Returns a reference into `scene`, so edits change it in place. Fetch it anew after adding
// objects, since growing the array can move its elements.
json& Rules(json& scene) { return scene["objects"][2]["components"][0]; }

struct CheckCase {
    const char* rule;
    std::function<void(json&)> breakIt;
    std::string message;
};

TEST(SceneCheck, EachBrokenRuleRefusesTheLoadBeforeAnythingWakes) {
    // Each edit has to leave the other rules intact, as the full message is compared: the minimum
    // count case shortens seatsUsed with seats, or the same length rule would add a line. The
    // second CkRules has only defaults, so level, speed and even pass, while animators needs 0 + 1
    // entries.
    const std::vector<CheckCase> cases = {
        {"required reference", [](json& s) { Rules(s).erase("target"); }, "check.json: /Holder: CkRules.target: not set"},
        {"required reference set to null", [](json& s) { Rules(s)["target"] = nullptr; }, "check.json: /Holder: CkRules.target: not set"},
        {"required list entry", [](json& s) { Rules(s)["seats"][1] = nullptr; },
         "check.json: /Holder: CkRules.seats[1]: not set"},
        {"minimum count", [](json& s) { Rules(s)["seats"] = {"/Off"}; Rules(s)["seatsUsed"] = {"/Off"}; },
         "check.json: /Holder: CkRules.seats: 1 entry, needs at least 2"},
        {"same length", [](json& s) { Rules(s)["seatsUsed"].push_back("/Off"); },
         "check.json: /Holder: CkRules.seatsUsed: 3 entries, seats has 2"},
        {"same length plus one", [](json& s) { Rules(s)["animators"].erase(0); },
         "check.json: /Holder: CkRules.animators: 2 entries, needs 3 (looks + 1)"},
        {"numeric range, above", [](json& s) { Rules(s)["level"] = 6; }, "check.json: /Holder: CkRules.level: must be 1 to 5 (is 6)"},
        {"numeric range, below", [](json& s) { Rules(s)["level"] = 0; }, "check.json: /Holder: CkRules.level: must be 1 to 5 (is 0)"},
        {"strict lower bound", [](json& s) { Rules(s)["speed"] = 0; }, "check.json: /Holder: CkRules.speed: must be above 0 (is 0)"},
        {"bound on each entry", [](json& s) { Rules(s)["steps"][1] = 0.25; },
         "check.json: /Holder: CkRules.steps[1]: must be 0.5 or more (is 0.25)"},
        {"enum range", [](json& s) { Rules(s)["mood"] = 3; }, "check.json: /Holder: CkRules.mood: must be 0 to 2 (is 3)"},
        {"negative enum", [](json& s) { Rules(s)["mood"] = -1; }, "check.json: /Holder: CkRules.mood: must be 0 to 2 (is -1)"},
        {"starts hidden", [](json& s) { Rules(s)["panel"] = "/Off"; }, "check.json: /Holder: CkRules.panel: must start hidden"},
        {"starts disabled", [](json& s) { s["objects"][1]["components"][0]["enabled"] = true; },
         "check.json: /Holder: CkRules.camera: must start disabled"},
        {"rule of a record in a list", [](json& s) { Rules(s)["slots"].push_back(json::object()); },
         "check.json: /Holder: CkRules.slots[1].marker: not set"},
        {"rule of the class's own", [](json& s) { Rules(s)["even"] = 3; }, "check.json: /Holder: CkRules.even: 3 is odd"},
        {"at least as long", [](json& s) { Rules(s)["prices"] = {5}; },
         "check.json: /Holder: CkRules.prices: 1 entry, needs as many as labels (2)"},
        {"starts shown", [](json& s) { Rules(s)["shown"] = "/Hidden"; }, "check.json: /Holder: CkRules.shown: must start shown"},
        {"carries a component", [](json& s) { Rules(s)["prefab"] = "/Hidden"; },
         "check.json: /Holder: CkRules.prefab: /Hidden carries no CkAwake"},
        {"required once its part is set", [](json& s) { Rules(s)["panel2"] = "/Off"; },
         "check.json: /Holder: CkRules.panelPart: not set"},
        {"second component of a class", [](json& s) { s["objects"][2]["components"].push_back({{"type", "CkRules"}}); },
         "check.json: /Holder: CkRules[1].target: not set\n"
         "check.json: /Holder: CkRules[1].seats: 0 entries, needs at least 2\n"
         "check.json: /Holder: CkRules[1].animators: 0 entries, needs 1 (looks + 1)"},
        {"rule on a hidden object", [](json& s) { s["objects"][2]["active"] = false; Rules(s)["level"] = 9; },
         "check.json: /Holder: CkRules.level: must be 1 to 5 (is 9)"},
        {"check across objects", [](json& s) { s["objects"][4]["components"][0]["code"] = 4; },
         "check.json: /PairA: CkPair.partner: its partner's code is 4\n"
         "check.json: /PairB: CkPair.partner: its partner's code is 3"},
        {"unknown button operation",
         [](json& s) {
             // In a json brace list, a list of string-keyed pairs becomes an object and other
             // lists become arrays, so the extra braces make one-element arrays. "/Off" exists and
             // offers "Open", so only the name "Close" is at fault.
             s["objects"].push_back({{"name", "Go"},
                                     {"components", {{{"type", "Button"}, {"onClick", {{{"target", "/Off"}, {"operation", "Close"}}}}}}}});
         },
         "check.json: /Go: Button.onClick[0].operation: no operation 'Close' on Transform or any other component of '/Off'"},
        {"button binding without a target",
         [](json& s) {
             s["objects"].push_back({{"name", "Go"},
                                     {"components", {{{"type", "Button"}, {"onClick", {{{"operation", "Open"}}}}}}}});
         },
         "check.json: /Go: Button.onClick[0].target: not set"},
    };
    {
        g_awakes = 0;
        Scene scene;
        SceneLoadResult good = SceneLoader(scene).LoadString(GoodScene().dump(), "check.json");
        ASSERT_TRUE(good.ok) << good.message;
        // Off, Holder, PairA and PairB give one each. Off's component is disabled and still
        // counts, because its object is active.
        EXPECT_EQ(g_awakes, 4) << "every active component of the good scene is created";
    }
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.rule);
        json scene = GoodScene();
        c.breakIt(scene);
        g_awakes = 0;
        Scene s;
        LogCapture log;
        SceneLoadResult result = SceneLoader(s).LoadString(scene.dump(), "check.json");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(g_awakes, 0);
        // A refused load also leaves nothing half-built behind in the scene.
        EXPECT_EQ(s.ObjectCount(), 0u);
    }
}

TEST(SceneCheck, ABindingToAnOperationOfAnotherComponentOnTheObjectPasses) {
    json scene = GoodScene();
    // The target is the object's Transform: the operation is found on its other components.
    scene["objects"].push_back({{"name", "Go"},
                                {"components", {{{"type", "Button"}, {"onClick", {{{"target", "/Off#Transform"}, {"operation", "Open"}}}}}}}});
    Scene s;
    SceneLoadResult result = SceneLoader(s).LoadString(scene.dump(), "check.json");
    EXPECT_TRUE(result.ok) << result.message;
}

// Problems name the file that wrote the faulty value, or the file that made the
// component when the value was never written.
TEST(SceneCheck, ProblemsNameTheFileThatWroteTheValue) {
    // Ends in a slash and goes into both the load and the expected text, because a message repeats
    // the path the file was loaded by.
    const std::string dir = std::string(BURGER_TEST_DATA_DIR) + "/scene_data/check/";
    // In the first row the scene wrote the 9 itself, so the scene file is named. In the second
    // `target` was never written, so the template that made the component is named, although
    // loading began at another file.
    const struct {
        const char* what;
        const char* scene;
        std::string message;
    } cases[] = {
        {"set wrongly by the scene's override", "override_level.json",
         dir + "override_level.json: /Stand: CkRules.level: must be 1 to 5 (is 9)"},
        {"left unset by the template", "unset_target.json", dir + "templates/bare_stand.json: /Stand: CkRules.target: not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        SceneLoadResult result = SceneLoader(s).LoadFile(dir + c.scene);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
    }
}

// Part passes since its instance sets partner to ".", itself, and so compares code 1 with code 1.
// Spawned also lacks a partner, which is tolerated as long as nothing refers to it.
TEST(SceneCheck, OnlyTemplatesThatSomethingRefersToAreHeldToTheirRules) {
    // "Part" leaves its partner for its instance to set; "Spawned" runs as the clones a
    // spawner makes of it, so its own values must hold.
    json scene = R"({"templates": [
        {"object": {"name": "Part", "components": [{"type": "CkPair", "code": 1}]}},
        {"object": {"name": "Spawned", "components": [{"type": "CkPair", "code": 1}]}}],
      "objects": [{"instance": "Part", "overrides": {".": {"components": {"CkPair": {"partner": "."}}}}}]})"_json;
    Scene s;
    SceneLoadResult ok = SceneLoader(s).LoadString(scene.dump(), "check.json");
    EXPECT_TRUE(ok.ok) << ok.message;

    // This reference is the only change between the two loads, and it turns the same Spawned into
    // an error.
    scene["objects"].push_back({{"name", "Spawner"}, {"components", {{{"type", "CkSpawner"}, {"prefab", "template:Spawned"}}}}});
    Scene t;
    SceneLoadResult refused = SceneLoader(t).LoadString(scene.dump(), "check.json");
    EXPECT_FALSE(refused.ok);
    // The place is given as template:Spawned, not as a path in the scene. Part is still not
    // mentioned, as being instanced does not hold its own values to the rules.
    EXPECT_EQ(refused.message, "check.json: template:Spawned: CkPair.partner: not set");
}

TEST(SceneCheck, AtMostTwentyLinesAndACountOfTheRest) {
    json scene = GoodScene();
    for (int i = 0; i < 25; ++i) scene["objects"].push_back({{"name", "Bad" + std::to_string(i)}, {"components", {{{"type", "CkPair"}}}}});
    Scene s;
    SceneLoadResult result = SceneLoader(s).LoadString(scene.dump(), "check.json");
    ASSERT_FALSE(result.ok);
    // Each Bad object has one problem, its unset partner, 25 in all. The 20 problem lines and the
    // closing line make 21 lines with 20 breaks between them, and 25 - 20 leaves the 5 counted at
    // the end.
    EXPECT_EQ(std::count(result.message.begin(), result.message.end(), '\n'), 20);
    EXPECT_TRUE(result.message.starts_with("check.json: /Bad0: CkPair.partner: not set\n")) << result.message;
    EXPECT_TRUE(result.message.ends_with("\ncheck.json: and 5 more problems")) << result.message;
}

}  // namespace
