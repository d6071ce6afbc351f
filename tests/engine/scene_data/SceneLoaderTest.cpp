/*
 * Checks what a successful load builds. RestaurantFixture loads one scene file before each of its
 * tests, which then look at hierarchy, field values, references, activation, assets and templates.
 * The SceneLoaderTest cases load short JSON strings instead, some of them twice into one scene, so
 * input and expectation stand together. References are mostly checked by pointer against a lookup
 * by path, so an equal copy elsewhere does not pass. The last test reads render settings, which
 * belong to the scene and not to an object.
 */
#include "engine/scene_data/SceneLoader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SceneDataTypes.h"
#include "engine/core/AssetDb.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/RenderSettings.h"

using namespace engine;
using namespace scene_data_test;

namespace {

// The index counts only the SdProbe components of the object, from 0, in the order GetComponents
// gives them. The result is null both when the object is missing and when it has too few probes.
SdProbe* ProbeAt(const Scene& scene, std::string_view path, std::size_t index = 0) {
    GameObject* o = At(scene, path);
    if (!o) return nullptr;
    auto probes = o->GetComponents<SdProbe>();
    return index < probes.size() ? probes[index] : nullptr;
}

// Each axis must differ by less than 0.0001 on its own; the errors are not added up. A NaN on an
// axis makes its comparison false, so it fails too.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f))); }

// Each test gets a scene loaded for it alone, so showing objects or ticking in one test cannot
// affect another.
class RestaurantFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SceneLoadResult result = SceneLoader(scene).LoadFile(DataPath("scenes/restaurant.json"));
        // A failed load stops here with the loader's message, and GoogleTest does not run the test
        // body, which reads through many lookups directly.
        ASSERT_TRUE(result.ok) << result.message;
    }
    Scene scene;
};

