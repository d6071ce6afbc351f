/*
 * Runs the game's manager inside a scene built by GameFixture and checks both what it answers and
 * what it leaves in the preference store. A test usually launches the game, calls setters or ticks
 * frames, then compares the getters, the active scene objects, the recorded sounds and the stored
 * keys. Many tests quit and launch again on the same fixture, so the store is the link between the
 * two runs. Scene values that a test needs to differ are edited before Launch, because the manager
 * works from them afterwards. The last test goes round GameFixture: it patches the shipped scene's
 * JSON in memory and loads that instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetDb.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/Inv_Sort.h"
#include "game/state/Mover.h"
#include "game/state/GameManager.h"
#include "game/state/PTJ_Skin_Info.h"
#include "game/state/StoreManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ShippedRestaurant.h"

using fixture::GameFixture;

namespace {

// Whether a save ran since the marker was set: CurBuyObjectIndex reaches the store only
// with a save of the whole key set.
struct SaveProbe {
    // Held by reference, so the fixture must be declared before the probe and outlive it.
    GameFixture& f;
    // Incremented before use, so the first Arm writes 1001. The values stay far from the small
    // indexes that tests set by hand, such as 3 and 4.
    int marker = 1000;
    // Changes the value in memory only; the setter itself does not save. Each call uses a fresh
    // number, so a save that ran before this Arm cannot make Saved() true, and a test must arm
    // again before each step it wants to judge.
    void Arm() { f.gm().Set_CurBuyObjectIndex(++marker); }
    bool Saved() const { return f.prefs().GetInt("CurBuyObjectIndex") == marker; }
};

// ---------------------------------------------------------------- start-up

TEST(GameManagerStartup, FirstLaunchIsANewGameThatWritesTheWholeKeySet) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();

    EXPECT_TRUE(f.Active("FaceEditor")) << "the face editor opens in first-time mode";
    EXPECT_FALSE(f.Active("ButtonSet")) << "the HUD button bar waits for the tutorial's end";
    EXPECT_FALSE(f.Active("CustomerManager"));
    ASSERT_EQ(gm.Get_Burger_Information_Count(), 1);
    const Burger_Information* recipe = gm.Get_Burger_Information(0);
    EXPECT_EQ(recipe->Name(), "Default Burger");
    ASSERT_EQ(recipe->Get_ReceiptElement_Count(), 3);
    EXPECT_EQ(recipe->Get_ReceiptElement(0), 0);
    EXPECT_EQ(recipe->Get_ReceiptElement(1), 1);
    EXPECT_EQ(recipe->Get_ReceiptElement(2), 0);
    // Index 0 is the default recipe checked above, so in a new game each maker already has
    // something to cook.
    for (int n = 0; n < f.store().Get_HamburgerMaker_Count(); ++n) EXPECT_EQ(f.store().Get_HamburgerMaker(n)->Get_Index(), 0);

    EXPECT_EQ(f.prefs().GetInt("LOAD"), 1);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(f.prefs().GetInt("tutorialEnd", -1), 0);
    EXPECT_EQ(f.prefs().GetInt("Burger_Informations"), 1);
    // A recipe's keys are the list's name, then its index, then a letter for the field: 0 and N
    // give the name of recipe 0.
    EXPECT_EQ(f.prefs().GetString("Burger_Informations0N"), "Default Burger");
}

TEST(GameManagerStartup, NewGameIsNamedByTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* name;
    } cases[] = {{"ko_KR.UTF-8", "기본 버거"}, {"en_US.UTF-8", "Default Burger"}, {"", "Default Burger"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A fresh fixture for each case, since the name is chosen when the new game is made and a
        // stored game would bring its own name along.
        GameFixture f({.language = c.language});
        f.Launch();
        EXPECT_EQ(f.gm().Get_Burger_Information(0)->Name(), c.name);
        EXPECT_EQ(f.prefs().GetString("Burger_Informations0N"), c.name);
    }
}

TEST(GameManagerStartup, QuittingDuringTheTutorialStartsANewGameNextTime) {
    GameFixture f;
    f.Launch();
    f.gm().Add_Money(700);
    f.gm().Set_FaceSet(0, 2);
    // Step 2 leaves the tutorial unfinished; only step 4 ends it. That is what makes the next
    // launch ignore the stored game.
    f.gm().Set_TutorialInt(2);
    // Proves that the 700 reached the store, so the zeros after the second launch come from a
    // restart and not from a save that never happened.
    EXPECT_EQ(f.prefs().GetInt("money"), 700);
    f.Quit();

    // The same fixture launches again, so the store still holds the money, face and tutorial state
    // of the first run.
    f.Launch();
    EXPECT_EQ(f.gm().Get_CurMoney(), 0);
    EXPECT_EQ(f.gm().Get_FaceSet(0), 0);
    EXPECT_FALSE(f.gm().Get_TutorialEnd());
    EXPECT_TRUE(f.Active("FaceEditor"));
    EXPECT_FALSE(f.Active("CustomerManager"));
    // The new game's first save overwrote the stored game.
    EXPECT_EQ(f.prefs().GetInt("money"), 0);
    EXPECT_EQ(f.prefs().GetInt("FaceSet0"), 0);
    EXPECT_EQ(f.prefs().GetInt("Burger_Informations"), 1);
}

TEST(GameManagerStartup, LaunchAfterTheTutorialRestoresAndStartsTheCustomers) {
    GameFixture f;
    f.Launch();
    // Step 4 ends the tutorial and saves that fact, which the second launch needs in order to
    // restore instead of starting anew.
    f.gm().Set_TutorialInt(4);
    f.Quit();

    // Build sets up the scene without running a frame, so the state before the manager's start-up
    // can be seen. Launch would already have gone past it.
    f.Build();
    EXPECT_FALSE(f.Active("CustomerManager")) << "the scene holds the customer manager off";
    f.Tick();
    EXPECT_TRUE(f.gm().Get_TutorialEnd());
    // The step reads 0 although 4 was set before quitting: only the tutorial's end is stored, not
    // the step.
    EXPECT_EQ(f.gm().Get_TutorialInt(), 0);
    EXPECT_TRUE(f.Active("CustomerManager"));
    EXPECT_FALSE(f.Active("GiveMoney"));
    EXPECT_FALSE(f.Active("FaceEditor"));
    EXPECT_TRUE(f.Active("ButtonSet"));
}

// ---------------------------------------------------------------- tutorial

TEST(GameManagerTutorial, EachStepShowsItsArrowAndSaves) {
    GameFixture f;
    f.Launch();
    SaveProbe save{f};
    // The rows run in order on one game, so each also checks that the step before it was undone:
    // at value 2 arrow 1 shows and arrow 0 must have gone out again.
    struct Step {
        int value;
        int arrow;  // -1: none shown
        bool customers, buttonBar, ended;
    } steps[] = {
        {1, 0, true, false, false},
        {2, 1, true, false, false},
        {3, 2, true, false, false},
        {4, -1, true, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        save.Arm();
        f.gm().Set_TutorialInt(s.value);
        EXPECT_EQ(f.gm().Get_TutorialInt(), s.value);
        // Looks at all three arrows, not just the expected one. With s.arrow at -1 no index
        // matches, so each of them must be hidden.
        for (int a = 0; a < 3; ++a) EXPECT_EQ(f.Active("Arrow" + std::to_string(a)), a == s.arrow) << "arrow " << a;
        EXPECT_EQ(f.Active("CustomerManager"), s.customers);
        EXPECT_EQ(f.Active("ButtonSet"), s.buttonBar);
        EXPECT_EQ(f.gm().Get_TutorialEnd(), s.ended);
        EXPECT_TRUE(save.Saved());
        EXPECT_EQ(f.prefs().GetInt("tutorialEnd"), s.ended ? 1 : 0);
    }
    EXPECT_FALSE(f.prefs().HasKey("tutorialInt")) << "the step is never saved";
}

// ---------------------------------------------------------------- periodic save

TEST(GameManagerPeriodicSave, ComesOnlyOnceMoreThanPointThreeSecondsHavePassed) {
    GameFixture f;
    f.Launch(0.1f);  // the start-up frame accumulates the first 0.1 s
    f.gm().Set_CurBuyObjectIndex(3);
    // 0.1f three times adds up to exactly 0.3f, which is not more than 0.3f.
    for (int frame = 1; frame <= 3; ++frame) {
        f.Tick(0.1f);
        // Still the value from before the setter call: the 3 lives in memory only until the
        // periodic save comes.
        EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 0) << "frame " << frame;
    }
    f.Tick(0.1f);
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 3) << "the fourth frame after start-up saves";

    // The timer restarts from 0 after each periodic save.
    f.gm().Set_CurBuyObjectIndex(4);
    // Three frames without a save and then a fourth that saves, the same spacing as after
    // start-up. Time carried over from the previous save would bring this one too early.
    f.Tick(0.1f, 3);
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 3);
    f.Tick(0.1f);
    EXPECT_EQ(f.prefs().GetInt("CurBuyObjectIndex"), 4);
}

// ---------------------------------------------------------------- currencies

TEST(GameManagerCurrency, EveryChangeSavesAndBalancesMayGoNegative) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    SaveProbe save{f};

    save.Arm();
    gm.Add_Money(0);
    EXPECT_TRUE(save.Saved()) << "adding nothing still saves";

    // 0 + 120 - 200 = -80: spending is not checked against the balance, so a caller that wants to
    // refuse a purchase has to compare first.
    gm.Add_Money(120);
    gm.Minus_Money(200);
    EXPECT_EQ(gm.Get_CurMoney(), -80);
    EXPECT_EQ(f.prefs().GetInt("money"), -80);

    save.Arm();
    gm.Add_Cash(5);
    EXPECT_TRUE(save.Saved());
    // Armed again, because the save made by Add_Cash would otherwise satisfy the check meant for
    // Minus_Cash.
    save.Arm();
    gm.Minus_Cash(7);
    EXPECT_TRUE(save.Saved());
    EXPECT_EQ(gm.Get_CurCash(), -2);
    EXPECT_EQ(f.prefs().GetInt("cash"), -2);
}

TEST(GameManagerCurrency, SpendingAndEarningCoinsSoundButEarningGemsDoesNot) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    struct Case {
        const char* what;
        // A pointer to member lets one loop call the four operations, which share the signature
        // void(int).
        void (GameManager::*op)(int);
        const char* clip;  // null: silent
    } cases[] = {
        {"Add_Money", &GameManager::Add_Money, "EarnMoney"},
        {"Minus_Money", &GameManager::Minus_Money, "UseMoney"},
        {"Add_Cash", &GameManager::Add_Cash, nullptr},
        {"Minus_Cash", &GameManager::Minus_Cash, "BuyByCash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the calls recorded so far, among them the song played at start-up, so that the
        // count below belongs to this operation alone.
        f.audio->Clear();
        (gm.*c.op)(0);
        // Counts the audio calls of any kind, so a silent operation must make none and the others
        // exactly one. The amount is 0, which shows that the sound does not depend on the balance
        // changing.
        EXPECT_EQ(f.audio->Calls().size(), c.clip ? 1u : 0u);
        if (c.clip) {
            EXPECT_EQ(f.Played(c.clip), 1);
        }
    }
}

TEST(GameManagerCurrency, OverflowSaturatesBothWays) {
    struct Case {
        const char* what;
        int start;
        // The amount may itself be negative. Subtracting INT_MIN is the awkward case: 0 - INT_MIN
        // is 2147483648, one more than an int holds, so the subtraction cannot be done by negating
        // the amount and adding it.
        int amount;
        bool add;
        int expected;
    } cases[] = {
        {"add past the top", INT_MAX - 5, 10, true, INT_MAX},
        {"add a negative past the bottom", INT_MIN + 5, -10, true, INT_MIN},
        {"subtract past the bottom", INT_MIN + 5, 10, false, INT_MIN},
        {"subtract the most negative", 0, INT_MIN, false, INT_MAX},
        {"ordinary", 100, 30, false, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs balances that begin at 0, so that adding the start value lands exactly
        // on it, even close to INT_MAX or INT_MIN.
        GameFixture f;
        f.Launch();
        GameManager& gm = f.gm();
        // Reach the start value from 0 in steps that cannot overflow.
        gm.Add_Money(c.start);
        gm.Add_Cash(c.start);
        if (c.add) {
            gm.Add_Money(c.amount);
            gm.Add_Cash(c.amount);
        } else {
            gm.Minus_Money(c.amount);
            gm.Minus_Cash(c.amount);
        }
        EXPECT_EQ(gm.Get_CurMoney(), c.expected);
        EXPECT_EQ(gm.Get_CurCash(), c.expected);
        // The saturated value is what gets stored, so a later launch reads back the same clamped
        // balance.
        EXPECT_EQ(f.prefs().GetInt("money"), c.expected);
    }
}

// ---------------------------------------------------------------- levels

// Expected values are the single-precision results of the formulas; hex floats where a
// double constant would round differently.
TEST(GameManagerLevels, FormulasAreSinglePrecisionAtEveryLevel) {
    // The rows are straight lines in the level: move 4.5 + 0.675 per step, deal 1 + 0.15, carrier
    // 1 + 0.2, cashier 3 - 0.2, cleaner 1 - 0.08. No result is clamped: the cashier reaches 3 - 15
    // * 0.2 = 0 at level 16, and the cleaner gives 1 - 13 * 0.08 = -0.04 at level 14.
    struct Case {
        const char* formula;
        int level;
        float expected;
    } cases[] = {
        {"move", 1, 4.5f},
        {"move", 6, 7.875f},
        {"move", 10, 0x1.526668p+3f},
        {"deal", 1, 1.0f},
        {"deal", 6, 1.75f},
        {"deal", 7, 0x1.e66668p+0f},
        {"carrier", 1, 1.0f},
        {"carrier", 6, 2.0f},
        {"carrier", 10, 0x1.666668p+1f},
        {"cashier", 1, 3.0f},
        {"cashier", 4, 0x1.333334p+1f},
        {"cashier", 10, 0x1.333332p+0f},
        {"cashier", 16, 0.0f},
        {"cleaner", 3, 0x1.ae147cp-1f},
        {"cleaner", 6, 0x1.333334p-1f},
        {"cleaner", 14, -0x1.47aep-5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at level " + std::to_string(c.level));
        GameFixture f;
        f.Launch();
        GameManager& gm = f.gm();
        const std::string formula = c.formula;
        // A new game has every level at 1, so level 6 takes five additions and level 1 takes none.
        for (int l = 1; l < c.level; ++l) {
            // The index picks the kind: upgrade 0 is moving and 2 is dealing; staff 0 is the
            // carrier, 1 the cashier and 2 the cleaner. Upgrade 1, the carrying capacity, is
            // covered by the next test.
            if (formula == "move") gm.Add_Upgrade_Level(0);
            else if (formula == "deal") gm.Add_Upgrade_Level(2);
            else if (formula == "carrier") gm.Add_PartTimeJob_Level(0);
            else if (formula == "cashier") gm.Add_PartTimeJob_Level(1);
            else gm.Add_PartTimeJob_Level(2);
        }
        float value = 0.0f;
        if (formula == "move") value = gm.Get_PlayerMoveSpeed();
        else if (formula == "deal") value = gm.Get_PlayerDealSpeed();
        else if (formula == "carrier") value = gm.Get_PartTimeJob_BurgerHand_Speed();
        else if (formula == "cashier") value = gm.Get_PartTimeJob_Cashier_ProcessTime();
        else value = gm.Get_PartTimeJob_Cleaner_ProcessTime();
        // Compared exactly, not with EXPECT_FLOAT_EQ, whose tolerance would hide a formula
        // evaluated in double and rounded at the end.
        EXPECT_EQ(value, c.expected);
    }
}

TEST(GameManagerLevels, CarryingCapacityAndLevelsSave) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    EXPECT_EQ(gm.Get_PlayerMaxHand(), 5);
    gm.Add_Upgrade_Level(1);
    gm.Add_Upgrade_Level(1);
    EXPECT_EQ(gm.Get_Upgrade_Level(1), 3);
    // Each level above the first adds two: 5 + 2 * (3 - 1) = 9.
    EXPECT_EQ(gm.Get_PlayerMaxHand(), 9);
    EXPECT_EQ(f.prefs().GetInt("Upgrade_Levels1"), 3);
    gm.Add_PartTimeJob_Level(2);
    EXPECT_EQ(f.prefs().GetInt("PartTimeJob_Levels2"), 2);
}

TEST(GameManagerLevels, PricesAreLookedUpAtTheTableEdges) {
    GameFixture f;  // upgrade costs 100 200 0 400 500 / 1..5; staff costs 0 300 600 0 1200 2400 / 0 3 .. 15
    f.Launch();
    GameManager& gm = f.gm();
    EXPECT_EQ(gm.Get_Upgrade_Cash_Cost_Count(), 5) << "the top upgrade level";
    // Upgrades need five levels for five entries, as entry 0 is the price shown at level 1; the
    // staff table's entry 0 is passed over because staff also start at level 1 but price from
    // entry 1.
    EXPECT_EQ(gm.Get_PartTimeJob_Gold_Cost_Count(), 6) << "the top staff level";
    // An upgrade at level L prices from entry L - 1; a staff kind at level P from entry P.
    EXPECT_EQ(gm.Get_Upgrade_Gold_Cost(gm.Get_Upgrade_Level(0) - 1), 100);
    EXPECT_EQ(gm.Get_Upgrade_Cash_Cost(gm.Get_Upgrade_Level(0) - 1), 1);
    EXPECT_EQ(gm.Get_PartTimeJob_Gold_Cost(gm.Get_PartTimeJob_Level(0)), 300);
    EXPECT_EQ(gm.Get_PartTimeJob_Cash_Cost(gm.Get_PartTimeJob_Level(0)), 3);
    EXPECT_EQ(gm.Get_Upgrade_Gold_Cost(2), 0) << "0 is offered for an ad";
    // The last step of each table, and lookups past the ends answer 0 instead of crashing.
    EXPECT_EQ(gm.Get_Upgrade_Gold_Cost(4), 500);
    EXPECT_EQ(gm.Get_PartTimeJob_Gold_Cost(5), 2400);
    EXPECT_EQ(gm.Get_Upgrade_Gold_Cost(5), 0);
    EXPECT_EQ(gm.Get_PartTimeJob_Cash_Cost(6), 0);
    // There are three upgrade kinds, 0 to 2, so index 3 names none and gives 0, a value no real
    // level has.
    EXPECT_EQ(gm.Get_Upgrade_Level(3), 0);
    EXPECT_EQ(gm.Get_Shop_Gold_Buy_Reward(1), 5000);
    EXPECT_EQ(gm.Get_Shop_Gold_Buy_Cost(2), 0);
}

TEST(GameManagerLevels, SkinSelectionSaves) {
    GameFixture f;
    f.Launch();
    f.gm().Set_PartTimeJob_SkinIndex(1, 2);
    EXPECT_EQ(f.gm().Get_PartTimeJob_SkinIndex(1), 2);
    EXPECT_EQ(f.prefs().GetInt("PartTimeJob_SkinIndex1"), 2);
    // Asserted first, since the next line dereferences it. Kind 3 below shows that null is a real
    // answer for an index outside the staff kinds.
    ASSERT_NE(f.gm().Get_PartTimeJob_Skins(1), nullptr);
    EXPECT_EQ(f.gm().Get_PartTimeJob_Skins(1)->Get_PTJ_Skin_Infos_Count(), 3);
    EXPECT_EQ(f.gm().Get_PartTimeJob_Skins(3), nullptr);
}

// ---------------------------------------------------------------- vehicle

TEST(GameManagerVehicle, OnlyOwnedVehiclesAreWornOutsideATrial) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    SaveProbe save{f};

    save.Arm();
    // -1 stands for no vehicle. The second argument asks for a save, but a refusal returns without
    // one.
    gm.Set_CurMover(2, true);
    EXPECT_EQ(gm.Get_CurMover(), -1) << "unowned and no trial: refused";
    EXPECT_FALSE(save.Saved()) << "a refusal does not save";

    // With an argument IsGetted sets the ownership flag; without one it reads it.
    gm.Get_Mover(1)->IsGetted(true);
    gm.Set_CurMover(1, true);
    EXPECT_EQ(gm.Get_CurMover(), 1);
    EXPECT_TRUE(save.Saved());

    save.Arm();
    // Taking the vehicle off needs no ownership, and false as the second argument leaves the store
    // untouched until a later save.
    gm.Set_CurMover(-1, false);
    EXPECT_EQ(gm.Get_CurMover(), -1);
    EXPECT_FALSE(save.Saved());

    gm.Set_CurMover(7, true);
    EXPECT_EQ(gm.Get_CurMover(), -1) << "an index naming no vehicle is refused";
}

TEST(GameManagerVehicle, TrialEndsWhenItsTimeIsReached) {
    GameFixture f;
    // A quarter second is exact in binary, so the frame times add up without rounding and the
    // trial's last frame can be named precisely.
    f.Launch(0.25f);
    GameManager& gm = f.gm();
    gm.Time_Mover(240.0f, 2);
    EXPECT_EQ(gm.Get_CurMover(), 2) << "any vehicle during a trial";
    EXPECT_EQ(f.prefs().GetInt("CurMover"), 2);

    // 959 * 0.25 = 239.75 s, one frame short of the 240 s trial.
    f.Tick(0.25f, 959);
    EXPECT_EQ(gm.Get_CurMover(), 2);
    f.Tick(0.25f);  // 240 s reached: greater or equal ends it
    EXPECT_EQ(gm.Get_CurMover(), -1);
    EXPECT_EQ(f.prefs().GetInt("CurMover"), -1);
    // Vehicle 2 was never marked as owned. Wearing it depended on the trial alone, so the same
    // request that a running trial would allow is now refused.
    gm.Set_CurMover(2, true);
    EXPECT_EQ(gm.Get_CurMover(), -1) << "no trial runs any more";
}

TEST(GameManagerVehicle, AnotherVehicleEquippedDuringTheTrialStays) {
    GameFixture f;
    f.Launch(0.25f);
    GameManager& gm = f.gm();
    // Vehicle 0 is owned, so wearing it does not depend on the trial that is about to start for
    // vehicle 2.
    gm.Get_Mover(0)->IsGetted(true);
    gm.Time_Mover(1.0f, 2);
    gm.Set_CurMover(0, true);
    // 8 * 0.25 = 2 s, well past the 1 s trial. Its end takes off only the vehicle being tried, so
    // the owned one chosen meanwhile must survive.
    f.Tick(0.25f, 8);
    EXPECT_EQ(gm.Get_CurMover(), 0);
}

TEST(GameManagerVehicle, RestartDuringATrialWalks) {
    GameFixture f;
    f.Launch();
    // Without a finished tutorial the second launch would be a new game, and the -1 below would
    // prove nothing about the trial.
    f.gm().Set_TutorialInt(4);
    f.gm().Time_Mover(240.0f, 1);
    // Ten frames are about 0.16 s of a 240 s trial, so it is still running when the game quits
    // with vehicle 1 in the store.
    f.Tick(1.0f / 64, 10);
    EXPECT_EQ(f.prefs().GetInt("CurMover"), 1);
    f.Quit();

    f.Launch();
    // The trial's remaining time does not carry over, and the stored vehicle is not owned, so the
    // restored game drops it.
    EXPECT_EQ(f.gm().Get_CurMover(), -1);
    EXPECT_EQ(f.prefs().GetInt("CurMover"), -1) << "stored as -1 by the first save";
}

// ---------------------------------------------------------------- selections

TEST(GameManagerSelections, JukeBoxOutfitAndFace) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    SaveProbe save{f};

    EXPECT_EQ(f.Played("Song0"), 1) << "the start-up plays the selected song";
    save.Arm();
    gm.Set_CurJukeBox(2, false);
    EXPECT_EQ(gm.Get_CurJukeBox(), 2) << "no ownership test";
    EXPECT_FALSE(save.Saved());
    EXPECT_EQ(f.Played("Song2"), 1);
    gm.Set_CurJukeBox(2, false);
    // Played counts since the launch, so 2 means that choosing the current song made a second play
    // call.
    EXPECT_EQ(f.Played("Song2"), 2) << "starts over when it already plays";
    gm.Set_CurJukeBox(1, true);
    EXPECT_TRUE(save.Saved());
    EXPECT_EQ(f.prefs().GetInt("CurJukeBox"), 1);

    save.Arm();
    gm.Set_Inv_Selected(Inv_Sort::PANT, 2, false);
    EXPECT_EQ(gm.Get_Inv_Selected(Inv_Sort::PANT), 2);
    EXPECT_FALSE(save.Saved());
    gm.Set_Inv_Selected(Inv_Sort::SHOE, 1, true);
    EXPECT_TRUE(save.Saved());
    // The number in the key is the enum's value: SHOE is 3, the last sort. This is why 4 serves as
    // the invalid sort below.
    EXPECT_EQ(f.prefs().GetInt("Inv_Selected3"), 1);

    EXPECT_EQ(gm.Get_Inv_Count(Inv_Sort::HAT), 3);
    // A bad sort gives -1, which a caller can tell from a sort with no pieces; the element getter
    // answers null for a bad sort and for a bad index alike.
    EXPECT_EQ(gm.Get_Inv_Count(static_cast<Inv_Sort>(4)), -1);
    EXPECT_EQ(gm.Get_Inv_Element(static_cast<Inv_Sort>(4), 0), nullptr);
    EXPECT_NE(gm.Get_Inv_Element(Inv_Sort::CLOTH, 2), nullptr);
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::CLOTH, 3), nullptr);

    save.Arm();
    gm.Set_FaceSet(2, 3);
    EXPECT_TRUE(save.Saved());
    EXPECT_EQ(gm.Get_FaceSet(2), 3);
    EXPECT_EQ(f.prefs().GetInt("FaceSet2"), 3);
}

TEST(GameManagerSelections, EditorCommandAssignsOutfitIcons) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    // Two sprites for three pieces per sort, so that hats come out even and trousers come up one
    // short.
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 2; ++i) sprites.push_back(f.scene().Assets().Create<engine::Sprite>("icon" + std::to_string(i)));

    // Hats are shifted by one: piece 0 is skipped, so sprite 0 goes to hat 1 and sprite 1 to hat
    // 2.
    gm.Set_Inv_Icon(Inv_Sort::HAT, sprites);
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::HAT, 0)->Get_Icon(), nullptr) << "the bare head keeps its icon";
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::HAT, 1)->Get_Icon(), sprites[0]);
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::HAT, 2)->Get_Icon(), sprites[1]);

    // Starts after the hats were done, so what it captures comes from the trousers, where sprite i
    // goes to piece i and piece 2 is left over.
    engine::LogCapture log;
    gm.Set_Inv_Icon(Inv_Sort::PANT, sprites);
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::PANT, 0)->Get_Icon(), sprites[0]);
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::PANT, 1)->Get_Icon(), sprites[1]);
    EXPECT_EQ(gm.Get_Inv_Element(Inv_Sort::PANT, 2)->Get_Icon(), nullptr);
    EXPECT_TRUE(log.Contains("2")) << "the piece without a sprite is logged";
}

// ---------------------------------------------------------------- recipes and weights

TEST(GameManagerRecipes, DeletedRecipesKeepTheirIndex) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    SaveProbe save{f};

    save.Arm();
    // The default recipe holds index 0, so this one becomes 1 and the next one 2.
    gm.Add_Burger("Quiet", {2}, 0.35f, false);
    EXPECT_FALSE(save.Saved()) << "no save without the flag";
    gm.Add_Burger("Loud", {3, 3}, 0.4f, true);
    EXPECT_TRUE(save.Saved());

    save.Arm();
    // Deleting marks the record and leaves it in the list. Makers refer to recipes by index, so
    // removing it would turn "Loud" from 2 into 1 under a maker that uses it.
    gm.Destroy_Burger(1);
    EXPECT_TRUE(save.Saved());
    EXPECT_EQ(gm.Get_Burger_Information_Count(), 3);
    EXPECT_TRUE(gm.Get_Burger_Information(1)->Destroyed());
    EXPECT_EQ(gm.Get_Burger_Information(1)->Name(), "Quiet");
    EXPECT_EQ(gm.Get_Burger_Information(2)->Name(), "Loud");
    EXPECT_EQ(f.prefs().GetInt("Burger_Informations1D"), 1);

    // The caller's list is copied, not kept.
    std::vector<int> list = {0, 4};
    gm.Add_Burger("Copy", list, 0.2f, false);
    // Grows the caller's list after the call; the recipe must still have the two ingredients it
    // was given.
    list.push_back(1);
    EXPECT_EQ(gm.Get_Burger_Information(3)->Get_ReceiptElement_Count(), 2);
}

TEST(GameManagerRecipes, WeightCountsRepeatedIngredientsEachTime) {
    GameFixture f;
    // The default recipe is ingredients 0, 1, 0, so its weight is 0.5 + 0.8 + 0.5 = 1.8. Counting
    // distinct ingredients would give 1.3.
    f.Edit("/Game", "GameManager", "/Receipts/0/kg", 0.5f);
    f.Edit("/Game", "GameManager", "/Receipts/1/kg", 0.8f);
    f.Launch();
    EXPECT_FLOAT_EQ(f.gm().Get_Burger_Information(0)->Get_KG(), 1.8f);
}

TEST(GameManagerRecipes, WeightEqualToTheLimitIsAllowed) {
    GameFixture f;
    f.Edit("/Game", "GameManager", "/Receipts/0/kg", 0.1f);
    f.Edit("/Game", "GameManager", "/Receipts/1/kg", 2.5f);
    f.Launch();
    GameManager& gm = f.gm();
    // Written as a float sum rather than 9.8f, so that the expected value is rounded the same way
    // as the limit.
    EXPECT_EQ(gm.Get_Burger_Cur_Max_KG(), 1.8f + 8.0f);
    EXPECT_EQ(gm.Get_Burger_Next_Max_KG(), 1.8f + 10.0f);

    // 98 ingredients of 0.1 kg sum to a hair over 9.8 in float.
    gm.Add_Burger("Tower", std::vector<int>(98, 0), 1.0f, false);
    const float tower = gm.Get_Burger_Information(1)->Get_KG();
    // Guards the test itself: were the sum not above the limit, the next check would pass even
    // without a tolerance.
    ASSERT_GT(tower, gm.Get_Burger_Cur_Max_KG()) << "the float sum the tolerance is for";
    EXPECT_TRUE(gm.Is_Burger_KG_Within_Max(tower));
    EXPECT_FALSE(gm.Is_Burger_KG_Within_Max(tower + 0.1f));

    // The recipe maker's case: three 2.5 kg ingredients fit, a fourth does not.
    EXPECT_TRUE(gm.Is_Burger_KG_Within_Max(2.5f + 2.5f + 2.5f));
    EXPECT_FALSE(gm.Is_Burger_KG_Within_Max(2.5f + 2.5f + 2.5f + 2.5f));
    // Bounds the tolerance from above: a thousandth of a kilogram too much must already be
    // refused.
    EXPECT_FALSE(gm.Is_Burger_KG_Within_Max(9.8f + 0.001f));
}

TEST(GameManagerRecipes, EditorCommandPricesEveryIngredient) {
    GameFixture f;
    f.Launch();
    f.gm().Set_Receipt_Cost();
    for (int i = 0; i < f.gm().Get_ReceiptCount(); ++i) EXPECT_EQ(f.gm().Get_Receipt(i)->Cost(), 50);
    EXPECT_EQ(f.gm().Get_Receipt(99), nullptr);
}

}  // namespace

// ---------------------------------------------------------------- catalogue ownership

namespace {

// The shipped restaurant with a song and a staff skin given a price kind the game does
// not know (a newer catalogue's, say): both are owned from the first run, and the song's
// row offers to play it, not to buy it.
TEST(GameManagerCatalogue, AnItemOfAnUnknownPriceKindIsOwnedFromTheFirstRun) {
    std::ifstream in(fixture::DefaultScenePath());
    nlohmann::json scene = nlohmann::json::parse(in);
    // Points into the parsed scene, so the edits below change the document that is dumped and
    // loaded later.
    nlohmann::json* gm = nullptr;
    for (auto& object : scene["objects"])
        if (object.value("name", "") == "Managers")
            for (auto& child : object["children"])
                if (child.value("name", "") == "GameManager") gm = &child["components"][0];
    // Stops here if the shipped scene no longer has a GameManager under Managers, since the edits
    // below go through this pointer.
    ASSERT_NE(gm, nullptr);
    (*gm)["JukeBoxes"][1]["pay_Sort"] = 3;
    (*gm)["PartTimeJob_Skins"][0]["PTJ_Skin_Infos"][1]["pay_Sort"] = 7;

    fixture::ShippedRestaurant game;
    // Set before the first frame, where a new game picks its language.
    game.platform.system.SetLanguage("en_US.UTF-8");
    game.scene = std::make_unique<engine::Scene>(&game.platform, 3);
    const std::filesystem::path path = fixture::DefaultScenePath();
    // Loaded from the edited text, so the original path and its folder are passed along with it.
    const engine::SceneLoadResult loaded =
        engine::SceneLoader(*game.scene).LoadString(scene.dump(), path.string(), path.parent_path());
    ASSERT_TRUE(loaded) << loaded.message;
    game.Tick(1);
    GameManager& g = *GameManager::Instance;
    EXPECT_TRUE(g.Get_JukeBox(1)->IsGetted());
    EXPECT_TRUE(g.Get_PartTimeJob_Skins(0)->Get_PTJ_Skin_Infos(1)->Get_Own());
    // The known kinds keep the scene's flags.
    EXPECT_FALSE(g.Get_JukeBox(2)->IsGetted());
    EXPECT_FALSE(g.Get_PartTimeJob_Skins(0)->Get_PTJ_Skin_Infos(2)->Get_Own());
    // Row 1 belongs to song 1, the one whose price kind was changed above. Its Buy button must be
    // off and its Equip button on.
    engine::Transform* row = game.At("UI/JukeBox/Window/Rows/Content").transform().Children().at(1);
    EXPECT_FALSE(row->Find("Buy")->gameObject().ActiveSelf());
    EXPECT_TRUE(row->Find("Equip")->gameObject().ActiveSelf());
}

}  // namespace
