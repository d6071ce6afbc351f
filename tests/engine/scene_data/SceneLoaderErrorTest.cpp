/*
 * Checks that a load which fails reports the expected message and leaves the scene as it was. The
 * fixture loads a small starting scene and takes a Snapshot of it; the table-driven tests then run
 * faulty texts or files through SceneLoader and compare a new Snapshot with the first. The cases
 * of one table share one scene, so anything a failed load leaves behind also fails the cases after
 * it. Expected messages start with the name of the source, go on to the place in the data and end
 * with the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneDataTypes.h"
#include "engine/core/AssetDb.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene_data/SceneLoader.h"

using namespace engine;
using namespace scene_data_test;

namespace {

// What a caller can see of a scene, to show a failed load left it as it was.
struct Snapshot {
    // Names are kept in root order, so a reordered root breaks equality as well as an added or
    // lost one.
    std::vector<std::string> roots;
    std::size_t objects = 0;
    std::size_t assets = 0;
    // Comes from a static call that takes no scene, so it can show a handle left behind by a
    // failed load even when ObjectCount is back at its old value.
    std::size_t liveHandles = 0;
    // The starting scene names only layer 8; the preamble names layer 9 "Temp", so this field
    // shows whether a layer name was rolled back.
    std::string layer9;
    float coinVolume = 0.0f;
    bool hasOldTemplate = false;
    bool fog = false;

    static Snapshot Of(Scene& scene) {
        Snapshot s;
        for (GameObject* r : scene.Roots()) s.roots.push_back(r->name);
        s.objects = scene.ObjectCount();
        s.assets = scene.Assets().Count();
        s.liveHandles = HandleTable::LiveCount();
        s.layer9 = scene.LayerToName(9);
        // Reads through the result of Find directly, so the scene passed in must already hold a
        // SdClip named "coin". It starts at 0.5, and the preamble tries to make it 0.9.
        s.coinVolume = scene.Assets().Find<SdClip>("coin")->volume;
        s.hasOldTemplate = scene.FindTemplate("Old") != nullptr;
        s.fog = GetRenderSettings(scene).fog;
        return s;
    }
    // Compares member by member and exactly, floats included: the old volume must come back as the
    // same value, not merely a close one. A member added above joins the comparison by itself, but
    // Of has to fill it.
    bool operator==(const Snapshot&) const = default;
};

// A scene that already holds an object, a template, an asset and a layer name.
class FailedLoadTest : public ::testing::Test {
protected:
    // Gives each kind of state something to lose. Later cases also lean on these names: "Floor1"
    // is the layer name already taken, "Old" the template name already taken, "icon" the asset of
    // the wrong class, and "coin" the asset that must not change class.
    void SetUp() override {
        SceneLoadResult r = SceneLoader(scene).LoadString(R"({
          "layers": {"8": "Floor1"},
          "templates": [{"object": {"name": "Old", "components": [{"type": "SdProbe"}]}}],
          "assets": [{"type": "SdClip", "name": "coin", "volume": 0.5}, {"type": "SdSprite", "name": "icon"}],
          "objects": [{"name": "Existing", "components": [{"type": "SdProbe", "value": 4}]}]})",
                                                          "before.json");
        // A fatal failure here ends SetUp before the snapshot is taken, and GoogleTest then skips
        // the test body, so no case compares against an empty Snapshot.
        ASSERT_TRUE(r.ok) << r.message;
        before = Snapshot::Of(scene);
    }

    // Each case's objects follow a preamble that changes everything a load can change
    // (a layer name, an existing asset's field, a new template, a new object), so a
    // failure at any stage shows whether it was undone.
    static std::string WithPreamble(const std::string& templates, const std::string& objects) {
        // Both arguments are JSON fragments placed after the preamble's own entries: each may hold
        // several entries separated by commas, without outer brackets, and an empty one adds no
        // comma. "Fresh" is templates[0], so a template passed in is reported from templates[1]
        // on. The text starts with the opening brace, so a caller adds another top-level key by
        // inserting it at index 1, with a trailing comma.
        return R"({"layers": {"9": "Temp"},
                   "assets": [{"type": "SdClip", "name": "coin", "volume": 0.9}, {"type": "SdClip", "name": "fresh"}],
                   "templates": [{"object": {"name": "Fresh", "components": [{"type": "SdProbe"}]}})" +
               (templates.empty() ? "" : ", " + templates) + R"(],
                   "objects": [{"name": "Made", "children": [{"name": "Inner", "components": [{"type": "SdProbe"}]}]})" +
               (objects.empty() ? "" : ", " + objects) + "]}";
    }

    void ExpectUnchanged() {
        EXPECT_EQ(Snapshot::Of(scene), before);
        // The Snapshot looks up only "Old" among the templates, so the preamble's own template
        // and, below, its asset are looked up by name.
        EXPECT_EQ(scene.FindTemplate("Fresh"), nullptr);
        EXPECT_EQ(scene.Assets().Find("fresh"), nullptr);
        // The Snapshot does not hold awake counts. A count still at 1 shows that a failed load
        // neither rebuilt the existing object nor awoke it again.
        EXPECT_EQ(At(scene, "/Existing")->GetComponent<SdProbe>()->awakeCount, 1);
    }

    // GoogleTest makes a new fixture for each TEST_F, so tests do not share this scene, while the
    // cases looped over inside one test do.
    Scene scene;
    Snapshot before;
};

// One row of the table: a label for the failure trace, the text to load and the message it must
// produce.
struct ErrorCase {
    const char* what;
    std::string text;
    std::string message;  // the whole message, or its start when `prefixOnly`
    bool prefixOnly = false;
};

// Some values sit just where a careless conversion would let them through. 4294967296 is 2 to the
// power 32, which cut to 32 bits would be 0, the valid mood Calm. 1e39 is above the largest float,
// about 3.4e38. Both are well-formed JSON numbers, so the refusal has to come from checking the
// value against the field's type and not from the parser.
TEST_F(FailedLoadTest, EachBadFileGetsOneMessageAndLeavesTheSceneAsItWas) {
    // A valid template by itself, so a case that uses it fails because of what the case adds. Its
    // link is relative to the template's top object, and the child carries a SdProbe for overrides
    // to aim at.
    const std::string seat = R"({"object": {"name": "Seat", "components": [{"type": "SdProbe", "link": "./Cushion"}],
                                 "children": [{"name": "Cushion", "components": [{"type": "SdProbe"}]}]}})";
    std::vector<ErrorCase> cases = {
        {"malformed JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", "case.json: line 3, column 18: syntax error",
         true},
        {"empty text", "", "case.json: line 1, column 1: syntax error", true},
        {"unknown top-level key", WithPreamble("", "").insert(1, R"("object": [], )"),
         "case.json: object: unknown key of a scene file"},
        {"unknown component class", WithPreamble("", R"({"name": "A", "components": [{"type": "Nope"}]})"),
         "case.json: /A: components[0]: unknown component class 'Nope'"},
        {"asset class as a component", WithPreamble("", R"({"name": "A", "components": [{"type": "SdClip"}]})"),
         "case.json: /A: components[0]: 'SdClip' is not a component class"},
        {"unknown field", WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "valu": 1}]})"),
         "case.json: /A: SdProbe.valu: unknown field of SdProbe"},
        {"unknown key of an object entry", WithPreamble("", R"({"name": "A", "positon": [0, 0, 0]})"),
         "case.json: /A: positon: unknown key of an object entry"},
        {"entry without a name", WithPreamble("", R"({"name": "A", "children": [{"tag": "x"}]})"),
         "case.json: /A/?: an object entry needs a \"name\""},
        {"wrong value type deep in a record list",
         WithPreamble("", R"({"name": "R", "children": [{"name": "A", "components": [{"type": "SdEverything",
              "slots": [{"position": [0, 0, 0]}, {"position": [1, 2]}]}]}]})"),
         "case.json: /R/A: SdEverything.slots[1].position: expected [x, y, z]"},
        {"wrong value type on a second component of a class",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe"}, {"type": "SdProbe", "value": "x"}]})"),
         "case.json: /A: SdProbe[1].value: expected an integer"},
        {"integer out of range", WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything", "small": 300}]})"),
         "case.json: /A: SdEverything.small: integer out of range"},
        {"bad position", WithPreamble("", R"({"name": "A", "position": [0, "up", 0]})"),
         "case.json: /A: position: expected [x, y, z]"},
        // A float beyond its range would load as infinity.
        {"float out of range", WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything", "speed": 1e39}]})"),
         "case.json: /A: SdEverything.speed: number out of range"},
        {"float out of range in a vector", WithPreamble("", R"({"name": "A", "position": [0, -1e39, 0]})"),
         "case.json: /A: position: number out of range in [x, y, z]"},
        {"enum value beyond its type", WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything", "mood": 4294967296}]})"),
         "case.json: /A: SdEverything.mood: integer out of range"},
        {"missing referenced object", WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "link": "/Missing"}]})"),
         "case.json: /A: SdProbe.link: no object at '/Missing'"},
        {"missing child of an existing object",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "link": "/Made/Outer"}]})"),
         "case.json: /A: SdProbe.link: no object at '/Made/Outer'"},
        {"reference without a path form", WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "link": "Made"}]})"),
         "case.json: /A: SdProbe.link: expected an object path ('/Root/Child', './Child' or 'template:Name'), got 'Made'"},
        {"reference to an object lacking the component",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "peer": "/Made"}]}, {"name": "B"})"),
         "case.json: /A: SdProbe.peer: '/Made' has no SdProbe"},
        {"picked component index out of range",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "peer": "/Made/Inner#SdProbe[1]"}]})"),
         "case.json: /A: SdProbe.peer: '/Made/Inner' has no component SdProbe[1]"},
        {"picked component of another class",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything"}, {"type": "SdProbe", "peer": "/A#SdEverything"}]})"),
         "case.json: /A: SdProbe.peer: '/A#SdEverything' is a SdEverything, not a SdProbe"},
        {"ambiguous path", WithPreamble("", R"({"name": "A", "children": [{"name": "Twin"}, {"name": "Twin"}],
              "components": [{"type": "SdProbe", "link": "./Twin"}]})"),
         "case.json: /A: SdProbe.link: more than one object named 'Twin' under '/A' (in './Twin')"},
        {"unknown asset", WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything", "clip": "nope"}]})"),
         "case.json: /A: SdEverything.clip: unknown asset 'nope'"},
        {"asset of the wrong class", WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything", "clip": "icon"}]})"),
         "case.json: /A: SdEverything.clip: asset 'icon' is a SdSprite, not a SdClip"},
        {"bad asset field",
         R"({"assets": [{"type": "SdClip", "name": "coin", "volume": 0.9}, {"type": "SdClip", "name": "loud", "volume": "max"}]})",
         "case.json: asset 'loud': SdClip.volume: expected a number"},
        {"unknown asset class", R"({"assets": [{"type": "Nope", "name": "x"}]})",
         "case.json: assets[0]: unknown asset class 'Nope'"},
        {"component class as an asset", R"({"assets": [{"type": "SdProbe", "name": "x"}]})",
         "case.json: assets[0]: 'SdProbe' is not an asset class"},
        {"asset redefined with another class", R"({"assets": [{"type": "SdSprite", "name": "coin"}]})",
         "case.json: assets[0]: asset 'coin' already exists as a SdClip"},
        {"unknown layer name", WithPreamble("", R"({"name": "A", "layer": "Floor7"})"),
         "case.json: /A: layer: unknown layer 'Floor7'"},
        {"render setting of the wrong type", R"({"renderSettings": {"fog": "yes"}})",
         "case.json: renderSettings.fog: expected true or false"},
        {"render settings that are not an object", R"({"renderSettings": [true]})",
         "case.json: renderSettings: expected {\"fog\": true, ...}"},
        {"good render settings in a file that fails later",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "link": "/Missing"}]})").insert(1, R"("renderSettings": {"fog": true}, )"),
         "case.json: /A: SdProbe.link: no object at '/Missing'"},
        {"layer number out of range", R"({"layers": {"9": "Temp", "40": "Far"}})", "case.json: layers.40: a layer number is 0..31"},
        {"layer name used twice", R"({"layers": {"9": "Floor1"}})", "case.json: layers.9: 'Floor1' is already layer 8"},
        {"unknown template", WithPreamble("", R"({"name": "A", "children": [{"instance": "Nope", "name": "Seat1"}]})"),
         "case.json: /A/Seat1: instance: unknown template 'Nope'"},
        {"duplicate template names", WithPreamble(seat + ", " + seat, ""),
         "case.json: duplicate template 'Seat' (also in case.json)"},
        {"template name an earlier load has", WithPreamble(R"({"object": {"name": "Old"}})", ""),
         "case.json: duplicate template 'Old' (the scene already has one)"},
        {"template containing itself",
         WithPreamble(R"({"object": {"name": "Loop", "children": [{"instance": "Knot"}]}},
                         {"object": {"name": "Knot", "children": [{"instance": "Loop"}]}})",
                      ""),
         "case.json: /Loop/Knot/Loop: instance: template 'Loop' contains itself (Loop -> Knot -> Loop)"},
        {"override of a missing child", WithPreamble(seat, R"({"instance": "Seat", "overrides": {"Back": {"active": false}}})"),
         "case.json: /Seat: overrides.Back: no object at this path in template 'Seat'"},
        {"override of a missing component",
         WithPreamble(seat, R"({"instance": "Seat", "overrides": {"Cushion": {"components": {"SdEverything": {"count": 1}}}}})"),
         "case.json: /Seat/Cushion: components.SdEverything: the object has no such component (write \"Class\" or \"Class[n]\")"},
        {"override with a bad value",
         WithPreamble(seat, R"({"instance": "Seat", "overrides": {"Cushion": {"components": {"SdProbe": {"link": "./Nowhere"}}}}})"),
         "case.json: /Seat/Cushion: SdProbe.link: no object at './Nowhere'"},
        {"relative path leaving the template",
         WithPreamble(R"({"object": {"name": "Up", "components": [{"type": "SdProbe", "link": "./.."}]}})", ""),
         "case.json: /Up: SdProbe.link: path './..' goes above its top object"},
        {"unknown template in a reference",
         WithPreamble("", R"({"name": "A", "components": [{"type": "SdProbe", "link": "template:Nope"}]})"),
         "case.json: /A: SdProbe.link: unknown template 'Nope'"},
        {"absolute template path", R"({"templates": ["/etc/seat.json"]})",
         "case.json: templates[0]: template paths are relative to the file that lists them"},
        {"template file that does not exist", WithPreamble("\"no/such/seat.json\"", ""),
         "case.json: templates[1]: cannot load 'no/such/seat.json': file not found"},
    };
    // These cases are built by code because their nesting is too deep to write out. The JSON stays
    // well-formed, so what is tested is how the loader treats depth and not a syntax error.
    std::string deep, deepPath;
    // Each piece leaves its children list open, and the loop below closes the same number, so the
    // innermost object has an empty list.
    for (int i = 0; i < 300; ++i) deep += R"({"name": "L", "children": [)";
    for (int i = 0; i < 300; ++i) deep += "]}";
    // Counts from 0 to 256 inclusive, which makes 257 names: the error is expected at the first
    // object past the 256 allowed levels, not at the 300th.
    for (int i = 0; i <= 256; ++i) deepPath += "/L";
    cases.push_back({"objects nested too deep", R"({"objects": [)" + deep + "]}",
                     "case.json: " + deepPath + ": objects nested more than 256 levels deep"});
    // A value nested far deeper than any field takes is refused, not followed down.
    const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
    // The field takes the outermost list, so the fault lies in element 0, which is a list where an
    // integer belongs. Nothing below that second level is needed to report it.
    cases.push_back({"deep value in a component field",
                     WithPreamble("", R"({"name": "A", "components": [{"type": "SdEverything", "numbers": )" + deepValue + "}]}"),
                     "case.json: /A: SdEverything.numbers[0]: expected an integer"});
    // This field takes no list at all, so the outermost bracket is already wrong and the message
    // carries no index.
    cases.push_back({"deep value in an asset field",
                     R"({"assets": [{"type": "SdClip", "name": "deep", "volume": )" + deepValue + "}]}",
                     "case.json: asset 'deep': SdClip.volume: expected a number"});
    // The same value reached through an instance's override: the list is accepted, element 0 is
    // neither a path nor null, and the place named is the child inside the instance,
    // /Seat/Cushion. The five closing braces end SdProbe, components, Cushion, overrides and the
    // instance entry.
    cases.push_back({"deep value in an override",
                     WithPreamble(seat, R"({"instance": "Seat", "overrides": {"Cushion": {"components": {"SdProbe": {"list": )" +
                                            deepValue + "}}}}}"),
                     "case.json: /Seat/Cushion: SdProbe.list[0]: expected an object path or null"});
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and before the load, so it counts that load's lines alone. The
        // count must be 0: the error goes to the caller in the result and is not logged as an
        // error too.
        LogCapture log;
        SceneLoadResult result = SceneLoader(scene).LoadString(c.text, "case.json");
        EXPECT_FALSE(result.ok);
        // Cutting from position 0 cannot throw, even when the message is shorter than expected;
        // the two strings then simply differ, and the full message is printed.
        if (c.prefixOnly) EXPECT_EQ(result.message.substr(0, c.message.size()), c.message) << result.message;
        else EXPECT_EQ(result.message, c.message);
        ExpectUnchanged();
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    // And the scene still takes a good load afterwards.
    SceneLoadResult good = SceneLoader(scene).LoadString(WithPreamble("", ""), "good.json");
    ASSERT_TRUE(good.ok) << good.message;
    EXPECT_NE(scene.FindTemplate("Fresh"), nullptr);
    // The same preamble that was undone after the failures is now kept: the volume goes from 0.5
    // to 0.9 and layer 9 gets its name.
    EXPECT_EQ(scene.Assets().Find<SdClip>("coin")->volume, 0.9f);
    EXPECT_EQ(scene.LayerToName(9), "Temp");
    // Inner was part of many failed loads as well, but this object belongs to the good one and has
    // awoken once.
    EXPECT_EQ(At(scene, "/Made/Inner")->GetComponent<SdProbe>()->awakeCount, 1);
}

// The message must start with the path of the file where the fault lies, which need not be the
// file passed to LoadFile. Loading bad_field.json blames bad_seat.json, with an object path inside
// that template. A template file that cannot be found is blamed on the file that lists it, with
// its index there and the full path that was tried.
TEST_F(FailedLoadTest, FileErrorsNameTheFileAtFault) {
    const struct {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"scene file that does not exist", DataPath("broken/nope.json"), DataPath("broken/nope.json") + ": file not found"},
        {"scene path that is a directory", DataPath("broken"), DataPath("broken") + ": is a directory, not a file"},
        {"bad field in a template file", DataPath("broken/bad_field.json"),
         DataPath("broken/bad_seat.json") + ": /BadSeat/Leg: SdProbe.value: expected an integer"},
        {"malformed template file", DataPath("broken/malformed_template.json"),
         DataPath("broken/malformed_seat.json") + ": line 5, column 3: syntax error"},
        {"missing template file after a good one", DataPath("broken/missing_template.json"),
         DataPath("broken/missing_template.json") + ": templates[1]: cannot load '" + DataPath("broken/not_there.json") +
             "': file not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneLoadResult result = SceneLoader(scene).LoadFile(c.file);
        EXPECT_FALSE(result.ok);
        // Compares only the start in all these cases, which leaves the parser's wording after
        // "syntax error" open.
        EXPECT_EQ(result.message.substr(0, c.message.size()), c.message) << result.message;
        ExpectUnchanged();
        // The Snapshot and ExpectUnchanged look for other template names, so this one needs a
        // check of its own.
        EXPECT_EQ(scene.FindTemplate("Seat"), nullptr);
    }
}

TEST_F(FailedLoadTest, ALoadInsideAnotherIsRefused) {
    // Puts the scene into its loading state by hand, which stands for an outer load still under
    // way, without needing a loader that calls itself.
    scene.BeginLoad();
    SceneLoadResult result = SceneLoader(scene).LoadString(R"({"objects": [{"name": "A"}]})", "inner.json");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "inner.json: another load of this scene is in progress");
    // Closes the BeginLoad above. The lookup comes afterwards to show that ending the outer load
    // does not bring in the refused object.
    scene.EndLoad();
    EXPECT_EQ(At(scene, "/A"), nullptr);
}

}  // namespace