TEST_F(RestaurantFixture, BuildsTheHierarchyWithNamesTagsLayersAndPoses) {
    GameObject* restaurant = At(scene, "/Restaurant");
    ASSERT_NE(restaurant, nullptr);
    std::vector<std::string> children;
    // Collected into a list so that one comparison covers names, number and order: a missing,
    // extra or moved child fails.
    for (Transform* c : restaurant->transform().Children()) children.push_back(c->gameObject().name);
    EXPECT_EQ(children, (std::vector<std::string>{"Counter1", "Table1", "Table2", "Kitchen", "Storage"}));
    // Restaurant and Managers. The templates the file brings in are in the scene too but do not
    // count as roots.
    EXPECT_EQ(scene.Roots().size(), 2u);

    EXPECT_EQ(restaurant->layer, 8);
    EXPECT_EQ(scene.LayerToName(9), "Floor2");
    GameObject* counter = At(scene, "/Restaurant/Counter1");
    EXPECT_EQ(counter->tag, "Counter");
    // The parent is on layer 8, so a child's own layer must hold against its parent's.
    EXPECT_EQ(counter->layer, 3);
    EXPECT_TRUE(Near(counter->transform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(counter->transform().LocalScale(), {2, 2, 2}));
    // Yaw 90 turns forward (+Z) to +X.
    EXPECT_TRUE(Near(counter->transform().Forward(), {1, 0, 0}));
    // Layer names in template files resolve against the scene's layers.
    EXPECT_EQ(At(scene, "/Restaurant/Table1")->layer, 9);
}

TEST_F(RestaurantFixture, FillsFieldsOfEveryKind) {
    auto* e = At(scene, "/Restaurant/Counter1")->GetComponent<SdEverything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -7);
    // 200 fits an unsigned byte but not a signed one, whose limit is 127.
    EXPECT_EQ(e->small, 200);
    EXPECT_EQ(e->mood, SdMood::Rush);
    EXPECT_EQ(e->speed, 0.75f);
    // 0.1 has no exact binary form, so this passes only if the value was read as a double; by way
    // of a float it would be about 0.1000000015.
    EXPECT_EQ(e->precise, 0.1);
    EXPECT_EQ(e->label, "front");
    EXPECT_EQ(e->v2, glm::vec2(1, 2));
    EXPECT_EQ(e->v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(e->v4, glm::vec4(1, 2, 3, 4));
    // Compared by angle because a quaternion and its negative are the same turn, so comparing
    // components could fail on a correct result.
    EXPECT_LT(math::Angle(e->turn, math::Euler(0, 180, 0)), 0.01f);
    // 128 / 255 is about 0.502 and a whole byte step. The 0.25 expected of tint2 would be 63.75
    // steps, so that colour cannot have come through bytes.
    EXPECT_EQ(e->tint, (Color{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(e->tint2, (Color{0.25f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(e->numbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(e->pair, (std::array<float, 2>{0.5f, 1.5f}));
    EXPECT_EQ(e->untouched, 42);

    EXPECT_EQ(e->target.Get(), At(scene, "/Restaurant/Kitchen"));
    EXPECT_EQ(e->slot.position, glm::vec3(0, 0, 1));
    EXPECT_EQ(e->slot.marker.Get(), At(scene, "/Restaurant/Counter1"));  // "./" from the top-level object
    // Must be fatal, because the lines below index into the list.
    ASSERT_EQ(e->slots.size(), 2u);
    EXPECT_EQ(e->slots[1].position, glm::vec3(2, 0, 0));
    // An empty marker in slot 0 beside a filled one in slot 1 shows that a resolved reference
    // lands in the right element.
    EXPECT_TRUE(e->slots[0].marker.IsNull());
    EXPECT_EQ(e->slots[1].marker.Get(), At(scene, "/Managers"));
    ASSERT_EQ(e->probes.size(), 3u);
    EXPECT_EQ(e->probes[0].Get(), ProbeAt(scene, "/Restaurant/Kitchen", 1));
    // A null entry keeps its place: the list still has three elements, and the one after it stays
    // at index 2.
    EXPECT_TRUE(e->probes[1].IsNull());
    EXPECT_EQ(e->probes[2].Get(), ProbeAt(scene, "/Managers"));
}

TEST_F(RestaurantFixture, ResolvesReferencesToObjectsLaterInTheFile) {
    // Counter1 comes before Kitchen; Managers picks Kitchen's second SdProbe.
    auto* e = At(scene, "/Restaurant/Counter1")->GetComponent<SdEverything>();
    ASSERT_NE(ProbeAt(scene, "/Restaurant/Kitchen"), nullptr);
    EXPECT_EQ(e->probe.Get(), ProbeAt(scene, "/Restaurant/Kitchen", 0));
    // Kitchen holds two probes of the same class, with values 7 and 8, so the values confirm which
    // of them an index picks.
    EXPECT_EQ(ProbeAt(scene, "/Restaurant/Kitchen", 0)->value, 7);
    SdProbe* managers = ProbeAt(scene, "/Managers");
    EXPECT_EQ(managers->peer.Get(), ProbeAt(scene, "/Restaurant/Kitchen", 1));
    EXPECT_EQ(managers->peer->value, 8);
}

TEST_F(RestaurantFixture, EachInstanceRefersInsideItself) {
    // Two tables with two seats each come from the same templates. A reference that led to the
    // template, or always to the first copy, would give the wrong pointer for at least one of
    // them.
    for (const char* table : {"/Restaurant/Table1", "/Restaurant/Table2"}) {
        SCOPED_TRACE(table);
        std::string t = table;
        SdProbe* root = ProbeAt(scene, t);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->value, 10);
        // Reaches two levels down into a nested seat, and still has to stay within this table.
        EXPECT_EQ(root->link.Get(), At(scene, t + "/SeatB/Cushion"));
        for (const char* seat : {"/SeatA", "/SeatB"}) {
            std::string s = t + seat;
            SdProbe* seatProbe = ProbeAt(scene, s);
            ASSERT_NE(seatProbe, nullptr);
            EXPECT_EQ(seatProbe->link.Get(), At(scene, s + "/Cushion"));
            EXPECT_EQ(seatProbe->peer.Get(), ProbeAt(scene, s + "/Cushion"));
        }
        // Overridden inside the Table template: one seat's cushion differs.
        EXPECT_EQ(ProbeAt(scene, t + "/SeatA/Cushion")->value, 2);
        // The untouched seat keeps the template's 20 while its neighbour has 2, so the override
        // reached one copy only.
        EXPECT_EQ(ProbeAt(scene, t + "/SeatB/Cushion")->value, 20);
    }
    // "." in the Seat template is the seat the cushion belongs to; Table2's override
    // points it at its own SeatA's cushion instead.
    EXPECT_EQ(ProbeAt(scene, "/Restaurant/Table1/SeatB/Cushion")->peer.Get(), ProbeAt(scene, "/Restaurant/Table1/SeatB"));
    EXPECT_EQ(ProbeAt(scene, "/Restaurant/Table2/SeatB/Cushion")->peer.Get(),
              ProbeAt(scene, "/Restaurant/Table2/SeatA/Cushion"));
    EXPECT_TRUE(At(scene, "/Restaurant/Table1/SeatA")->ActiveSelf());
    EXPECT_FALSE(At(scene, "/Restaurant/Table2/SeatA")->ActiveSelf());
    // Reads Position, not LocalPosition, so the poses of the seat's parents count as well as its
    // own.
    EXPECT_TRUE(Near(At(scene, "/Restaurant/Table2/SeatB")->transform().Position(), {1, 0, 10}));
}

TEST_F(RestaurantFixture, HiddenObjectsAreCreatedWhenFirstShown) {
    // Hidden objects and their components already exist after the load and can be looked up; only
    // Awake waits. The pointers are taken now and read again after showing, so it is the same
    // components that awaken.
    SdProbe* box = ProbeAt(scene, "/Restaurant/Storage/Box");
    SdProbe* lamp = ProbeAt(scene, "/Restaurant/Table1/SeatA/Lamp");
    SdProbe* hiddenSeat = ProbeAt(scene, "/Restaurant/Table2/SeatA");
    SdProbe* kitchen = ProbeAt(scene, "/Restaurant/Kitchen");
    EXPECT_EQ(kitchen->awakeCount, 1);
    EXPECT_EQ(box->awakeCount, 0);
    EXPECT_EQ(lamp->awakeCount, 0);
    EXPECT_EQ(hiddenSeat->awakeCount, 0);
    // A tick must not awaken what is hidden. 1/64 is a power of two, so the float step is exact.
    scene.Tick(1.0f / 64);
    EXPECT_EQ(box->awakeCount, 0);

    // Awake has to run within SetActive, since the counts are read straight afterwards with no
    // tick between.
    At(scene, "/Restaurant/Storage")->SetActive(true);
    At(scene, "/Restaurant/Table2/SeatA")->SetActive(true);
    EXPECT_EQ(box->awakeCount, 1);
    EXPECT_EQ(hiddenSeat->awakeCount, 1);
    EXPECT_EQ(ProbeAt(scene, "/Restaurant/Table2/SeatA/Lamp")->awakeCount, 0);  // hidden in the template too
}

TEST_F(RestaurantFixture, AssetsAreFoundByNameAndMayNameEachOther) {
    auto* coin = scene.Assets().Find<SdClip>("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->volume, 0.5f);
    EXPECT_EQ(coin->sprite, scene.Assets().Find<SdSprite>("icon"));  // listed after it
    EXPECT_EQ(coin->sprite->size, 16);
    // The component must hold the very asset the store returns, not a copy with the same volume.
    EXPECT_EQ(At(scene, "/Restaurant/Counter1")->GetComponent<SdEverything>()->clip, coin);
    ASSERT_NE(scene.Assets().Find<SdClip>("sizzle"), nullptr);  // from a template file
    EXPECT_EQ(scene.Assets().Find<SdClip>("sizzle")->volume, 0.25f);
}

TEST_F(RestaurantFixture, TemplatesAreRegisteredAndInstantiateLikeTheirInstances) {
    GameObject* burger = scene.FindTemplate("Burger");
    ASSERT_NE(burger, nullptr);
    EXPECT_TRUE(burger->IsTemplate());
    // This reference names the template itself, so it has to equal what FindTemplate returns and
    // not some instance of it.
    EXPECT_EQ(ProbeAt(scene, "/Managers")->link.Get(), burger);
    GameObject* seatTemplate = scene.FindTemplate("Seat");
    ASSERT_NE(seatTemplate, nullptr);
    // A template only serves to be copied, so the components on it must stay unawoken.
    EXPECT_FALSE(seatTemplate->GetComponent<SdProbe>()->HasAwoken());
    ASSERT_NE(scene.FindTemplate("Table"), nullptr);

    GameObject* seat = scene.Instantiate(*seatTemplate);
    ASSERT_NE(seat, nullptr);
    auto* probe = seat->GetComponent<SdProbe>();
    Transform* cushion = seat->transform().Find("Cushion");
    ASSERT_NE(cushion, nullptr);
    // The copy's references must lead to its own cushion. Pointing at the template's would look
    // right by name but be a different object.
    EXPECT_EQ(probe->link.Get(), &cushion->gameObject());
    EXPECT_EQ(probe->peer.Get(), cushion->gameObject().GetComponent<SdProbe>());
}

// ------------------------------------------------------------ loads from strings

TEST(SceneLoaderTest, InstanceSitesAddComponentsChildrenAndSetReferencesByOverride) {
    // Plain shows the template as it stands, while Custom changes an instance in every way used
    // here. The overrides name SdProbe[1] and ./Extra, which only the instance entry adds, so
    // added components and children have to be in place before overrides are applied.
    Scene scene;
    const char* text = R"({
      "templates": [{"object": {"name": "Shelf",
        "components": [{"type": "SdProbe", "link": "./Top", "list": ["./Top#SdProbe", "./Bottom#SdProbe"]}],
        "children": [{"name": "Top", "components": [{"type": "SdProbe"}]},
                     {"name": "Bottom", "components": [{"type": "SdProbe"}]}]}}],
      "objects": [
        {"instance": "Shelf", "name": "Plain"},
        {"instance": "Shelf", "name": "Custom", "active": false,
         "components": [{"type": "SdProbe", "value": 9, "link": "./Extra"}],
         "children": [{"name": "Extra", "components": [{"type": "SdProbe", "enabled": false}]}],
         "overrides": {
           ".": {"components": {"SdProbe": {"link": null, "list": ["./Extra#SdProbe", "./Bottom#SdProbe", "./Top#SdProbe"]},
                                "SdProbe[1]": {"value": 11}}},
           "Top": {"position": [0, 2, 0]}
         }}
      ]})";
    SceneLoadResult result = SceneLoader(scene).LoadString(text, "shelf.json");
    ASSERT_TRUE(result.ok) << result.message;

    SdProbe* plain = ProbeAt(scene, "/Plain");
    EXPECT_EQ(plain->link.Get(), At(scene, "/Plain/Top"));
    ASSERT_EQ(plain->list.size(), 2u);
    EXPECT_EQ(plain->list[1].Get(), ProbeAt(scene, "/Plain/Bottom"));

    GameObject* custom = At(scene, "/Custom");
    EXPECT_FALSE(custom->ActiveSelf());
    // One probe from the template and one added by the instance entry, in that order: index 0 is
    // the template's.
    ASSERT_EQ(custom->GetComponents<SdProbe>().size(), 2u);
    // An override to null or to a longer list replaces what the template had waiting.
    SdProbe* first = ProbeAt(scene, "/Custom", 0);
    EXPECT_TRUE(first->link.IsNull());
    ASSERT_EQ(first->list.size(), 3u);
    EXPECT_EQ(first->list[0].Get(), ProbeAt(scene, "/Custom/Extra"));
    EXPECT_EQ(first->list[2].Get(), ProbeAt(scene, "/Custom/Top"));
    SdProbe* added = ProbeAt(scene, "/Custom", 1);
    // The instance entry sets 9 and the override of SdProbe[1] then sets 11, so the override is
    // the last to write.
    EXPECT_EQ(added->value, 11);
    // Relative to the instance's top object, so it finds a child that the template does not have.
    EXPECT_EQ(added->link.Get(), At(scene, "/Custom/Extra"));
    EXPECT_FALSE(ProbeAt(scene, "/Custom/Extra")->Enabled());
    EXPECT_TRUE(Near(At(scene, "/Custom/Top")->transform().LocalPosition(), {0, 2, 0}));
    // Moving Top in Custom must leave the other instance where the template put it.
    EXPECT_TRUE(Near(At(scene, "/Plain/Top")->transform().LocalPosition(), {0, 0, 0}));
}

TEST(SceneLoaderTest, InstancesOfTemplatesFromAnEarlierLoadAreClonedAndOverridden) {
    Scene scene;
    // One loader serves both loads. The second text does not define Crate, so that template has to
    // come from the scene, where the first load left it.
    SceneLoader loader(scene);
    SceneLoadResult first = loader.LoadString(R"({"templates": [{"object": {"name": "Crate",
        "components": [{"type": "SdProbe", "value": 1, "link": "./Lid"}],
        "children": [{"name": "Lid", "components": [{"type": "SdProbe", "value": 2}]}]}}]})",
                                              "crates.json");
    ASSERT_TRUE(first.ok) << first.message;
    SceneLoadResult second = loader.LoadString(R"({"objects": [{"name": "Dock", "children": [
        {"instance": "Crate", "name": "Crate1", "overrides": {"Lid": {"components": {"SdProbe": {"value": 5, "peer": "/Dock/Crate1#SdProbe"}}}},
         "children": [{"name": "Label"}]}]}]})",
                                               "dock.json");
    ASSERT_TRUE(second.ok) << second.message;
    SdProbe* crate = ProbeAt(scene, "/Dock/Crate1");
    ASSERT_NE(crate, nullptr);
    // The template's link to ./Lid belongs to the first load, so cloning has to turn it to the lid
    // of the new crate.
    EXPECT_EQ(crate->link.Get(), At(scene, "/Dock/Crate1/Lid"));
    EXPECT_EQ(ProbeAt(scene, "/Dock/Crate1/Lid")->value, 5);
    // The override gives an absolute path to the crate that is being created by the same entry, so
    // it can only be resolved once that object stands in the hierarchy.
    EXPECT_EQ(ProbeAt(scene, "/Dock/Crate1/Lid")->peer.Get(), crate);
    EXPECT_NE(At(scene, "/Dock/Crate1/Label"), nullptr);
    // Cloning, overriding and adding a child must still end in a single Awake for the crate and
    // for its lid.
    EXPECT_EQ(crate->awakeCount, 1);
    EXPECT_EQ(ProbeAt(scene, "/Dock/Crate1/Lid")->awakeCount, 1);
}

