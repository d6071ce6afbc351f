/*
 * Breaks the shipped scene one rule at a time and checks that both the loader and the game program
 * refuse it with the expected message, then checks that unbroken scenes load and run. A case edits
 * a fresh JSON copy through Entry, Comp and Override; Write puts it in a temporary folder beside
 * the shipped templates. It is then loaded twice: in process with a probe that counts awakenings,
 * and by the game program, whose exit status and output are read. The edits find objects by name
 * and list position, so renaming or reordering things in the shipped scene can call for changes
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/scene_data/SceneLoader.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Shared by every probe and outliving each scene, so the test sets it back to zero right before
// the load it measures.
int g_awakes = 0;

// Placed first in each broken scene: any creation at all would count.
class AwakeProbe : public engine::Component {
    ENGINE_COMPONENT(AwakeProbe, engine::Component)
public:
    void Awake() override { ++g_awakes; }
};
// Registration lets scene JSON ask for the probe by its type name, as the broken-rule test does
// with "AwakeProbe".
ENGINE_REGISTER_COMPONENT(AwakeProbe)

json ShippedScene() {
    // Read and parsed again on each call, so one case's edits cannot reach the next. A missing or
    // malformed file makes parse throw, which fails the test.
    std::ifstream in(DefaultScenePath());
    return json::parse(in);
}

// A shipped template, renamed, to break inside a scene as an inline template.
json ShippedTemplate(const std::string& file, const std::string& name) {
    // The default scene lies in a folder beside templates/, so two parent steps, first off the
    // file name and then off its folder, reach the place that holds both.
    std::ifstream in(fs::path(DefaultScenePath()).parent_path().parent_path() / "templates" / file);
    json t = json::parse(in);
    // This is the name a reference in the scene uses: a template renamed "BadRow" is reached as
    // "template:BadRow".
    t["object"]["name"] = name;
    return t;
}

// The entry at a '/'-path of names ("/Restaurant/Dining/TableA"); an instance entry
// without a name goes by its template's.
json& Entry(json& scene, std::string_view path) {
    // Walks one name per round. For "/Restaurant/Dining" the first round takes "Restaurant" and
    // leaves "/Dining", the second takes "Dining" and leaves nothing, which ends the walk. The
    // path must name at least one entry, since found is set only inside the loop. The result
    // refers into the scene itself, so edits through it change the scene, and it must not be kept
    // across an insert or erase in a list that holds it.
    json* list = &scene["objects"];
    json* found = nullptr;
    while (!path.empty()) {
        // Drops the leading '/', which each remaining path must have; without it the first letter
        // of the name would go instead.
        path.remove_prefix(1);
        // On the last name find gives npos, and substr then takes all that is left.
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(name.size());
        found = nullptr;
        // Runs to the end of the list without stopping at a match, so among siblings of the same
        // name the last one is returned.
        for (json& e : *list)
            if (e.value("name", e.value("instance", "")) == name) found = &e;
        // Throwing makes a mistyped path fail the test at once, rather than leave the scene
        // unbroken or broken somewhere else.
        if (!found) throw std::runtime_error("no entry " + std::string(name));
        if (path.empty()) break;
        // Follows only children written in the scene file. Parts that an instance gets from its
        // template are not in this JSON and are changed through Override.
        list = &found->at("children");
    }
    return *found;
}

// Returns the first component of the type, as a reference for editing in place. An entry without
// components also ends in the throw: operator[] adds a null there, and looping over null does
// nothing.
json& Comp(json& entry, std::string_view type) {
    for (json& c : entry["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no component " + std::string(type));
}

// Fields of a component inside an instance, set from the instance entry.
json& Override(json& entry, const std::string& path, const std::string& type) {
    // The path is relative to the instance, with "." for its root object. operator[] creates each
    // missing level and leaves existing overrides alone, so this works on an instance that has
    // none yet. Nothing is looked up in the template, so unlike Entry and Comp it does not throw
    // on a wrong path or type.
    return entry["overrides"][path]["components"][type];
}

// The jukebox row template, broken by `edit`, as the row the jukebox panel builds from.
void UseBrokenJukeBoxRow(json& scene, const std::function<void(json& row)>& edit) {
    // The edit must come before push_back, which stores a copy; a later change to t would not
    // reach the scene. The last step points the panel at the new template, so that the scene
    // refers to it.
    json t = ShippedTemplate("ui_jukebox_row.json", "BadRow");
    edit(t["object"]);
    scene["templates"].push_back(t);
    Comp(Entry(scene, "/Managers/UIManager"), "UIManager")["JukeBox_Element_Prefab"] = "template:BadRow";
}

// A copy of the shipped data: scenes/ for the broken scene, templates/ the shipped ones.
class BrokenSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "scenes");
        // A link rather than a copy: what is read through root / "templates" is the shipped files
        // themselves, so a test must not write there.
        fs::create_directory_symlink(fs::path(DefaultScenePath()).parent_path().parent_path() / "templates", root / "templates");
    }

    // A value of "@DEEP@" is written as a list nested 100,000 deep: too deep for this
    // test's own JSON copies, not for the loader.
    std::string Write(const json& scene, const std::string& name) {
        // The mark includes its quotes, so the whole string value gives way to a bare list:
        // "@DEEP@" in quotes becomes [[[...]]]. Only the first mark in the text is replaced, so a
        // scene can carry one such value. Working on the dumped text means the deep list never
        // exists as a json object here.
        std::string text = scene.dump();
        const std::string mark = "\"@DEEP@\"";
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), std::string(100000, '[') + std::string(100000, ']'));
        // Writing the same name again would replace the earlier file, so callers that write
        // several scenes in one test number them.
        const fs::path file = root / "scenes" / name;
        fixture::WriteFile(file, text);
        return file.string();
    }

    fixture::TempFolder folder;
    // Refers to the path held by folder, so it has to be declared after it: members are
    // initialised in order of declaration.
    const fs::path& root = folder.Path();
};

// One way to break the shipped scene and the refusal it must bring. The rule text labels failures
// in the test output, and breakIt edits the scene in place. The lines are the entire message
// expected from the loader, in order, so an edit that sets off a second complaint must list that
// one too.
struct BrokenCase {
    const char* rule;
    std::function<void(json&)> breakIt;
    // The refusal, line by line; "{scene}" is the broken scene's file, "{templates}" the
    // folder of the shipped templates.
    std::vector<std::string> lines;
};

std::string Expand(std::string line, const std::string& scene, const std::string& templates) {
    // Replaces every occurrence of each mark. The search starts again from the front after each
    // replacement, so a path put in must not itself contain the mark, or the loop would not end.
    for (auto [mark, with] : {std::pair<std::string, std::string>{"{scene}", scene}, {"{templates}", templates}})
        for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), with);
    return line;
}

// Each case should break one rule and leave the rest of the scene valid, because the loader's
// message is compared as a whole. Some edits therefore change several fields together, and some
// expect two lines because one change breaks two checks, as with a customer template that lacks
// both Customer and NavMeshAgent.
TEST_F(BrokenSceneTest, EachBrokenRuleIsRefusedWithExitTwoBeforeAnythingWakes) {
    const std::vector<BrokenCase> cases = {
        // Rules the components declare with their fields.
        {"required reference", [](json& s) { Comp(Entry(s, "/Managers/GameManager"), "GameManager")["AudioSource"] = nullptr; },
         {"{scene}: /Managers/GameManager: GameManager.AudioSource: not set"}},
        {"required list entry", [](json& s) { Comp(Entry(s, "/Managers/StoreManager"), "StoreManager")["Cashiers"][1] = nullptr; },
         {"{scene}: /Managers/StoreManager: StoreManager.Cashiers[1]: not set"}},
        {"required field of a record in a list",
         [](json& s) { Comp(Entry(s, "/Managers/GameManager"), "GameManager")["JukeBoxes"][1]["music"] = nullptr; },
         {"{scene}: /Managers/GameManager: GameManager.JukeBoxes[1].music: not set"}},
        {"minimum count", [](json& s) { Comp(Entry(s, "/CustomerManager"), "CustomerManager")["AI_StartObjects"] = json::array(); },
         {"{scene}: /CustomerManager: CustomerManager.AI_StartObjects: 0 entries, needs at least 1"}},
        {"same length, set by the scene on a table of a template",
         [](json& s) { Override(Entry(s, "/Restaurant/Dining/TableA"), ".", "Table")["SeatsUsed"] = {"./SeatA/ChairUsed"}; },
         {"{scene}: /Restaurant/Dining/TableA: Table.SeatsUsed: 1 entry, Seats has 2"}},
        {"at least as long",
         [](json& s) {
             // Rewards and RewardTexts are shortened together, and the expected refusal is still
             // one line about Rewards: it has 2 entries where steps has 3.
             json& chain = Comp(Entry(s, "/Managers/ShopRewards/DailyChain"), "SequentialFreeRewards");
             chain["Rewards"] = {5, 10};
             chain["RewardTexts"].erase(2);
         },
         {"{scene}: /Managers/ShopRewards/DailyChain: SequentialFreeRewards.Rewards: 2 entries, needs as many as steps (3)"}},
        {"numeric range: a notification at hour 24",
         [](json& s) { Comp(Entry(s, "/DailyNotifier"), "DailyNotifierManager")["schedules"][1]["hour"] = 24; },
         {"{scene}: /DailyNotifier: DailyNotifierManager.schedules[1].hour: must be 0 to 23 (is 24)"}},
        {"strict lower bound", [](json& s) { Override(Entry(s, "/Restaurant/Kitchen/Maker0"), ".", "HamburgerMaker")["PerMakeTime"] = 0; },
         {"{scene}: /Restaurant/Kitchen/Maker0: HamburgerMaker.PerMakeTime: must be above 0 (is 0)"}},
        {"enum range", [](json& s) { Comp(Entry(s, "/UI/Hint"), "Text")["alignment"] = 9; },
         {"{scene}: /UI/Hint: Text.alignment: must be 0 to 8 (is 9)"}},
        {"starts hidden", [](json& s) { Entry(s, "/UI/Shop")["active"] = true; },
         {"{scene}: /Managers/UIManager: UIManager.Shop_Object: must start hidden"}},
        {"starts hidden, each of a list", [](json& s) { Entry(s, "/Restaurant/Tutorial/ArrowCounter")["active"] = true; },
         {"{scene}: /Managers/UIManager: UIManager.Tutorial_Arrows[1]: must start hidden"}},
        {"starts disabled", [](json& s) { Comp(Entry(s, "/VehicleStudio/BrowserCamera"), "Camera")["enabled"] = true; },
         {"{scene}: /Managers/UIManager: UIManager.Mover_Camera: must start disabled"}},
        {"carries a component", [](json& s) { Comp(Entry(s, "/Restaurant/Tutorial/GiveMoney"), "MoneyObject")["MoneyPrefab"] = "template:Burger"; },
         {"{scene}: /Restaurant/Tutorial/GiveMoney: MoneyObject.MoneyPrefab: template:Burger carries no MoneyObjectElement"}},
        {"a rule of the class's own", [](json& s) { Override(Entry(s, "/Restaurant/BuySpots/Spot1"), ".", "BuyObject")["Cost"] = 5; },
         {"{scene}: /Restaurant/BuySpots/Spot1: BuyObject.Cost: 5 can never be paid; use 0 or 20 and more"}},
        {"a template something refers to",
         [](json& s) { Comp(Entry(s, "/CustomerManager"), "CustomerManager")["CUSTOMER_PREFAB"] = "template:Burger"; },
         {"{scene}: /CustomerManager: CustomerManager.CUSTOMER_PREFAB: template:Burger carries no Customer",
          "{scene}: /CustomerManager: CustomerManager.CUSTOMER_PREFAB: template:Burger carries no NavMeshAgent"}},
        {"a rule that holds once its panel is wired in",
         [](json& s) { Comp(Entry(s, "/Managers/UIManager"), "UIManager").erase("FreeC_NameText"); },
         {"{scene}: /Managers/UIManager: UIManager.FreeC_NameText: not set"}},
        {"starts hidden once its panel is wired in", [](json& s) { Entry(s, "/UI/FreeGiftPopup")["active"] = true; },
         {"{scene}: /Managers/UIManager: UIManager.FreeC_Object: must start hidden"}},
        {"a timed button without its lock",
         [](json& s) { Comp(Entry(s, "/Managers/ShopRewards/FreeGems"), "TRB_Cash")["lockObject"] = nullptr; },
         {"{scene}: /Managers/ShopRewards/FreeGems: TRB_Cash.lockObject: not set"}},
        {"a part of a referenced template left unset",
         [](json& s) { UseBrokenJukeBoxRow(s, [](json& row) { Comp(row, "UI_JukeBoxElement").erase("EquippedObject"); }); },
         {"{scene}: template:BadRow: UI_JukeBoxElement.EquippedObject: not set"}},
        {"a price marker inside the buy button, which hides it",
         [](json& s) {
             UseBrokenJukeBoxRow(s, [](json& row) {
                 json& children = row["children"];
                 // Has to be a copy, not a reference: the erase on the next line removes the
                 // original from the list. The index relies on the gold mark being the row's third
                 // child.
                 json gold = children[2];
                 children.erase(2);
                 // Appends to the children of Buy, not to the list being looped over, so the
                 // loop's iterators stay valid.
                 for (json& c : children)
                     if (c["name"] == "Buy") c["children"].push_back(gold);
                 // The mark now lies under Buy, so both references must follow it. With the old
                 // paths they would point to a place the mark has left, and the case would no
                 // longer test where it lies.
                 Comp(row, "UI_JukeBoxElement")["GoldObject"] = "./Buy/GoldMark";
                 Comp(row, "UI_JukeBoxElement")["GoldText"] = "./Buy/GoldMark/Text";
             });
         },
         {"{scene}: template:BadRow: UI_JukeBoxElement.GoldObject: lies inside the buy button"}},
        {"unknown button operation",
         [](json& s) { Comp(Entry(s, "/UI/ButtonSet/Shop"), "Button")["onClick"][0]["operation"] = "Shop_Onn"; },
         {"{scene}: /UI/ButtonSet/Shop: Button.onClick[0].operation: no operation 'Shop_Onn' on UIManager or any other component of "
          "'/Managers/UIManager'"}},
        // What is refused while values are read.
        {"a value nested 100,000 deep",
         [](json& s) { Comp(Entry(s, "/Managers/GameManager"), "GameManager")["Shop_Gold_Buy_Cost"] = "@DEEP@"; },
         {"{scene}: /Managers/GameManager: GameManager.Shop_Gold_Buy_Cost[0]: expected an integer"}},
        {"a float beyond its range", [](json& s) { Comp(Entry(s, "/Managers/GameManager"), "GameManager")["PlayerMoveSpeed"] = 1e39; },
         {"{scene}: /Managers/GameManager: GameManager.PlayerMoveSpeed: number out of range"}},
        // Checks across objects.
        {"purchase chain out of order", [](json& s) { Override(Entry(s, "/Restaurant/BuySpots/Spot1"), ".", "BuyObject")["Index"] = 5; },
         {"{scene}: /Managers/StoreManager: StoreManager.BuyObjects[1]: /Restaurant/BuySpots/Spot1 has Index 5, expected its position 1"}},
        {"purchase chain with a spot nothing shows",
         [](json& s) { Override(Entry(s, "/Restaurant/BuySpots/Spot0"), ".", "BuyObject")["ActiveObject3"] = nullptr; },
         {"{scene}: /Restaurant/BuySpots/Spot0: BuyObject.ActiveObject: none of ActiveObject, ActiveObject2 and ActiveObject3 shows "
          "the next spot /Restaurant/BuySpots/Spot1"}},
        {"floor layers", [](json& s) { Entry(s, "/Restaurant/UpperTables/TableC")["overrides"]["SeatA/Chair"] = {{"layer", 0}}; },
         {"{scene}: /Restaurant/UpperTables/TableC: Table.Floor: /Restaurant/UpperTables/TableC/SeatA/Chair is on layer 0, its "
          "floor is drawn on layer 8"}},
        {"a counter short of a stack per recipe slot",
         [](json& s) {
             // An override sets the field as a whole, so the five stacks listed are all the
             // counter has, against six recipe slots.
             Override(Entry(s, "/Restaurant/Kitchen/Counter0"), ".", "Cashier")["BurgerPosses"] = {"./Stack0", "./Stack1", "./Stack2",
                                                                                                  "./Stack3", "./Stack4"};
         },
         {"{scene}: /Restaurant/Kitchen/Counter0: Cashier.BurgerPosses: 5 entries, needs one per recipe slot (6)"}},
        {"drive-through capacity", [](json& s) { Comp(Entry(s, "/CustomerManager"), "CustomerManager")["Customer_Car_Count"] = 6; },
         {"{scene}: /Restaurant/Kitchen/DriveCounter: Cashier.WaitingPosses: 5 entries, the drive-through counter needs one per "
          "drive-through customer (6)"}},
        {"walker start point with no mesh near",
         [](json& s) { Entry(s, "/Restaurant/CustomerPoints/Start1")["position"] = {200, 0, 200}; },
         {"{scene}: /CustomerManager: CustomerManager.AI_StartObjects[1]: /Restaurant/CustomerPoints/Start1 has no walkable mesh "
          "within 5"}},
        {"walker seat with no mesh near",
         [](json& s) { Entry(s, "/Restaurant/Dining/TableA")["overrides"]["SeatB"] = {{"position", {0, 40, 0}}}; },
         {"{scene}: /Restaurant/Dining/TableA: Table.Seats[1]: /Restaurant/Dining/TableA/SeatB/Chair has no walkable mesh within 5",
          // The cleaner's way to its trash, too.
          "{scene}: /Restaurant/Dining/TableA: Table.Trashes[1]: /Restaurant/Dining/TableA/SeatB/Trash has no walkable mesh within 5"}},
        {"staff standing off the mesh", [](json& s) { Entry(s, "/Restaurant/Staff/Cleaner")["position"] = {2, 0, -60}; },
         {"{scene}: /Restaurant/Staff/Cleaner: PartTimeJob_Cleaner: /Restaurant/Staff/Cleaner has no walkable mesh within 2"}},
        {"hands find the maker by its tag", [](json& s) { Entry(s, "/Restaurant/Kitchen/Maker0")["tag"] = "Untagged"; },
         {"{scene}: /Restaurant/Kitchen/Maker0: HamburgerMaker: /Restaurant/Kitchen/Maker0 is tagged \"Untagged\", expected \"HBM\""}},
        {"a coin pack button past the packs",
         [](json& s) {
             // Replaces the whole click list. Target and operation have to be valid ones, as an
             // unknown operation is refused with a message of its own; here only the argument 3
             // may be at fault.
             Override(Entry(s, "/UI/Shop"), "Window/View/Content/Coins/Pack2/BuyPack", "Button")["onClick"] = {
                 {{"target", "/Managers/UIManager#UIManager"}, {"operation", "Shop_Gold_Buy"}, {"argument", 3}}};
         },
         {"{scene}: /UI/Shop/Window/View/Content/Coins/Pack2/BuyPack: Button.onClick[0].argument: Shop_Gold_Buy 3 names no coin pack"}},
        {"recipe rows short of the recipe slots",
         [](json& s) { Comp(Entry(s, "/Managers/UIManager"), "UIManager")["Receipt_Elements"].erase(5); },
         {"{scene}: /Managers/UIManager: UIManager.Receipt_Elements: 5 entries, needs one per recipe slot (6)"}},
        {"a vehicle whose preview cannot spin",
         [](json& s) {
             // Carries a Mover and nothing else, which leaves the Rotator as the one thing the
             // refusal reports missing.
             s["templates"].push_back({{"object", {{"name", "Vehicle_Bare"}, {"components", {{{"type", "Mover"}}}}}}});
             Comp(Entry(s, "/Managers/GameManager"), "GameManager")["Movers"][0] = "template:Vehicle_Bare";
         },
         {"{scene}: /Managers/GameManager: GameManager.Movers[0]: template:Vehicle_Bare carries no Rotator"}},
        {"a vehicle whose spinner runs from the start",
         [](json& s) {
             // Starts from a complete shipped vehicle, so the enabled Rotator is the only
             // difference. Comp throws if the kart should ever lose its Rotator, and the case then
             // fails rather than testing something else.
             json t = ShippedTemplate("vehicle_kart.json", "Vehicle_Spinning");
             Comp(t["object"], "Rotator")["enabled"] = true;
             s["templates"].push_back(t);
             Comp(Entry(s, "/Managers/GameManager"), "GameManager")["Movers"][0] = "template:Vehicle_Spinning";
         },
         {"{scene}: /Managers/GameManager: GameManager.Movers[0]: template:Vehicle_Spinning's Rotator must start disabled"}},
        {"a staff display model short of its kind's skins",
         [](json& s) {
             // The override sits on Slot1/Model, yet its "./" references are written from the root
             // of the instance, /StaffStudio, and so repeat Slot1/Model.
             Override(Entry(s, "/StaffStudio"), "Slot1/Model", "PartTimeJob")["Skins"] = {"./Slot1/Model/Skin0", "./Slot1/Model/Skin1"};
         },
         {"{scene}: /StaffStudio/Slot1/Model: PartTimeJob.Skins: 2 entries, needs one per skin of its kind (3)"}},
        {"a staff kind without skins",
         [](json& s) { Comp(Entry(s, "/Managers/GameManager"), "GameManager")["PartTimeJob_Skins"][2]["PTJ_Skin_Infos"] = json::array(); },
         {"{scene}: /Managers/GameManager: GameManager.PartTimeJob_Skins[2].PTJ_Skin_Infos: 0 entries, needs at least 1"}},
        {"a cleaner's tables on two floors",
         [](json& s) { Comp(Entry(s, "/Restaurant/Staff/Cleaner"), "PartTimeJob_Cleaner")["Tables"][1] = "/Restaurant/UpperTables/TableC"; },
         {"{scene}: /Restaurant/Staff/Cleaner: PartTimeJob_Cleaner.Tables: entry 1 stands on floor 2, entry 0 on floor 1"}},
        {"a clear spot of no seat",
         [](json& s) { Override(Entry(s, "/Restaurant/Dining/TableA"), "SeatB/Trash/Clear", "ClearEventObject")["TableIndex"] = 2; },
         {"{scene}: /Restaurant/Dining/TableA/SeatB/Trash/Clear: ClearEventObject.TableIndex: 2 is not a seat of "
          "/Restaurant/Dining/TableA"}},
        {"a floor spot's arrival inside another floor spot",
         [](json& s) { Comp(Entry(s, "/Restaurant/SecondFloor/StairUp"), "FloorEventObject")["Pos"] = "/Restaurant/SecondFloor/StairDown"; },
         {"{scene}: /Restaurant/SecondFloor/StairUp: FloorEventObject.Pos: /Restaurant/SecondFloor/StairDown lies within the floor "
          "spot /Restaurant/SecondFloor/StairDown"}},
        {"the player's volume untagged", [](json& s) { Entry(s, "/Player")["tag"] = "Untagged"; },
         {"{scene}: /Player: Player: its object must be tagged \"Player\""}},
    };
    // One save folder serves all the cases, since none of the runs is expected to get as far as
    // playing.
    const fs::path saveDir = root / "save";
    // Counts by index because the number also goes into the file names, which keeps each case's
    // two scene files apart.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BrokenCase& c = cases[i];
        SCOPED_TRACE(c.rule);
        json scene = ShippedScene();
        c.breakIt(scene);
        // This file, without the probe, is for the game program: AwakeProbe is registered in this
        // test's own code, so the game would not know the type.
        const std::string file = Write(scene, "case" + std::to_string(i) + ".json");
        const std::string templates = (root / "templates").string();

        // In process, with a probe that counts every creation.
        json probed = scene;
        // Spelled out with json::object and json::array because nlohmann json has to guess from a
        // plain braced list, and takes a list of string-first pairs for an object.
        json probe = json::object();
        probe["name"] = "Probe";
        probe["components"] = json::array({json::object({{"type", "AwakeProbe"}})});
        // Moves every root entry back by one place. The expected messages still fit, as they name
        // objects by path and not by position in the file.
        probed["objects"].insert(probed["objects"].begin(), probe);
        const std::string probedFile = Write(probed, "probed" + std::to_string(i) + ".json");
        g_awakes = 0;
        {
            // Declared before the scene that is given its address, so it is destroyed after it.
            // The block ends before the counter is checked, so an awakening during teardown would
            // count as well.
            engine::Platform platform;
            engine::Scene loaded(&platform, 1);
            const engine::SceneLoadResult r = engine::SceneLoader(loaded).LoadFile(probedFile);
            EXPECT_FALSE(r.ok);
            std::string expected;
            // Joins the lines with a newline between them and none at the end: two lines give
            // "first\nsecond". The paths are those of the probed file, the one loaded here.
            for (const std::string& line : c.lines) expected += (expected.empty() ? "" : "\n") + Expand(line, probedFile, templates);
            EXPECT_EQ(r.message, expected);
            // A refused load must leave the scene empty, with no objects from before the fault was
            // found.
            EXPECT_EQ(loaded.ObjectCount(), 0u);
        }
        EXPECT_EQ(g_awakes, 0);

        // The game refuses it the same way, having run nothing: not even the notifier, whose
        // creation logs what it schedules.
        const e2e::ProgramRun run = e2e::RunProgram("--headless --frames 1 --seed 1 --save-dir " + saveDir.string() + " --scene " + file);
        EXPECT_EQ(run.status, 2) << run.output;
        // Looks for each line on its own rather than comparing the whole output, which leaves room
        // for other text the program prints around the message.
        for (const std::string& line : c.lines) EXPECT_NE(run.output.find(Expand(line, file, templates)), std::string::npos) << run.output;
        // The absence means something because TheUnbrokenCopyLoadsAndRuns finds the same mark in
        // the output of a good run.
        EXPECT_EQ(run.output.find("[Notifications]"), std::string::npos) << run.output;
    }
}

// The shipped data and the test data's scene files; the scene-data fixtures under
// scene_data/ name the engine tests' own classes and are loaded by those tests, and the
// files named broken are broken on purpose.
std::vector<fs::path> SceneFiles() {
    std::vector<fs::path> scenes;
    // Walks both folders with all their subfolders, so a scene added at any depth is picked up
    // without a change here.
    for (const fs::path& dir : {fs::path(DefaultScenePath()).parent_path(), fs::path(BURGER_TEST_DATA_DIR)})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
            const fs::path& p = e.path();
            // "broken" is searched for in the whole path, so a folder with that word in its name
            // leaves out everything under it.
            if (p.extension() != ".json" || p.string().find("broken") != std::string::npos ||
                p.string().find("/scene_data/") != std::string::npos)
                continue;
            std::ifstream in(p);
            // With exceptions turned off, malformed text gives a discarded value, for which
            // is_object is false. Such a file is left out instead of ending the walk.
            const json data = json::parse(in, nullptr, false);
            if (data.is_object() && data.contains("objects")) scenes.push_back(fs::weakly_canonical(p));  // not a template
        }
    // The order of a directory walk is unspecified; sorting makes the tests go through the files
    // in the same order each time.
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

// Loads every file found into a platform and scene of its own, so nothing carries over from one to
// the next. The closing check matters because an empty list would otherwise pass without a single
// load.
TEST(SceneFiles, EveryShippedAndTestSceneFilePassesTheCheck) {
    const std::vector<fs::path> scenes = SceneFiles();
    for (const fs::path& p : scenes) {
        SCOPED_TRACE(p.string());
        engine::Platform platform;
        engine::Scene scene(&platform, 1);
        const engine::SceneLoadResult r = engine::SceneLoader(scene).LoadFile(p);
        EXPECT_TRUE(r.ok) << r.message;
    }
    // The walk found the files it is about.
    for (const fs::path& scene : {fs::path(DefaultScenePath()), fs::path(BURGER_TEST_DATA_DIR) / "scenes/small_restaurant.json"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), fs::weakly_canonical(scene)), scenes.end()) << scene;
}

// A test's scene can be watched in the window: each one runs as the game's --scene.
TEST(SceneFiles, EveryTestSceneRunsAsTheGamesScene) {
    fixture::TempFolder folder;
    int ran = 0;
    for (const fs::path& p : SceneFiles()) {
        // Takes only files directly in scenes/. The comparison works because SceneFiles returns
        // canonical paths, so the folder must be made canonical too.
        if (p.parent_path() != fs::weakly_canonical(fs::path(BURGER_TEST_DATA_DIR) / "scenes")) continue;
        SCOPED_TRACE(p.string());
        // Each scene gets a save folder named after its file, so none starts from the progress
        // another has saved. 120 frames are two seconds of game time.
        const e2e::ProgramRun run =
            e2e::RunProgram("--headless --frames 120 --seed 1 --save-dir " + (folder / p.stem().string()).string() + " --scene " + p.string());
        EXPECT_EQ(run.status, 0) << run.output;
        ++ran;
    }
    // Fails if the folder filter lets nothing through, when the loop alone would pass without
    // running any scene.
    EXPECT_GT(ran, 0);
}

// The control for the broken cases: the same copied layout, written by the same Write but
// unedited, must run. If this fails too, look at the folder setup or the shipped scene before any
// single rule.
TEST_F(BrokenSceneTest, TheUnbrokenCopyLoadsAndRuns) {
    const std::string file = Write(ShippedScene(), "shipped.json");
    const e2e::ProgramRun run = e2e::RunProgram("--headless --frames 1 --seed 1 --save-dir " + (root / "save").string() + " --scene " + file);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Notifications]"), std::string::npos) << "the notifier schedules as it wakes: " << run.output;
}

}  // namespace
