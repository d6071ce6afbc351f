/*
 * Checks how the game's state reaches the preferences store and comes back from it. PlaySavedGame
 * builds a distinctive finished game, a quit and a relaunch carry it through the store, and
 * ExpectSavedGame reads it back in the fresh scene. The store outlives the rebuilt scenes, which
 * is what links one run to the next. Tests that tamper with keys do so between quit and relaunch,
 * because quitting saves again and would overwrite an earlier edit. The restore runs in the first
 * frame after a build, and only if LOAD and tutorialEnd are both 1.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/Inv_Sort.h"
#include "game/state/Mover.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "tests/support/GameFixture.h"

using fixture::GameFixture;

namespace {

// A finished tutorial whose state differs from a new game's in every kind of saved value.
void PlaySavedGame(GameFixture& f) {
    f.Launch();
    GameManager& gm = f.gm();
    // Step 4 counts as a finished tutorial. Without it the next launch would start a new game and
    // drop everything set below.
    gm.Set_TutorialInt(4);
    gm.Add_Money(1234);
    gm.Add_Cash(56);
    gm.Set_FaceSet(0, 2);
    gm.Set_FaceSet(1, 1);
    gm.Set_FaceSet(2, 3);
    // Owning an item and selecting it are saved under separate keys, so both are set here.
    gm.Get_JukeBox(2)->IsGetted(true);
    gm.Set_CurJukeBox(2, true);
    gm.Get_Mover(1)->IsGetted(true);
    gm.Set_CurMover(1, true);
    gm.Get_Inv_Element(Inv_Sort::HAT, 2)->IsGetted(true);
    gm.Set_Inv_Selected(Inv_Sort::HAT, 2, true);
    gm.Get_Inv_Element(Inv_Sort::CLOTH, 1)->IsGetted(true);
    gm.Set_Inv_Selected(Inv_Sort::CLOTH, 1, true);
    gm.Get_Receipt(3)->IsGetted(true);
    gm.Add_Burger("Second", {1, 2}, 0.7f, true);
    // The name holds quotes, a colon, a capital N and Korean letters. Recipe keys themselves use a
    // colon and an N suffix, so a name mixed up with key syntax would show.
    gm.Add_Burger("세 번째 \"버거\" :N", {3, 0, 4}, 1.1f, true);
    // Index 1 is "Second", as the default recipe holds 0. Deleting the middle one proves that its
    // slot is kept, since maker 1 refers to index 2 behind it.
    gm.Destroy_Burger(1);
    f.store().Get_HamburgerMaker(1)->Set_Index(2);
    // Levels start at 1: two steps bring upgrade 0 to 3 and one step brings upgrade 2 to 2, while
    // upgrade 1 stays at 1.
    gm.Add_Upgrade_Level(0);
    gm.Add_Upgrade_Level(0);
    gm.Add_Upgrade_Level(2);
    gm.Add_PartTimeJob_Level(1);
    gm.Add_PartTimeJob_Level(1);
    gm.Get_PartTimeJob_Skins(2)->Get_PTJ_Skin_Infos(1)->Set_Own(true);
    gm.Set_PartTimeJob_SkinIndex(2, 1);
    for (const char* on : {"Maker1", "Cashier1", "Table2", "BurgerHand1", "Cleaner0", "DriveCashier", "FloorObject2",
                           "Floor1", "ReceiptObject"})
        f.Obj(on)->SetActive(true);
    // These two go the other way, from on to off, so a restore that can only switch objects on
    // would fail.
    f.Obj("DisActive1")->SetActive(false);
    f.Obj("Manage")->SetActive(false);
    gm.Set_CurBuyObjectIndex(3);
    // The value is the one already set above, so this call matters only for the save it triggers.
    gm.Set_FaceSet(2, 3);  // any save carries the direct changes above
}

// Every kind of state of PlaySavedGame, as a fresh scene shows it after the restore.
void ExpectSavedGame(GameFixture& f) {
    GameManager& gm = f.gm();
    EXPECT_TRUE(gm.Get_TutorialEnd());
    EXPECT_EQ(gm.Get_CurMoney(), 1234);
    EXPECT_EQ(gm.Get_CurCash(), 56);
    EXPECT_EQ(gm.Get_FaceSet(0), 2);
    EXPECT_EQ(gm.Get_FaceSet(1), 1);
    EXPECT_EQ(gm.Get_FaceSet(2), 3);
    // The option numbers alone are not enough: the matching models must be shown and the old ones
    // hidden.
    EXPECT_TRUE(f.Active("Hair2"));
    EXPECT_FALSE(f.Active("Hair0"));
    EXPECT_TRUE(f.Active("Eye3"));
    EXPECT_EQ(gm.Get_CurJukeBox(), 2);
    EXPECT_TRUE(gm.Get_JukeBox(2)->IsGetted());
    // Items that were not acquired are checked too, so a restore that sets every owned flag would
    // fail.
    EXPECT_FALSE(gm.Get_JukeBox(1)->IsGetted());
    EXPECT_EQ(gm.Get_CurMover(), 1);
    EXPECT_TRUE(gm.Get_Mover(1)->IsGetted());
    EXPECT_EQ(gm.Get_Inv_Selected(Inv_Sort::HAT), 2);
    EXPECT_EQ(gm.Get_Inv_Selected(Inv_Sort::CLOTH), 1);
    // Not touched by PlaySavedGame, so it still has the new game's piece 0.
    EXPECT_EQ(gm.Get_Inv_Selected(Inv_Sort::PANT), 0);
    EXPECT_TRUE(gm.Get_Inv_Element(Inv_Sort::HAT, 2)->IsGetted());
    EXPECT_TRUE(gm.Get_Receipt(3)->IsGetted());
    EXPECT_FALSE(gm.Get_Receipt(4)->IsGetted());

    ASSERT_EQ(gm.Get_Burger_Information_Count(), 3);
    EXPECT_FALSE(gm.Get_Burger_Information(0)->Destroyed());
    EXPECT_TRUE(gm.Get_Burger_Information(1)->Destroyed()) << "restored deleted, in its place";
    EXPECT_EQ(gm.Get_Burger_Information(1)->Name(), "Second");
    const Burger_Information* third = gm.Get_Burger_Information(2);
    EXPECT_EQ(third->Name(), "세 번째 \"버거\" :N");
    // Exact comparison is right here: the height is saved as a float and must come back without
    // any change.
    EXPECT_EQ(third->Get_Height(), 1.1f);
    ASSERT_EQ(third->Get_ReceiptElement_Count(), 3);
    EXPECT_EQ(third->Get_ReceiptElement(0), 3);
    EXPECT_EQ(third->Get_ReceiptElement(2), 4);

    EXPECT_EQ(f.store().Get_HamburgerMaker(0)->Get_Index(), 0);
    EXPECT_EQ(f.store().Get_HamburgerMaker(1)->Get_Index(), 2);
    EXPECT_EQ(gm.Get_Upgrade_Level(0), 3);
    EXPECT_EQ(gm.Get_Upgrade_Level(1), 1);
    EXPECT_EQ(gm.Get_Upgrade_Level(2), 2);
    EXPECT_EQ(gm.Get_PartTimeJob_Level(1), 3);
    EXPECT_EQ(gm.Get_PartTimeJob_SkinIndex(2), 1);
    EXPECT_TRUE(gm.Get_PartTimeJob_Skins(2)->Get_PTJ_Skin_Infos(1)->Get_Own());
    EXPECT_TRUE(f.Active("Cleaner0.Skin1")) << "staff wear the restored skin";
    EXPECT_FALSE(f.Active("Cleaner0.Skin0"));

    for (const char* on : {"Maker1", "Cashier1", "Table2", "BurgerHand1", "Cleaner0", "DriveCashier", "FloorObject2",
                           "Floor1", "ReceiptObject", "DisActive0"})
        EXPECT_TRUE(f.Active(on)) << on;
    for (const char* off : {"Maker2", "Cashier2", "Table3", "BurgerHand0", "Cleaner1", "FloorObject1", "Floor2",
                            "DisActive1", "Manage"})
        EXPECT_FALSE(f.Active(off)) << off;
    // The index names the last spot bought and the next one is on offer: 3 was saved, so Buy4
    // alone is shown.
    for (int spot = 0; spot < 5; ++spot) EXPECT_EQ(f.Active("Buy" + std::to_string(spot)), spot == 4) << "spot " << spot;
}

TEST(GameManagerSave, KeySetNamesEveryValueExactly) {
    GameFixture f;
    f.Launch();
    // Written out by hand so that a renamed key, which would lose that value from existing saves,
    // fails the test.
    std::map<std::string, engine::PrefsType> expected;
    auto add = [&](const std::string& key, engine::PrefsType t = engine::PrefsType::Int) { expected[key] = t; };
    // Adds numbered keys from 0, so "FaceSet" with 3 gives FaceSet0, FaceSet1 and FaceSet2.
    auto list = [&](const std::string& base, int count) {
        for (int n = 0; n < count; ++n) add(base + std::to_string(n));
    };
    add("LOAD");
    add("tutorialEnd");
    list("FaceSet", 3);
    add("money");
    add("cash");
    add("CurJukeBox");
    list("JukeBoxes", 3);
    add("CurMover");
    list("Movers", 3);
    for (const char* slot : {"Inv_Hats", "Inv_Clothes", "Inv_Pants", "Inv_Shoes"}) list(slot, 3);
    list("Inv_Selected", 4);
    list("Receipts", 5);
    add("Burger_Cur_Max_Receipt");
    add("Burger_Cur_Level");
    // The bare key holds the number of recipes, and with an index added it holds that recipe's
    // ingredient count. The suffixes N, D and H are its name, deleted flag and height, and a colon
    // with a number is one ingredient.
    add("Burger_Informations");
    add("Burger_Informations0");
    add("Burger_Informations0N", engine::PrefsType::String);
    add("Burger_Informations0D");
    add("Burger_Informations0H", engine::PrefsType::Float);
    for (int k = 0; k < 3; ++k) add("Burger_Informations0:" + std::to_string(k));
    list("PartTimeJob_Levels", 3);
    list("PartTimeJob_SkinIndex", 3);
    // One owned flag per staff kind and skin, such as PartTimeJob_Skins2:1 for skin 1 of kind 2.
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 3; ++k) add("PartTimeJob_Skins" + std::to_string(n) + ":" + std::to_string(k));
    list("Upgrade_Levels", 3);
    list("Cashier", 3);
    list("HamburgerMaker", 4);
    for (int n = 0; n < 4; ++n) add("HamburgerMaker" + std::to_string(n) + "I");
    list("Table", 6);
    list("PTJ_BurgerHand", 3);
    list("PTJ_Cashier", 3);
    list("PTJ_Cleaner", 3);
    add("Drive_Cashier");
    list("DisActives", 4);
    list("FloorObjects", 4);
    list("Floor", 3);
    add("CurBuyObjectIndex");
    add("CurBuyObjectCost");
    add("ReceiptObject");
    add("ManageObject");

    std::map<std::string, engine::PrefsType> actual;
    // The optional type can be read directly because the key was just listed by the same store.
    for (const std::string& key : f.prefs().Keys()) actual[key] = *f.prefs().TypeOf(key);
    // Comparing whole maps catches a missing key, an extra key and a key of the wrong type alike.
    EXPECT_EQ(actual, expected);

    // A few values of a new game, including the inverted DisActives flag.
    EXPECT_EQ(f.prefs().GetInt("DisActives0"), 0);
    EXPECT_EQ(f.prefs().GetInt("HamburgerMaker0"), 1);
    EXPECT_EQ(f.prefs().GetInt("HamburgerMaker1"), 0);
    EXPECT_EQ(f.prefs().GetInt("ManageObject"), 1);
    EXPECT_EQ(f.prefs().GetInt("Upgrade_Levels0"), 1);
    EXPECT_EQ(f.prefs().GetInt("PartTimeJob_Skins0:0"), 1);
    EXPECT_EQ(f.prefs().GetInt("Burger_Cur_Level"), 5);
    EXPECT_EQ(f.prefs().GetInt("Burger_Cur_Max_Receipt"), 6);
}

TEST(GameManagerSave, RoundTripRestoresEveryKindOfState) {
    GameFixture f;
    PlaySavedGame(f);
    // Taken before the quit, whose own save must therefore leave the same contents for the later
    // comparison to hold.
    const auto saved = f.Snapshot();
    f.Quit();

    engine::LogCapture log;
    // Dropped together with the earlier log, so the counts below cover only the relaunch.
    f.audio->Clear();
    f.Launch();
    ExpectSavedGame(f);
    EXPECT_EQ(f.Played("Song2"), 2) << "the restore plays the saved song, and the start-up again";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(log.Contains("LOAD", engine::LogLevel::Info));
    // Everything was restored, so the start-up's saves write the same key set back.
    EXPECT_EQ(f.Snapshot(), saved);

    // And once more: a restored game restores again.
    f.Quit();
    f.Launch();
    ExpectSavedGame(f);
}

TEST(GameManagerSave, RestoreWritesNothingPartWay) {
    GameFixture f;
    PlaySavedGame(f);
    f.Quit();
    // Quitting only puts values into the store; this writes them out and clears the dirty mark, so
    // any change made from here on shows.
    f.prefs().Save();  // the stored game, written; the store is clean
    ASSERT_FALSE(f.prefs().IsDirty());
    f.Launch();
    ExpectSavedGame(f);
    // A save part-way through the restore would have written values not yet read (the
    // scene's defaults) and dirtied the store, however right the later saves are.
    EXPECT_FALSE(f.prefs().IsDirty()) << "every key the start-up wrote holds what was stored";
}

TEST(GameManagerSave, RestoreShowsAndHidesTheSavedObjectsOnlyAsKeysSay) {
    GameFixture f;
    PlaySavedGame(f);
    f.Quit();
    // A missing activation key leaves the object as the scene has it; missing owned flags clear.
    f.prefs().DeleteKey("Cashier1");
    // DisActive1 was saved as switched off. Without its key the object stays on, as the scene has
    // it.
    f.prefs().DeleteKey("DisActives1");
    f.prefs().DeleteKey("Inv_Hats0");
    f.prefs().DeleteKey("PartTimeJob_Skins0:0");
    f.prefs().SetInt("ReceiptObject", 0);
    // Build and the first Tick are split so that the receipt object can be switched on before the
    // restore runs.
    f.Build();
    f.Obj("ReceiptObject")->SetActive(true);
    f.Tick();
    EXPECT_FALSE(f.Active("Cashier1"));
    EXPECT_TRUE(f.Active("DisActive1"));
    EXPECT_FALSE(f.gm().Get_Inv_Element(Inv_Sort::HAT, 0)->IsGetted()) << "a missing owned flag clears it";
    EXPECT_TRUE(f.gm().Get_PartTimeJob_Skins(0)->Get_PTJ_Skin_Infos(0)->Get_Own()) << "a missing skin flag leaves it";
    EXPECT_FALSE(f.Active("ReceiptObject")) << "switched off when its key is 0";
}

TEST(GameManagerSave, StoreWithUnfinishedTutorialIsOverwrittenByTheNewGame) {
    GameFixture f;
    PlaySavedGame(f);
    f.Quit();
    // Just this flag changes, and the rest of the old save is still there. The zeros and ones read
    // back from the store below prove that the new game wrote over it.
    f.prefs().SetInt("tutorialEnd", 0);
    f.Launch();
    EXPECT_EQ(f.gm().Get_CurMoney(), 0);
    EXPECT_EQ(f.gm().Get_Burger_Information_Count(), 1);
    EXPECT_EQ(f.prefs().GetInt("money"), 0);
    EXPECT_EQ(f.prefs().GetInt("Burger_Informations"), 1);
    EXPECT_EQ(f.prefs().GetInt("Upgrade_Levels0"), 1);
}

TEST(GameManagerSave, TrialVehicleOfTheLastRunIsRefusedAtRestore) {
    GameFixture f;
    PlaySavedGame(f);
    // The trial takes the place of vehicle 1, the one PlaySavedGame acquired, and the quit saves
    // it as the current vehicle.
    f.gm().Time_Mover(240.0f, 2);
    f.Quit();
    EXPECT_EQ(f.prefs().GetInt("CurMover"), 2);
    f.Launch();
    // The result is no vehicle at all, not a return to vehicle 1, and the corrected -1 is written
    // back to the store.
    EXPECT_EQ(f.gm().Get_CurMover(), -1);
    EXPECT_EQ(f.prefs().GetInt("CurMover"), -1);
    EXPECT_EQ(f.gm().Get_CurMoney(), 1234) << "the keys after it are restored";
}

// ---------------------------------------------------------------- pause and quit

TEST(GameManagerSave, PauseAndQuitSaveOnlyAfterStartUp) {
    GameFixture f;
    // Built without a frame, so the start-up has not run and the pause and quit below must write
    // nothing.
    f.Build();
    f.scene().RaisePause(true);
    f.scene().RaiseQuit();
    EXPECT_TRUE(f.prefs().Keys().empty()) << "a save before LOAD would overwrite the saved game";

    f.Tick();
    // This setter changes memory only, so the store keeps its old 0 until something saves.
    f.gm().Set_CurBuyObjectIndex(2);
    f.scene().RaisePause(false);
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 0) << "resuming does not save";
    f.scene().RaisePause(true);
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 2);

    f.gm().Set_CurBuyObjectIndex(3);
    // Switched on just before the quit, with no frame between: the save must read the live object.
    f.Obj("Cashier2")->SetActive(true);
    f.Quit();
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 3);
    EXPECT_EQ(f.prefs().GetInt("Cashier2"), 1) << "saved before anything is torn down";
}

TEST(GameManagerSave, TeardownDoesNotSave) {
    GameFixture f;
    f.Launch();
    f.gm().Set_CurBuyObjectIndex(4);
    // Neither the index 4 nor any object's inactive state during the teardown may reach the store.
    f.Build();  // the old scene goes without a quit, as in a crash of the app's loop
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 0);
    EXPECT_EQ(f.prefs().GetInt("Cashier0"), 1) << "objects torn down never read as switched off";
}

// ---------------------------------------------------------------- corrupted stores

struct Corruption {
    // Names the case in failure messages.
    const char* what;
    // Runs between quit and relaunch, on the store the last run left behind.
    std::function<void(engine::PrefsStore&)> corrupt;
    // Runs after the relaunch and states the value the restore settles on.
    std::function<void(GameFixture&)> check;
    // False for entries whose value is unusual yet valid: these must load without a warning.
    bool warns = true;
};

std::vector<Corruption> Corruptions() {
    using P = engine::PrefsStore;
    using F = GameFixture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The helpers hold no state and the entries capture them by value, so the returned functions
    // stay valid after this function ends.
    auto maker = [](F& f, int n) { return f.store().Get_HamburgerMaker(n)->Get_Index(); };
    // Joins the numbers of the visible spots into one string, so a single comparison covers all
    // five: "0" means the first alone and an empty string means none.
    auto spotsShown = [](F& f) {
        std::string shown;
        for (int i = 0; i < 5; ++i)
            if (f.Active("Buy" + std::to_string(i))) shown += std::to_string(i);
        return shown;
    };
    return {
        {"face option beyond its part", [](P& p) { p.SetInt("FaceSet0", 99); },
         [](F& f) {
             EXPECT_EQ(f.gm().Get_FaceSet(0), 0);
             // The key next to the bad one is valid, so its saved option 1 survives.
             EXPECT_EQ(f.gm().Get_FaceSet(1), 1);
             EXPECT_TRUE(f.Active("Hair0"));
         }},
        {"negative face option", [](P& p) { p.SetInt("FaceSet2", -4); }, [](F& f) { EXPECT_EQ(f.gm().Get_FaceSet(2), 0); }},
        {"face option of the wrong type", [](P& p) { p.SetFloat("FaceSet1", 1.0f); }, [](F& f) { EXPECT_EQ(f.gm().Get_FaceSet(1), 0); }},
        {"song beyond the list", [](P& p) { p.SetInt("CurJukeBox", 3); }, [](F& f) { EXPECT_EQ(f.gm().Get_CurJukeBox(), 0); }},
        {"negative song", [](P& p) { p.SetInt("CurJukeBox", -1); }, [](F& f) { EXPECT_EQ(f.gm().Get_CurJukeBox(), 0); }},
        {"vehicle beyond the list", [](P& p) { p.SetInt("CurMover", 3); }, [](F& f) { EXPECT_EQ(f.gm().Get_CurMover(), -1); }},
        {"vehicle below -1", [](P& p) { p.SetInt("CurMover", -7); }, [](F& f) { EXPECT_EQ(f.gm().Get_CurMover(), -1); }},
        {"no vehicle is valid", [](P& p) { p.SetInt("CurMover", -1); }, [](F& f) { EXPECT_EQ(f.gm().Get_CurMover(), -1); }, false},
        {"outfit piece beyond its slot", [](P& p) { p.SetInt("Inv_Selected0", 42); },
         [](F& f) { EXPECT_EQ(f.gm().Get_Inv_Selected(Inv_Sort::HAT), 0); }},
        {"empty outfit slot is valid", [](P& p) { p.SetInt("Inv_Selected1", -1); },
         [](F& f) { EXPECT_EQ(f.gm().Get_Inv_Selected(Inv_Sort::CLOTH), -1); }, false},
        {"staff skin beyond its kind", [](P& p) { p.SetInt("PartTimeJob_SkinIndex2", 3); },
         [](F& f) {
             EXPECT_EQ(f.gm().Get_PartTimeJob_SkinIndex(2), 0);
             // The staff must wear the fallback skin as well, not just store its number.
             EXPECT_TRUE(f.Active("Cleaner0.Skin0"));
         }},
        {"maker recipe beyond the recipes", [](P& p) { p.SetInt("HamburgerMaker1I", 3); },
         [maker](F& f) { EXPECT_EQ(maker(f, 1), 0); }},
        {"negative maker recipe", [](P& p) { p.SetInt("HamburgerMaker2I", -1); }, [maker](F& f) { EXPECT_EQ(maker(f, 2), 0); }},
        {"purchase chain at the top of int", [](P& p) { p.SetInt("CurBuyObjectIndex", INT_MAX); },
         [spotsShown](F& f) {
             // The spot on offer is the index plus one, which would overflow at INT_MAX. Held to
             // 4, the index leads to spot 5, which does not exist, so none is shown.
             EXPECT_EQ(spotsShown(f), "");
             EXPECT_EQ(f.gm().Get_CurBuyObjectIndex(), 4) << "the last spot: every spot bought";
         }},
        {"purchase chain at the last spot", [](P& p) { p.SetInt("CurBuyObjectIndex", 4); },
         [spotsShown](F& f) { EXPECT_EQ(spotsShown(f), ""); }, false},
        {"purchase chain before the first spot", [](P& p) { p.SetInt("CurBuyObjectIndex", -1); },
         [spotsShown](F& f) { EXPECT_EQ(spotsShown(f), "0"); }, false},
        {"purchase chain below -1", [](P& p) { p.SetInt("CurBuyObjectIndex", INT_MIN); },
         [spotsShown](F& f) {
             EXPECT_EQ(spotsShown(f), "0");
             // The lowest valid index is -1, nothing bought yet, and the corrected value goes back
             // into the store.
             EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), -1);
         }},
        {"levels above their tables",
         [](P& p) {
             p.SetInt("Upgrade_Levels0", 99);
             p.SetInt("PartTimeJob_Levels1", 1000);
             p.SetInt("Burger_Cur_Level", 9);
             p.SetInt("Burger_Cur_Max_Receipt", 50);
         },
         [](F& f) {
             // Each value drops to the top of its own range: 99 to 5, 1000 to 6, 9 to 5 and 50 to
             // 6.
             EXPECT_EQ(f.gm().Get_Upgrade_Level(0), 5);
             EXPECT_EQ(f.gm().Get_PartTimeJob_Level(1), 6);
             EXPECT_EQ(f.gm().Get_Burger_Cur_Level(), 5);
             EXPECT_EQ(f.gm().Get_Burger_Cur_Max_Receipt(), 6);
         }},
        {"levels below 1",
         [](P& p) {
             p.SetInt("Upgrade_Levels0", 0);
             p.SetInt("PartTimeJob_Levels1", -3);
             p.SetInt("Burger_Cur_Level", 0);
         },
         [](F& f) {
             EXPECT_EQ(f.gm().Get_Upgrade_Level(0), 1);
             EXPECT_EQ(f.gm().Get_PartTimeJob_Level(1), 1);
             // Unlike the two levels above, which rise to 1, this one falls back to 5, the level a
             // new game has.
             EXPECT_EQ(f.gm().Get_Burger_Cur_Level(), 5);
         }},
        {"lower levels are kept", [](P& p) { p.SetInt("Burger_Cur_Level", 1); },
         [](F& f) {
             // Level 1 is below the new game's 5 but valid, so it is kept: the limit is 1.8 and
             // the next one 3.8.
             EXPECT_EQ(f.gm().Get_Burger_Cur_Max_KG(), 1.8f);
             EXPECT_EQ(f.gm().Get_Burger_Next_Max_KG(), 1.8f + 2.0f);
         },
         false},
        {"huge recipe count", [](P& p) { p.SetInt("Burger_Informations", INT_MAX); },
         [maker](F& f) {
             // The store holds keys for three recipes, so loading ends there whatever the count
             // claims. Maker 1 keeps recipe 2.
             EXPECT_EQ(f.gm().Get_Burger_Information_Count(), 3);
             EXPECT_EQ(maker(f, 1), 2);
         }},
        {"negative recipe count", [](P& p) { p.SetInt("Burger_Informations", -4); },
         [maker](F& f) {
             // With no recipe read, the default one remains, and maker 1's saved index 2 is now
             // out of range and becomes 0.
             ASSERT_EQ(f.gm().Get_Burger_Information_Count(), 1);
             EXPECT_EQ(f.gm().Get_Burger_Information(0)->Name(), "Default Burger");
             EXPECT_EQ(maker(f, 1), 0);
         }},
        {"missing middle recipe", [](P& p) { p.DeleteKey("Burger_Informations1"); },
         [maker](F& f) {
             ASSERT_EQ(f.gm().Get_Burger_Information_Count(), 3) << "kept in its place: later indexes would shift";
             EXPECT_TRUE(f.gm().Get_Burger_Information(1)->Destroyed());
             EXPECT_EQ(f.gm().Get_Burger_Information(2)->Name(), "세 번째 \"버거\" :N");
             // Recipe 2 has kept its index, so the maker's saved choice still means the same
             // burger.
             EXPECT_EQ(maker(f, 1), 2);
         }},
        {"ingredient beyond the catalogue", [](P& p) { p.SetInt("Burger_Informations2:1", 77); },
         [](F& f) {
             const Burger_Information* r = f.gm().Get_Burger_Information(2);
             // The saved list was 3, 0, 4. The bad middle entry is dropped and the rest close up,
             // leaving 3 and 4.
             ASSERT_EQ(r->Get_ReceiptElement_Count(), 2);
             EXPECT_EQ(r->Get_ReceiptElement(0), 3);
             EXPECT_EQ(r->Get_ReceiptElement(1), 4);
         }},
        {"huge ingredient count", [](P& p) { p.SetInt("Burger_Informations2", 1000000000); },
         [](F& f) { EXPECT_EQ(f.gm().Get_Burger_Information(2)->Get_ReceiptElement_Count(), 3); }},
        {"negative ingredient count", [](P& p) { p.SetInt("Burger_Informations2", -2); },
         [](F& f) { EXPECT_EQ(f.gm().Get_Burger_Information(2)->Get_ReceiptElement_Count(), 0); }},
        {"height not a number", [nan](P& p) { p.SetFloat("Burger_Informations2H", nan); },
         [](F& f) {
             GameManager& gm = f.gm();
             // Summed in the same order as the recipe maker does it, 0.1 first and then each model
             // height. Float addition depends on order, and the comparison is exact.
             float expected = 0.1f;
             for (int k : {3, 0, 4}) expected += gm.Get_Receipt(k)->GetModelHeightY();
             EXPECT_EQ(gm.Get_Burger_Information(2)->Get_Height(), expected) << "as the recipe maker measures it";
         }},
        {"infinite height", [inf](P& p) { p.SetFloat("Burger_Informations1H", inf); },
         [](F& f) { EXPECT_TRUE(std::isfinite(f.gm().Get_Burger_Information(1)->Get_Height())); }},
        {"height of the wrong type", [](P& p) { p.SetString("Burger_Informations0H", "tall"); },
         [](F& f) {
             GameManager& gm = f.gm();
             const float h0 = gm.Get_Receipt(0)->GetModelHeightY(), h1 = gm.Get_Receipt(1)->GetModelHeightY();
             // With heights 0.2 and 0.3 this is about 0.9. The spacing is added twice, where the
             // recipe maker's formula above adds it once.
             EXPECT_EQ(gm.Get_Burger_Information(0)->Get_Height(), h0 + 0.1f + h1 + h0 + 0.1f) << "as the default recipe";
         }},
        {"every recipe deleted",
         [](P& p) {
             // Recipe 1 is already deleted in the saved game, so marking 0 and 2 leaves none to
             // use.
             p.SetInt("Burger_Informations0D", 1);
             p.SetInt("Burger_Informations2D", 1);
         },
         [](F& f) {
             // At least one recipe must stay usable, so the first is brought back while the others
             // remain deleted.
             EXPECT_FALSE(f.gm().Get_Burger_Information(0)->Destroyed());
             EXPECT_TRUE(f.gm().Get_Burger_Information(2)->Destroyed());
         }},
        {"money of the wrong type", [](P& p) { p.SetString("money", "lots"); },
         [](F& f) { EXPECT_EQ(f.gm().Get_CurMoney(), 0); }},
    };
}

TEST(GameManagerSave, CorruptedStoresLoadWithTheValidKeysRestored) {
    for (const Corruption& c : Corruptions()) {
        SCOPED_TRACE(c.what);
        GameFixture f;
        PlaySavedGame(f);
        // The quit has to come before the corruption, since its save would put the good values
        // back.
        f.Quit();
        c.corrupt(f.prefs());
        // Created after the first run, so warnings from playing the game do not count.
        engine::LogCapture log;
        f.Launch();
        ASSERT_TRUE(f.gm().Get_TutorialEnd()) << "still a restored game";
        c.check(f);
        // Checked in both directions: a bad value must warn and a valid one must stay silent.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns);
        if (c.warns) {
            EXPECT_TRUE(log.Contains("[Save]", engine::LogLevel::Warning));
        }
        // Keys unrelated to the corruption still come back.
        EXPECT_EQ(f.gm().Get_CurCash(), 56);
        EXPECT_EQ(f.gm().Get_Upgrade_Level(2), 2);
        EXPECT_TRUE(f.Active("Cashier1"));
        EXPECT_TRUE(f.Active("Cleaner0"));
        // Never raised by PlaySavedGame, so it is still at the starting level 1.
        EXPECT_EQ(f.gm().Get_PartTimeJob_Level(0), 1);
    }
}

TEST(GameManagerSave, StoreThatIsNoSavedGameStartsANewOne) {
    // Both flags must be ints of exactly 1. A 1 stored as text, a 2, a 7 and a missing key all end
    // in a new game.
    struct Case {
        const char* what;
        std::function<void(engine::PrefsStore&)> corrupt;
    } cases[] = {
        {"LOAD of the wrong type", [](engine::PrefsStore& p) { p.SetString("LOAD", "1"); }},
        {"LOAD other than 1", [](engine::PrefsStore& p) { p.SetInt("LOAD", 2); }},
        {"tutorialEnd other than 1", [](engine::PrefsStore& p) { p.SetInt("tutorialEnd", 7); }},
        {"tutorialEnd missing", [](engine::PrefsStore& p) { p.DeleteKey("tutorialEnd"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f;
        PlaySavedGame(f);
        f.Quit();
        c.corrupt(f.prefs());
        f.Launch();
        EXPECT_FALSE(f.gm().Get_TutorialEnd());
        EXPECT_EQ(f.gm().Get_CurMoney(), 0);
        EXPECT_TRUE(f.Active("FaceEditor"));
        // The new game writes its own LOAD flag and money over the refused save, so the next
        // launch finds a consistent store.
        EXPECT_EQ(f.prefs().GetInt("LOAD"), 1);
        EXPECT_EQ(f.prefs().GetInt("money"), 0);
    }
}

}  // namespace