TEST(SceneLoaderTest, ReloadingKeepsAnAssetsIdentityAndTakesItsNewFields) {
    Scene scene;
    SceneLoader loader(scene);
    ASSERT_TRUE(loader.LoadString(R"({"assets": [{"type": "SdClip", "name": "coin", "volume": 0.5}]})", "a.json").ok);
    SdClip* coin = scene.Assets().Find<SdClip>("coin");
    ASSERT_NE(coin, nullptr);
    // The asset must outlive this call, because the pointer taken above is read again after the
    // second load.
    scene.UnloadAll();
    SceneLoadResult again = loader.LoadString(
        R"({"assets": [{"type": "SdClip", "name": "coin", "volume": 0.75}],
            "objects": [{"name": "Till", "components": [{"type": "SdEverything", "clip": "coin"}]}]})",
        "a.json");
    ASSERT_TRUE(again.ok) << again.message;
    // The same address with a new volume means the asset was refilled in place, so pointers held
    // from before see 0.75 as well.
    EXPECT_EQ(scene.Assets().Find<SdClip>("coin"), coin);
    EXPECT_EQ(coin->volume, 0.75f);
    EXPECT_EQ(At(scene, "/Till")->GetComponent<SdEverything>()->clip, coin);
}

TEST(SceneLoaderTest, NestedInstancesTakeOverridesFromEveryLevelOutermostLast) {
    // Rim's value is written at three levels: Cup gives 1, BigCup overrides it with 2, and the
    // entry "Mine" with 3. The plain BigCup stops at 2, so the outermost override is applied last
    // and stays within its own instance.
    Scene scene;
    const char* text = R"({
      "templates": [
        {"object": {"name": "Cup", "children": [{"name": "Rim", "components": [{"type": "SdProbe", "value": 1}]}]}},
        {"object": {"instance": "Cup", "name": "BigCup", "scale": [2, 2, 2],
                    "overrides": {"Rim": {"components": {"SdProbe": {"value": 2}}}}}}
      ],
      "objects": [
        {"instance": "BigCup"},
        {"instance": "BigCup", "name": "Mine", "overrides": {"Rim": {"components": {"SdProbe": {"value": 3, "link": "./Rim"}}}}}
      ]})";
    SceneLoadResult result = SceneLoader(scene).LoadString(text, "cups.json");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ProbeAt(scene, "/BigCup/Rim")->value, 2);
    EXPECT_EQ(ProbeAt(scene, "/Mine/Rim")->value, 3);
    // The override sits on Rim, yet ./Rim is read from the instance's top object: the result is
    // /Mine/Rim, not a child of Rim.
    EXPECT_EQ(ProbeAt(scene, "/Mine/Rim")->link.Get(), At(scene, "/Mine/Rim"));
    // Mine sets no scale, so this comes from the BigCup template.
    EXPECT_TRUE(Near(At(scene, "/Mine")->transform().LocalScale(), {2, 2, 2}));
    EXPECT_EQ(ProbeAt(scene, "/BigCup/Rim")->awakeCount, 1);
}

