/*
 * Loads small JSON scenes through engine::SceneLoader, runs SceneValidator::Validate on them and
 * checks the problem lines that come back. Validated does both steps in its constructor and keeps
 * the load error apart from the problems. Many tests build one passing scene and give it, with a
 * list of small edits, to ExpectEachCaseReported, which edits a fresh copy for each case. Others
 * start from a scene that already breaks rules and look at the whole text. Edits address objects
 * by their position in the "objects" array, so reordering a fixture means updating the indices in
 * its cases. The last test checks how SceneValidator::Message formats a list and needs no scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "game/SceneValidator.h"
#include "tests/game/support/UiHubData.h"

namespace {

using nlohmann::json;

// A small scene loaded as the game loads its own, then validated.
class Validated {
public:
    // Loads and validates once, so a changed JSON needs a new Validated. The data is dumped back
    // to text to go through LoadString, which means parsing and resolving paths are part of what
    // is tested.
    explicit Validated(const json& data) : scene_(std::make_unique<engine::Scene>(&platform_, 1)) {
        const engine::SceneLoadResult loaded = engine::SceneLoader(*scene_).LoadString(data.dump(), "fixture.json");
        loadError = loaded ? "" : loaded.message;
        // Validation runs after a successful load and is skipped otherwise. An empty problem list
        // alone therefore does not tell a passing scene from one that failed to load; loadError
        // does.
        if (loaded) problems = SceneValidator::Validate(*scene_);
    }
    // Empty when the scene loaded, otherwise the loader's message.
    std::string loadError;
    std::vector<std::string> problems;

    // Puts a newline after each problem, the last one included, so expected texts compared with it
    // must end in "\n" too. With no problems it returns an empty string.
    std::string All() const {
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        return all;
    }

private:
    // Must stay declared before scene_: members are built in declaration order and destroyed in
    // reverse, and the scene is constructed with this object's address.
    engine::Platform platform_;
    std::unique_ptr<engine::Scene> scene_;
};

// One edit to a passing scene and the complaint it must cause. The name goes into the failure
// trace, since all cases of a test share the same assertions.
struct Case {
    const char* name;
    // Changes the copy it is given in place. It must break a single rule, because a second problem
    // line fails the case.
    std::function<void(json&)> breakIt;
    // The one problem expected, as the start of its line ("<path>: <Class>.<field>: ...").
    std::string expected;
};

// Each case breaks one rule of a scene that passes, and must be told exactly that.
void ExpectEachCaseReported(const json& good, const std::vector<Case>& cases) {
    {
        // The unedited scene has to pass first; otherwise its own problems would show up again in
        // the cases. A load error returns here and runs no case, while leftover problems are
        // reported and the cases still run.
        Validated v(good);
        ASSERT_EQ(v.loadError, "");
        EXPECT_TRUE(v.problems.empty()) << v.All();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case, so edits do not add up and the order of the cases does not
        // matter.
        json broken = good;
        c.breakIt(broken);
        Validated v(broken);
        // A broken rule is still a loadable scene: the edit must get past the loader and be caught
        // by the validator. A failed ASSERT leaves this function, so the remaining cases are
        // skipped, but the calling test carries on after the call.
        ASSERT_EQ(v.loadError, "");
        // Also guards the problems[0] below, which would be out of range on an empty list.
        ASSERT_EQ(v.problems.size(), 1u) << v.All();
        // rfind with position 0 can match at the very start or not at all, which makes this a
        // prefix test: 0 on a match, npos otherwise. Text after the expected part is not compared.
        EXPECT_EQ(v.problems[0].rfind(c.expected, 0), 0u) << v.problems[0];
    }
}

// A customer template and a pool that passes, shared by the fixtures that need customers.
const json kGuest = R"({"object": {
  "name": "Guest",
  "components": [
    {"type": "NavMeshAgent"}, {"type": "Animator"},
    {"type": "Customer",
     "Customer_Skins": [{"Skins": ["./Look0"]}, {"Skins": ["./Look1"]}],
     "Customer_CarSkins": [{"Skins": ["./Car0"]}],
     "Nma": ".", "Hand": ".", "Animators": [".", "./Look0", "./Look1"], "CashierParticles": ["."],
     "OrderObject": "./Bubble", "NoSeatObject": "./Bubble", "Bg": "./Bubble", "BurgerIcon": "./Bubble/Picture",
     "BurgerCountText": "./Bubble/Count"},
    {"type": "VisualEffect"}
  ],
  "children": [
    {"name": "Look0", "active": false, "components": [{"type": "Animator"}]},
    {"name": "Look1", "active": false, "components": [{"type": "Animator"}]},
    {"name": "Car0", "active": false},
    {"name": "Bubble", "components": [{"type": "RectTransform"}, {"type": "Image"}],
     "children": [
       {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]},
       {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}
     ]}
  ]}})"_json;

// Not complete on its own: a scene that uses it must also hold the Guest template and a root
// object named Start, which serves here as entry, exit and car start.
const json kPool = R"({"type": "CustomerManager", "CUSTOMER_PREFAB": "template:Guest", "Customer_Car_Count": 1,
  "AI_StartObjects": ["/Start"], "AI_ExitObjects": ["/Start"], "Car_AI_Start_Pos": "/Start"})"_json;

// Returns a reference into the scene, so callers can assign to or erase from the component
// directly. An index past the end does not throw: the non-const operator[] of nlohmann::json fills
// the array up with nulls, so a wrong index alters the scene instead of failing here.
json& Comp(json& scene, std::size_t object, std::size_t component = 0) {
    return scene["objects"][object]["components"][component];
}

// Reaches direct children of a top-level object. As with Comp, the result is a reference that must
// not be kept across a push_back to the same array.
json& Child(json& scene, std::size_t object, std::size_t child) { return scene["objects"][object]["children"][child]; }

// No manager, hub or counter is demanded of a scene that has none.
TEST(SceneValidator, ASceneWithoutTheGamesClassesPasses) {
    Validated v(R"({"objects": [{"name": "Floor", "components": [{"type": "ShapeRenderer"}]}]})"_json);
    EXPECT_EQ(v.loadError, "");
    EXPECT_TRUE(v.problems.empty()) << v.All();
}

// The five seat lists run in parallel: entry i of each belongs to seat i, here A for 0 and B for
// 1. Paths starting with "./" are relative to the object that holds the component, those starting
// with "/" begin at the scene root.
TEST(SceneValidator, TablesKeepTheirSeatListsTogetherAndStartClean) {
    const json good = R"({
      "templates": [{"object": {"name": "Bill", "components": [{"type": "MoneyObjectElement"}]}}],
      "objects": [{
        "name": "Table",
        "components": [{"type": "Table",
          "Seats": ["./A/Chair", "./B/Chair"], "SeatsUsed": ["./A/Used", "./B/Used"],
          "SeatSitForwards": ["./A", "./B"], "FoodTables": ["./A/Food", "./B/Food"],
          "Trashes": ["./A/Trash", "./B/Trash"], "MoneyObject": "./Coins", "CashObject": "./Coins"}],
        "children": [
          {"name": "A", "children": [{"name": "Chair"}, {"name": "Used", "active": false}, {"name": "Food"}, {"name": "Trash", "active": false}]},
          {"name": "B", "children": [{"name": "Chair"}, {"name": "Used", "active": false}, {"name": "Food"}, {"name": "Trash", "active": false}]},
          {"name": "Coins", "components": [{"type": "MoneyObject", "MoneyPrefab": "template:Bill"}]}
        ]
      }]
    })"_json;
    // In each seat's children the trash object is number 3, after Chair, Used and Food, so showing
    // it under A is reported as Trashes[0]. Both money fields share the pile Coins, yet emptying
    // the template gives one line, because the problem belongs to the pile and not to the fields
    // that point at it. The floor case needs no second edit, as this scene has no
    // BuildingCameraManager to name a layer for floor 2.
    ExpectEachCaseReported(good, {
        {"a short list", [](json& s) { Comp(s, 0)["SeatsUsed"] = {"./A/Used"}; },
         "/Table: Table.SeatsUsed: 1 entry, Seats has 2"},
        {"an unset seat", [](json& s) { Comp(s, 0)["FoodTables"][1] = nullptr; }, "/Table: Table.FoodTables[1]: not set"},
        {"a dirty seat at start", [](json& s) { Child(s, 0, 0)["children"][3]["active"] = true; },
         "/Table: Table.Trashes[0]: must start hidden"},
        {"no gem pile", [](json& s) { Comp(s, 0).erase("CashObject"); }, "/Table: Table.CashObject: not set"},
        {"a pile of nothing", [](json& s) { s["templates"][0]["object"]["components"] = json::array(); },
         "/Table/Coins: MoneyObject.MoneyPrefab: template:Bill carries no MoneyObjectElement"},
        {"an upper floor without its layer", [](json& s) { Comp(s, 0)["Floor"] = 2; },
         "/Table: Table.Floor: floor 2 has no layer in FloorLayerNames"},
    });
}

// The counter carries its tagged trigger on a child, the maker and the bin carry tag and trigger
// on their own object. An empty BurgerPosses passes, while WaitingPosses needs an entry.
TEST(SceneValidator, CountersMakersAndTheTrashBoxCarryTheTaggedVolumesHandsLookFor) {
    const json good = R"({
      "templates": [{"object": {"name": "Bill", "components": [{"type": "MoneyObjectElement"}]}}],
      "objects": [
        {"name": "Counter",
         "components": [{"type": "Cashier", "BurgerPosses": [], "WaitingPosses": ["./Slot"], "MoneyObject": "./Pile"}],
         "children": [
           {"name": "Slot"},
           {"name": "Volume", "tag": "Cashier", "components": [{"type": "BoxCollider", "isTrigger": true}]},
           {"name": "Pile", "components": [{"type": "MoneyObject", "MoneyPrefab": "template:Bill"}]}
         ]},
        {"name": "Maker", "tag": "HBM",
         "components": [
           {"type": "HamburgerMaker", "RawImage": "./Screen", "BamParticle": ".", "MakePos": [".", ".", ".", "."]},
           {"type": "BoxCollider", "isTrigger": true},
           {"type": "VisualEffect"}
         ],
         "children": [{"name": "Screen", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]}]},
        {"name": "Bin", "tag": "TrashBox",
         "components": [
           {"type": "TrashBox", "TrashPoint": "/Bin", "TrashArrow": "/Bin"},
           {"type": "SphereCollider", "isTrigger": true}
         ]}
      ]
    })"_json;
    // The first two cases expect the same line, because one child must have both the tag and the
    // trigger; losing either leaves no child that qualifies. The good maker has exactly the four
    // MakePos entries required, so dropping one is enough.
    ExpectEachCaseReported(good, {
        {"a counter volume with another tag", [](json& s) { Child(s, 0, 1)["tag"] = "Untagged"; },
         "/Counter: Cashier: needs a child trigger volume tagged \"Cashier\""},
        {"a solid counter volume", [](json& s) { Child(s, 0, 1)["components"][0]["isTrigger"] = false; },
         "/Counter: Cashier: needs a child trigger volume tagged \"Cashier\""},
        {"no queue slot", [](json& s) { Comp(s, 0)["WaitingPosses"] = json::array(); },
         "/Counter: Cashier.WaitingPosses: 0 entries, needs at least 1"},
        {"an untagged maker", [](json& s) { s["objects"][1]["tag"] = "Untagged"; },
         "/Maker: HamburgerMaker: /Maker is tagged \"Untagged\", expected \"HBM\""},
        {"three stock columns", [](json& s) { Comp(s, 1)["MakePos"] = {".", ".", "."}; },
         "/Maker: HamburgerMaker.MakePos: 3 entries, needs at least 4"},
        {"a maker that never makes", [](json& s) { Comp(s, 1)["PerMakeTime"] = 0; },
         "/Maker: HamburgerMaker.PerMakeTime: must be above 0"},
        {"a trash box without a volume", [](json& s) { Comp(s, 2, 1)["isTrigger"] = false; },
         "/Bin: TrashBox: /Bin has no trigger collider"},
    });
}

TEST(SceneValidator, TheUiHubStartsWithTheTutorialClearedAndTheCustomersOff) {
    const json ui = fixture::HudWiredUiManager();
    // The cases below count on this order: 0 Ui, 1 the HUD, 2 to 4 the arrows, 5 Customers, 6
    // Start. In these initializer lists nlohmann::json turns a list made up of string-and-value
    // pairs into an object and other lists into an array.
    json good = {{"objects",
                  {{{"name", "Ui"}, {"components", {ui}}},
                   fixture::HudObject(),
                   {{"name", "Arrow0"}, {"active", false}},
                   {{"name", "Arrow1"}, {"active", false}},
                   {{"name", "Arrow2"}, {"active", false}},
                   {{"name", "Customers"}, {"active", false}, {"components", {kPool}}},
                   {{"name", "Start"}}}}};
    // The pool's CUSTOMER_PREFAB names template:Guest, so the template has to be in the scene with
    // it.
    good["templates"] = {kGuest};
    // Problems are reported at the component holding the reference, not at the object that is
    // wrong: showing object 3, Arrow1, gives Tutorial_Arrows[1] under /Ui.
    ExpectEachCaseReported(good, {
        {"a hint at start", [](json& s) { s["objects"][1]["children"][0]["components"][1]["text"] = "Hi"; },
         "/Ui: UIManager.Tutorial_Text: must start empty"},
        {"an arrow shown at start", [](json& s) { s["objects"][3]["active"] = true; },
         "/Ui: UIManager.Tutorial_Arrows[1]: must start hidden"},
        {"two arrows", [](json& s) { Comp(s, 0)["Tutorial_Arrows"] = {"/Arrow0", "/Arrow1"}; },
         "/Ui: UIManager.Tutorial_Arrows: 2 entries, needs at least 3"},
        {"customers on before the save is read", [](json& s) { s["objects"][5]["active"] = true; },
         "/Ui: UIManager.Tutorial_CustomerManager: must start hidden"},
        {"no coin counter", [](json& s) { Comp(s, 0).erase("MoneyText"); }, "/Ui: UIManager.MoneyText: not set"},
    });
}

// The template has two walk-in looks and so needs three animators: its own and one per look.
// Problems inside a template start with "template:Guest" in place of a scene path.
TEST(SceneValidator, TheCustomerTemplateHasAControllerPerLookAndAWayToWalk) {
    json good = {{"templates", {kGuest}},
                 {"objects", {{{"name", "Customers"}, {"active", false}, {"components", {kPool}}}, {{"name", "Start"}}}}};
    // Component 2 is the Customer, after NavMeshAgent and Animator. The explicit json& return type
    // matters: without it the lambda would return a copy and the edits would be lost.
    auto guest = [](json& s) -> json& { return s["templates"][0]["object"]["components"][2]; };
    // The car-look case lists ./Car0 three times and still expects one line: the count of 3
    // against 2 walk-in looks is reported, the repetition is not.
    ExpectEachCaseReported(good, {
        {"a controller short", [&](json& s) { guest(s)["Animators"] = {".", "./Look0"}; },
         "template:Guest: Customer.Animators: 2 entries, Customer_Skins + 1 has 3"},
        {"more car looks than walk-in looks",
         [&](json& s) { guest(s)["Customer_CarSkins"] = R"([{"Skins": ["./Car0"]}, {"Skins": ["./Car0"]}, {"Skins": ["./Car0"]}])"_json; },
         "template:Guest: Customer.Customer_CarSkins: 3 entries, more than Customer_Skins (2)"},
        {"an empty first car look", [&](json& s) { guest(s)["Customer_CarSkins"][0]["Skins"] = json::array(); },
         "template:Guest: Customer.Customer_CarSkins[0].Skins: 0 entries, needs at least 1"},
        {"no payment effect", [&](json& s) { guest(s)["CashierParticles"] = json::array(); },
         "template:Guest: Customer.CashierParticles: 0 entries, needs at least 1"},
        {"nowhere to leave", [](json& s) { Comp(s, 0)["AI_ExitObjects"] = json::array(); },
         "/Customers: CustomerManager.AI_ExitObjects: 0 entries, needs at least 1"},
        {"a guest without its agent", [&](json& s) { guest(s).erase("Nma"); }, "template:Guest: Customer.Nma: not set"},
    });
}

// Store and Drive are left mostly unwired and cause other problems too, such as the missing
// Cashier volume, so this test searches the text for one line instead of comparing all of it.
TEST(SceneValidator, TheDriveThroughCounterHasASlotForEveryCar) {
    json scene = {{"templates", {kGuest}},
                  {"objects", {{{"name", "Customers"}, {"active", false}, {"components", {kPool}}}, {{"name", "Start"}}}}};
    // Two car customers against the single waiting slot that Drive gets below.
    scene["objects"][0]["components"][0]["Customer_Car_Count"] = 2;
    scene["objects"].push_back(R"({"name": "Store", "components": [{"type": "StoreManager", "Cashiers": ["/Drive"], "Drive_Cashier": "/Drive"}]})"_json);
    scene["objects"].push_back(R"({"name": "Drive", "components": [{"type": "Cashier", "WaitingPosses": ["/Start"]}]})"_json);
    Validated v(scene);
    ASSERT_EQ(v.loadError, "");
    // The "\n" at the end of the searched text pins the end of the line, so a longer message would
    // not match.
    EXPECT_NE(v.All().find("/Drive: Cashier.WaitingPosses: 1 entry, the drive-through counter needs one per drive-through customer (2)\n"),
              std::string::npos)
        << v.All();
    // With one car customer the one slot is enough, and the line must be gone. The search uses a
    // shorter piece of the message, so it would also catch other counts.
    scene["objects"][0]["components"][0]["Customer_Car_Count"] = 1;
    EXPECT_EQ(Validated(scene).All().find("drive-through counter needs"), std::string::npos);
}

// Each spot's ActiveObject2 is its own Sold object and its ActiveObject3 the next spot, so buying
// leads from Spot0 to Spot1 to Spot2.
TEST(SceneValidator, ThePurchaseChainIsNumberedAndEachSpotShowsTheNext) {
    json spot = R"({"type": "BuyObject", "Cost": 100, "MoneyObject": ".", "CashObject": ".", "costText": "./Label"})"_json;
    json good = {{"objects", json::array()}};
    json chain = json::array();
    // Adds two objects per round, so Spot i lands at index 2 * i and Sold i right after it. Store
    // follows at 6 and the three pickups at 7, 8 and 9.
    for (int i = 0; i < 3; ++i) {
        json s = spot;
        s["Index"] = i;
        s["ActiveObject2"] = "/Sold" + std::to_string(i);
        // The last spot has no successor and leaves the field unset.
        if (i < 2) s["ActiveObject3"] = "/Spot" + std::to_string(i + 1);
        good["objects"].push_back({{"name", "Spot" + std::to_string(i)},
                                   {"active", i == 0},
                                   {"components", {s}},
                                   {"children", {{{"name", "Label"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}});
        good["objects"].push_back({{"name", "Sold" + std::to_string(i)}, {"active", false}});
        // The place in this list must equal the spot's Index, which is why both come from i.
        chain.push_back("/Spot" + std::to_string(i));
    }
    good["objects"].push_back({{"name", "Store"}, {"components", {{{"type", "StoreManager"}, {"BuyObjects", chain}}}}});
    // StoreManager wants its three pickups too.
    json& store = good["objects"].back()["components"][0];
    // Filled in before the loop below, because push_back may move the array's elements and leave
    // the store reference dangling. The order of the paths counts: each place expects its own tag.
    store["AdObjects"] = {"/AdVehicle", "/AdMoney", "/AdCash"};
    for (const char* tag : {"AdVehicle", "AdMoney", "AdCash"})
        good["objects"].push_back({{"name", tag}, {"tag", tag}, {"components", {{{"type", "SphereCollider"}, {"isTrigger", true}}}}});

    // Uses the layout built above, where spots sit at the even indices: spot 2 is object 4.
    auto spotOf = [](json& s, int i) -> json& { return s["objects"][static_cast<std::size_t>(2 * i)]["components"][0]; };
    // Object 9 is AdCash, third in AdObjects and hence reported as [2]. Retagging it leaves its
    // trigger in place, and removing the trigger leaves the tag, so each edit yields one line. A
    // wrong Index is reported under Store, which owns the list, not under the spot.
    ExpectEachCaseReported(good, {
        {"a spot that shows no next spot", [&](json& s) { spotOf(s, 1).erase("ActiveObject3"); },
         "/Spot1: BuyObject.ActiveObject: none of ActiveObject, ActiveObject2 and ActiveObject3 shows the next spot /Spot2"},
        {"an index off its place", [&](json& s) { spotOf(s, 2)["Index"] = 5; },
         "/Store: StoreManager.BuyObjects[2]: /Spot2 has Index 5, expected its position 2"},
        {"a price paid in nothing", [&](json& s) { spotOf(s, 0)["Cost"] = 19; },
         "/Spot0: BuyObject.Cost: 19 can never be paid; use 0 or 20 and more"},
        {"a fly-over with no target", [&](json& s) { spotOf(s, 0).erase("ActiveObject2"); },
         "/Spot0: BuyObject.ActiveObject2: not set, and the camera flies to it after the purchase"},
        {"a pickup the player cannot touch", [](json& s) { s["objects"][9]["components"][0]["isTrigger"] = false; },
         "/Store: StoreManager.AdObjects[2]: /AdCash has no trigger collider"},
        {"a pickup out of its place", [](json& s) { s["objects"][9]["tag"] = "AdMoney"; },
         "/Store: StoreManager.AdObjects[2]: /AdCash is tagged \"AdMoney\", expected \"AdCash\""},
    });
    // The last spot shows nothing and flies no camera.
    json last = good;
    // The same removal is a problem on Spot0, which has a next spot to show; on the end of the
    // chain it must pass.
    spotOf(last, 2).erase("ActiveObject2");
    EXPECT_TRUE(Validated(last).problems.empty());
}

// FloorLayerNames starts at floor 2, so its entry 0 names that floor's layer. In the good scene
// each arrival lies well away from the other stairs: UpArrival is 5 units from Down on the same
// height.
TEST(SceneValidator, FloorsHaveTheirLayersAndTheirSpotsDoNotSendThePlayerOn) {
    const json good = R"({
      "layers": {"8": "Floor2"},
      "objects": [
        {"name": "Floors", "components": [{"type": "BuildingCameraManager", "MainCamera": "/Cam", "Camera": "/Cam", "FloorLayerNames": ["Floor2"]}]},
        {"name": "Cam", "components": [{"type": "Camera"}]},
        {"name": "Up", "components": [{"type": "FloorEventObject", "EventImage": "/Icon", "Pos": "/UpArrival", "ToFloor": 2}]},
        {"name": "UpArrival", "position": [5, 6, 0]},
        {"name": "Down", "position": [0, 6, 0], "components": [{"type": "FloorEventObject", "EventImage": "/Icon", "Pos": "/DownArrival", "ToFloor": 1}]},
        {"name": "DownArrival", "position": [3, 0, 0]},
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}
      ]
    })"_json;
    // Moving UpArrival to x 0.5 puts it half a unit from Down at x 0, inside that spot. Missing
    // icons and fill times are reported under EventObject, although the component's type in the
    // scene is FloorEventObject.
    ExpectEachCaseReported(good, {
        {"an unknown floor layer", [](json& s) { Comp(s, 0)["FloorLayerNames"] = {"Second"}; },
         "/Floors: BuildingCameraManager.FloorLayerNames[0]: no layer is named \"Second\""},
        {"an arrival on the other stairs", [](json& s) { s["objects"][3]["position"] = {0.5, 6, 0}; },
         "/Up: FloorEventObject.Pos: /UpArrival lies within the floor spot /Down"},
        {"a spot without its icon", [](json& s) { Comp(s, 2).erase("EventImage"); }, "/Up: EventObject.EventImage: not set"},
        {"a spot that never fills", [](json& s) { Comp(s, 4)["WorkTime"] = 0; }, "/Down: EventObject.WorkTime: must be above 0"},
    });
}

// The chair has no layer of its own and ends up on 0, as it does not take over the table's layer
// 8. Coins is on layer 0 as well but has no renderer, so no line is expected for it.
TEST(SceneValidator, UpperFloorTablesAreDrawnOnTheirFloorsLayer) {
    const json scene = R"({
      "layers": {"8": "Floor2"},
      "templates": [{"object": {"name": "Bill", "components": [{"type": "MoneyObjectElement"}]}}],
      "objects": [
        {"name": "Floors", "components": [{"type": "BuildingCameraManager", "MainCamera": "/Cam", "Camera": "/Cam", "FloorLayerNames": ["Floor2"]}]},
        {"name": "Cam", "components": [{"type": "Camera"}]},
        {"name": "Table", "layer": "Floor2",
         "components": [{"type": "Table", "Floor": 2, "Seats": ["./Chair"], "SeatsUsed": ["./Chair"], "SeatSitForwards": ["./Chair"],
                         "FoodTables": ["./Chair"], "Trashes": ["./Trash"], "MoneyObject": "./Coins", "CashObject": "./Coins"},
                        {"type": "ShapeRenderer"}],
         "children": [
           {"name": "Chair", "components": [{"type": "ShapeRenderer"}]},
           {"name": "Trash", "active": false, "layer": "Floor2"},
           {"name": "Coins", "components": [{"type": "MoneyObject", "MoneyPrefab": "template:Bill"}]}
         ]}
      ]
    })"_json;
    Validated v(scene);
    ASSERT_EQ(v.loadError, "");
    // The chair is drawn on layer 0, and the seat's used object is the chair itself, shown.
    EXPECT_EQ(v.All(),
              "/Table: Table.SeatsUsed[0]: must start hidden\n"
              "/Table: Table.Floor: /Table/Chair is on layer 0, its floor is drawn on layer 8\n");
}

// The Floors object is there for the upstairs case: with a layer known for floor 2, moving T2
// there breaks the cleaner's rule and not the table's own. The tables have no renderers, so no
// layer mismatch is added either.
TEST(SceneValidator, ACleanerKeepsToOneFloorWithAHandForTrashOnly) {
    const json good = R"({
      "layers": {"8": "Floor2"},
      "templates": [{"object": {"name": "Bill", "components": [{"type": "MoneyObjectElement"}]}}],
      "objects": [
        {"name": "Floors", "components": [{"type": "BuildingCameraManager", "MainCamera": "/Cam", "Camera": "/Cam", "FloorLayerNames": ["Floor2"]}]},
        {"name": "Cam", "components": [{"type": "Camera"}]},
        {"name": "Cleaner",
         "components": [
           {"type": "NavMeshAgent"},
           {"type": "PartTimeJob_Cleaner", "Nma": ".", "Skins": ["."], "Tables": ["/T1", "/T2"], "TrashBox": "/Bin", "BurgerEatObject": "."},
           {"type": "BurgerEatObject", "Hand": ".", "CantBurgerHand": true},
           {"type": "BoxCollider", "isTrigger": true}
         ]},
        {"name": "Bin", "tag": "TrashBox", "components": [{"type": "TrashBox", "TrashPoint": "/Bin", "TrashArrow": "/Bin"}, {"type": "BoxCollider", "isTrigger": true}]},
        {"name": "T1", "components": [{"type": "Table", "Seats": ["."], "SeatsUsed": ["./U"], "SeatSitForwards": ["."], "FoodTables": ["."], "Trashes": ["./U"], "MoneyObject": "./P", "CashObject": "./P"}],
         "children": [{"name": "U", "active": false}, {"name": "P", "components": [{"type": "MoneyObject", "MoneyPrefab": "template:Bill"}]}]},
        {"name": "T2", "components": [{"type": "Table", "Seats": ["."], "SeatsUsed": ["./U"], "SeatSitForwards": ["."], "FoodTables": ["."], "Trashes": ["./U"], "MoneyObject": "./P", "CashObject": "./P"}],
         "children": [{"name": "U", "active": false}, {"name": "P", "components": [{"type": "MoneyObject", "MoneyPrefab": "template:Bill"}]}]}
      ]
    })"_json;
    // Tables[1] is T2, object 5. The first table sets the floor the others are compared with, so
    // the line is reported at the cleaner and names both floors.
    ExpectEachCaseReported(good, {
        {"a hand that takes burgers", [](json& s) { Comp(s, 2, 2)["CantBurgerHand"] = false; },
         "/Cleaner: PartTimeJob_Cleaner.BurgerEatObject: /Cleaner must not take burgers (CantBurgerHand)"},
        {"a table upstairs", [](json& s) { Comp(s, 5)["Floor"] = 2; },
         "/Cleaner: PartTimeJob_Cleaner.Tables[1]: stands on floor 2, the cleaner's first table on floor 1"},
        {"no trash box", [](json& s) { Comp(s, 2, 1).erase("TrashBox"); }, "/Cleaner: PartTimeJob_Cleaner.TrashBox: not set"},
    });
}

// Clear lies under the trash object of seat 0 and passes. Beside names the same seat from outside
// that object. Nowhere asks for seat 3 of a table with one seat and gets the index line alone, as
// there is no trash object to compare its place with.
TEST(SceneValidator, ClearSpotsShowOnlyWithTheirSeatsTrash) {
    const json scene = R"({
      "templates": [{"object": {"name": "Bill", "components": [{"type": "MoneyObjectElement"}]}}],
      "objects": [
        {"name": "T", "components": [{"type": "Table", "Seats": ["."], "SeatsUsed": ["./Trash"], "SeatSitForwards": ["."], "FoodTables": ["."], "Trashes": ["./Trash"], "MoneyObject": "./P", "CashObject": "./P"}],
         "children": [
           {"name": "Trash", "active": false,
            "children": [{"name": "Clear", "components": [{"type": "ClearEventObject", "EventImage": "/Icon", "Table": "/T", "TableIndex": 0}]}]},
           {"name": "Beside", "components": [{"type": "ClearEventObject", "EventImage": "/Icon", "Table": "/T", "TableIndex": 0}]},
           {"name": "Nowhere", "components": [{"type": "ClearEventObject", "EventImage": "/Icon", "Table": "/T", "TableIndex": 3}]},
           {"name": "P", "components": [{"type": "MoneyObject", "MoneyPrefab": "template:Bill"}]}
         ]},
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}
      ]
    })"_json;
    Validated v(scene);
    ASSERT_EQ(v.loadError, "");
    // Comparing the full text also proves that Clear adds no line and fixes the order of the other
    // two.
    EXPECT_EQ(v.All(),
              "/T/Beside: ClearEventObject: must lie under its seat's trash object /T/Trash\n"
              "/T/Nowhere: ClearEventObject.TableIndex: 3 is not a seat of /T\n");
}

// Message joins its lines with newlines and puts none after the last, unlike Validated::All.
TEST(SceneValidator, TheMessageNamesTheFileOnEveryLineAndCountsWhatItLeavesOut) {
    const std::vector<std::string> problems = {"/A: X.a: not set", "/B: X.b: not set", "/C: X.c: not set"};
    EXPECT_EQ(SceneValidator::Message("s.json", problems), "s.json: /A: X.a: not set\ns.json: /B: X.b: not set\ns.json: /C: X.c: not set");
    // A limit of 2 out of 3 problems leaves 3 - 2 = 1 for the closing line, which carries the file
    // name like the others.
    EXPECT_EQ(SceneValidator::Message("s.json", problems, 2), "s.json: /A: X.a: not set\ns.json: /B: X.b: not set\ns.json: and 1 more problems");
}

}  // namespace
