// Saves edited by hand, or damaged, load into a sound game of the shipped restaurant:
// each row edits the store of a finished game and names the state the next launch must
// show, with a "[Save]" warning for what was put right.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Utf8.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/state/GameManager.h"
#include "game/state/Inv_Sort.h"
#include "game/state/StoreManager.h"
#include "tests/support/TestScene.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

using Edit = std::function<void(engine::PrefsStore&)>;

// A finished game with three recipes, the third on maker 1, written to the store.
class SavedRestaurant : public fixture::ShippedRestaurant {
public:
    // Builds the baseline that each row edits: recipes 0 to 2 live, maker 1 on recipe 2 and the
    // tutorial finished. It returns void because ASSERT_TRUE can only be used in such a function.
    void Play() {
        ASSERT_TRUE(Load()) << "the shipped scene loads";
        Tick(2);
        GameManager& gm = *GameManager::Instance;
        // Ends the tutorial, because a save with an unfinished one is replaced by a new game at
        // the next launch and the edits would never be read.
        gm.Set_TutorialInt(4);
        gm.Add_Burger("Cheese Stack", {1, 1}, 0.5f, true);
        gm.Add_Burger("Triple", {0, 0, 0}, 0.9f, true);
        StoreManager::instance->Get_HamburgerMaker(1)->Set_Index(2);
        Tick(30);  // a periodic save takes the maker's recipe
        scene->RaiseQuit();
    }
    // The next launch on the same device, `scene` edited before its first frame.
    void Relaunch(const std::function<void(engine::Scene&)>& edit = {}) {
        ASSERT_TRUE(Load());
        // Runs between loading and the first frame, so changed scene data is in place before the
        // manager starts up and checks the save against it.
        if (edit) edit(*scene);
        Tick(1);
    }
    // Looked up on each call, because Relaunch loads a new scene and a reference kept from Play
    // would belong to the old one.
    GameManager& gm() { return *GameManager::Instance; }
};

// Deleted recipes stay in the list, so the list's count alone does not tell how many can be used.
int LiveRecipes(const GameManager& gm) {
    int live = 0;
    for (int i = 0; i < gm.Get_Burger_Information_Count(); ++i) live += !gm.Get_Burger_Information(i)->Destroyed();
    return live;
}

// Appends `count` live recipes of one patty each after the stored ones.
Edit MoreRecipes(int count) {
    return [count](engine::PrefsStore& p) {
        // Read when the edit is applied, not when it is made, so the new records follow whatever
        // Play stored. With 3 stored and a count of 10 they take indexes 3 to 12.
        const int stored = p.GetInt("Burger_Informations");
        for (int n = stored; n < stored + count; ++n) {
            const std::string key = "Burger_Informations" + std::to_string(n);
            p.SetInt(key, 1);
            p.SetString(key + "N", "Extra " + std::to_string(n));
            p.SetInt(key + "D", 0);
            p.SetFloat(key + "H", 0.3f);
            p.SetInt(key + ":0", 0);
        }
        p.SetInt("Burger_Informations", stored + count);
    };
}

// The height the recipe maker gives a recipe of these ingredients.
float Measured(GameManager& gm, std::initializer_list<int> ingredients) {
    // Starts from a base of 0.1 and adds each ingredient's model height, repeated ones each time.
    // Rows with a damaged height expect this value back, not the 0.5 or 0.9 that Play stored.
    float y = 0.1f;
    for (int k : ingredients) y += gm.Get_Receipt(k)->GetModelHeightY();
    return y;
}

// One damaged save: the edit is applied between the two launches and the check runs after the
// second one's first frame.
struct Row {
    const char* what;
    Edit edit;
    std::function<void(SavedRestaurant&)> check;
    // Scene data of the next launch, where the row needs some.
    std::function<void(engine::Scene&)> scene = {};
};