TEST(SceneLoaderTest, ALoadAddsToWhatTheSceneHolds) {
    Scene scene;
    // Made by code and not by a load, so the file's reference has to find an object the loader
    // never created.
    GameObject* existing = scene.CreateObject("Existing");
    existing->AddComponent<SdProbe>()->value = 4;
    SceneLoadResult result = SceneLoader(scene).LoadString(
        R"({"objects": [{"name": "New", "components": [{"type": "SdProbe", "peer": "/Existing#SdProbe"}]}]})",
        "add.json");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(ProbeAt(scene, "/New")->peer->value, 4);
    // The load must not awaken a component that was already running in the scene.
    EXPECT_EQ(ProbeAt(scene, "/Existing")->awakeCount, 1);
}

}  // namespace

// The scene's fog and ambient light come from its file; what the file leaves out keeps
// the defaults.
TEST(SceneLoaderRenderSettingsTest, TheFileSetsTheScenesFogAndAmbientLight) {
    Scene scene;
    const SceneLoadResult result = SceneLoader(scene).LoadString(
        R"({"renderSettings": {"fog": true, "fogMode": 0, "fogStartDistance": 30, "fogEndDistance": 90,
                               "ambientLight": "#336699"}})",
        "settings.json");
    ASSERT_TRUE(result.ok) << result.message;
    const RenderSettings& s = GetRenderSettings(scene);
    EXPECT_TRUE(s.fog);
    // The file gives the mode as the number 0, which has to arrive as Linear.
    EXPECT_EQ(s.fogMode, FogMode::Linear);
    EXPECT_EQ(s.fogStartDistance, 30.0f);
    EXPECT_EQ(s.fogEndDistance, 90.0f);
    // The last two hex digits are blue: 0x99 is 153, and 153 / 255 is 0.6. The tolerance allows
    // for rounding in the conversion.
    EXPECT_NEAR(s.ambientLight.b, 0x99 / 255.0f, 1e-6f);
    // Not set in the text. Comparing with a newly made RenderSettings keeps this check right if
    // the default value changes.
    EXPECT_EQ(s.fogDensity, RenderSettings{}.fogDensity);
}