TEST(HostileStore, EditedSavesLoadToASoundGame) {
    const Row rows[] = {
        {"an outfit piece selected but not owned",
         [](engine::PrefsStore& p) {
             // Selects hat 2 and clears its ownership flag, so the two keys contradict each other;
             // the load has to fall back to piece 0.
             p.SetInt("Inv_Selected0", 2);
             p.SetInt("Inv_Hats2", 0);
         },
         [](SavedRestaurant& r) {
             EXPECT_EQ(r.gm().Get_Inv_Selected(Inv_Sort::HAT), 0) << "the new game's piece";
             EXPECT_FALSE(r.At("UI/Shop").ActiveSelf()) << "the shop does not open at launch";
             EXPECT_EQ(r.platform.prefs.GetInt("Inv_Selected0"), 0);
         }},
        {"more live recipes than recipe slots", MoreRecipes(10),
         [](SavedRestaurant& r) {
             // 3 stored + 10 added = 13 records. The live ones fill the slots in index order, so 0
             // to 5 stay and 6 to 12 are marked deleted, which the store shows for record 12.
             GameManager& gm = r.gm();
             EXPECT_EQ(gm.Get_Burger_Information_Count(), 13) << "every record keeps its index";
             EXPECT_EQ(LiveRecipes(gm), gm.Get_Burger_Cur_Max_Receipt());
             EXPECT_FALSE(gm.Get_Burger_Information(5)->Destroyed());
             EXPECT_TRUE(gm.Get_Burger_Information(6)->Destroyed()) << "the later ones are deleted";
             EXPECT_EQ(r.platform.prefs.GetInt("Burger_Informations12D"), 1);
         }},
        {"thousands of recipe records", MoreRecipes(5000),
         [](SavedRestaurant& r) {
             // The store claims 5003 records; reading stops at 1000, and the slot limit then
             // applies to those.
             EXPECT_EQ(r.gm().Get_Burger_Information_Count(), 1000) << "a bounded read";
             EXPECT_EQ(LiveRecipes(r.gm()), r.gm().Get_Burger_Cur_Max_Receipt());
         }},
        {"a recipe name longer than a player can type",
         [](engine::PrefsStore& p) { p.SetString("Burger_Informations1N", "치즈가아주많이들어간특별한버거"); },
         [](SavedRestaurant& r) {
             // The stored name has 15 characters and comes back with 14, the length of "Default
             // Burger". The limit counts characters, not bytes: each of these takes three bytes in
             // UTF-8, so a cut at 14 bytes would keep only four and split the fifth.
             const std::string& name = r.gm().Get_Burger_Information(1)->Name();
             // The input's limit, or the game's longest own name ("Default Burger") when longer.
             EXPECT_EQ(name, "치즈가아주많이들어간특별한버");
             EXPECT_EQ(r.platform.prefs.GetString("Burger_Informations1N"), name);
             EXPECT_EQ(r.gm().Get_Burger_Information(0)->Name(), "Default Burger") << "the game's own name stays";
         }},
        {"a recipe name of 16 MB", [](engine::PrefsStore& p) { p.SetString("Burger_Informations2N", std::string(16 << 20, 'x')); },
         [](SavedRestaurant& r) { EXPECT_EQ(r.gm().Get_Burger_Information(2)->Name().size(), 14u); }},
        {"a recipe height past the sky", [](engine::PrefsStore& p) { p.SetFloat("Burger_Informations1H", 3e38f); },
         [](SavedRestaurant& r) { EXPECT_FLOAT_EQ(r.gm().Get_Burger_Information(1)->Get_Height(), Measured(r.gm(), {1, 1})); }},
        {"a negative recipe height", [](engine::PrefsStore& p) { p.SetFloat("Burger_Informations2H", -5.0f); },
         [](SavedRestaurant& r) {
             // An impossible height is not clamped but worked out again from the recipe's own
             // ingredients, here three of ingredient 0.
             EXPECT_FLOAT_EQ(r.gm().Get_Burger_Information(2)->Get_Height(), Measured(r.gm(), {0, 0, 0}));
         }},
        {"levels stored at the top of int with empty cost tables",
         [](engine::PrefsStore& p) {
             p.SetInt("Upgrade_Levels1", INT_MAX);
             p.SetInt("PartTimeJob_Levels0", INT_MAX);
         },
         [](SavedRestaurant& r) {
             // With no table there is no top level to clamp to, so the level falls back to 1 and
             // the capacity to its starting 5.
             EXPECT_EQ(r.gm().Get_Upgrade_Level(1), 1) << "no step to buy: where every game starts";
             EXPECT_EQ(r.gm().Get_PartTimeJob_Level(0), 1);
             EXPECT_EQ(r.gm().Get_PlayerMaxHand(), 5);
         },
         [](engine::Scene& s) {
             fixture::SetFields(*s.FindObjectOfType<GameManager>(true),
                                {{"Upgrade_Cash_Costs", nlohmann::json::array()},
                                 {"PartTimeJob_Gold_Costs", nlohmann::json::array()}},
                                {});
         }},
        {"a level above its table", [](engine::PrefsStore& p) { p.SetInt("Upgrade_Levels1", INT_MAX); },
         [](SavedRestaurant& r) {
             // The number of price entries is also the top level. The capacity is 5 + 2 * (top -
             // 1), so the clamp also keeps INT_MAX out of that multiplication.
             const int top = r.gm().Get_Upgrade_Cash_Cost_Count();
             EXPECT_EQ(r.gm().Get_Upgrade_Level(1), top);
             EXPECT_EQ(r.gm().Get_PlayerMaxHand(), 5 + 2 * top - 2);
         }},
        {"the purchase chain at the top of int", [](engine::PrefsStore& p) { p.SetInt("CurBuyObjectIndex", INT_MAX); },
         [](SavedRestaurant& r) {
             // The spots are numbered from 0, so the clamped index is the last one, and it must
             // leave no spot active for sale.
             const int spots = static_cast<int>(StoreManager::instance->BuyObjects.size());
             EXPECT_EQ(r.gm().Get_CurBuyObjectIndex(), spots - 1) << "every spot bought";
             for (const auto& spot : StoreManager::instance->BuyObjects)
                 EXPECT_FALSE(spot->gameObject().ActiveSelf());
         }},
        {"a missing recipe in the middle", [](engine::PrefsStore& p) { p.DeleteKey("Burger_Informations1"); },
         [](SavedRestaurant& r) {
             // Dropping the lost record would move "Triple" from index 2 to 1, and maker 1, which
             // stores index 2, would point past the end. A deleted placeholder keeps the later
             // indexes valid.
             GameManager& gm = r.gm();
             ASSERT_EQ(gm.Get_Burger_Information_Count(), 3);
             EXPECT_TRUE(gm.Get_Burger_Information(1)->Destroyed()) << "kept in its place, deleted";
             EXPECT_EQ(gm.Get_Burger_Information(2)->Name(), "Triple");
             EXPECT_FALSE(gm.Get_Burger_Information(2)->Destroyed());
             EXPECT_EQ(StoreManager::instance->Get_HamburgerMaker(1)->Get_Index(), 2) << "the maker keeps its recipe";
             EXPECT_EQ(r.platform.prefs.GetString("Burger_Informations2N"), "Triple") << "and the next save keeps it";
         }},
        {"a recipe record of the wrong type in the middle",
         [](engine::PrefsStore& p) { p.SetString("Burger_Informations1", "two"); },
         [](SavedRestaurant& r) {
             // A text where a number belongs is treated like the missing record above: only that
             // recipe is lost, and the one after it keeps its place.
             ASSERT_EQ(r.gm().Get_Burger_Information_Count(), 3);
             EXPECT_TRUE(r.gm().Get_Burger_Information(1)->Destroyed());
             EXPECT_EQ(r.gm().Get_Burger_Information(2)->Name(), "Triple");
         }},
    };
    engine::Log::SetQuietInfo(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new restaurant and store for each row, so no row sees the damage done by another.
        SavedRestaurant r;
        r.Play();
        // Comes after Play has quit, so no later save of the first run can overwrite the edit.
        row.edit(r.platform.prefs);
        // Starts after Play, so a warning found below can only come from the launch that read the
        // edited store.
        engine::LogCapture log;
        r.Relaunch(row.scene);
        // Checked before the row's own expectations, since a new game would also meet some of
        // them, such as hat 0 or level 1.
        ASSERT_TRUE(r.gm().Get_TutorialEnd()) << "still the saved game";
        EXPECT_TRUE(log.Contains("[Save]", engine::LogLevel::Warning)) << "what was put right is said";
        row.check(r);
        // What the edit did not touch comes back as it was saved.
        EXPECT_EQ(r.gm().Get_Burger_Information(0)->Name(), "Default Burger");
        // Whatever was deleted while repairing the save, at least one recipe must be left to cook.
        EXPECT_GE(LiveRecipes(r.gm()), 1);
    }
}

}  // namespace
