// Every rewarded-ad operation of the panels, on the shipped restaurant: the grant lands
// only with the earned reward, once, and never after the UI hub that asked for it is gone
// (the reward comes back through the main loop, frames later).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiActions.h"
#include "game/services/AdManager.h"
#include "game/state/GameManager.h"
#include "game/state/Inv_Sort.h"
#include "game/state/Inventory_Element.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

// What any of the grants can change.
struct Holdings {
    // Pieces is a total over the four slots, not a list of which ones are owned.
    int coins = 0, gems = 0, pieces = 0, mover = 0;
    std::array<int, 3> upgrades{}, staff{};

    static Holdings Of(GameManager& gm) {
        Holdings h;
        h.coins = gm.Get_CurMoney();
        h.gems = gm.Get_CurCash();
        h.mover = gm.Get_CurMover();
        for (int k = 0; k < 3; ++k) {
            h.upgrades[static_cast<std::size_t>(k)] = gm.Get_Upgrade_Level(k);
            h.staff[static_cast<std::size_t>(k)] = gm.Get_PartTimeJob_Level(k);
        }
        // IsGetted adds 0 or 1 per piece. The chest is therefore checked by the count going up by
        // one, whichever piece it gave.
        for (int slot = 0; slot < 4; ++slot)
            for (int i = 0; i < gm.Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
                h.pieces += gm.Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted();
        return h;
    }
    // Compares each field, so a grant that also changes something it should not fails like a
    // missing one.
    bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& h) {
    // Of the two arrays it prints the entries that the cases below raise, upgrade 1 and staff 2.
    return "coins " + std::to_string(h.coins) + ", gems " + std::to_string(h.gems) + ", pieces " +
           std::to_string(h.pieces) + ", vehicle " + std::to_string(h.mover) + ", upgrade 1 at " +
           std::to_string(h.upgrades[1]) + ", staff 2 at " + std::to_string(h.staff[2]);
}

class RewardedAds : public ::testing::Test, protected fixture::ShippedRestaurant {
protected:
    void SetUp() override {
        const engine::SceneLoadResult loaded = Load("en_US.UTF-8", 5);
        ASSERT_TRUE(loaded) << loaded.message;
        ASSERT_TRUE(AdReady()) << "no rewarded ad loaded";
    }
    GameManager& gm() const { return *GameManager::Instance; }
    bool AdReady() {
        // An ad becomes ready some frames after loading, so up to 256 frames are run while
        // waiting. The manager is looked up again on each pass, as it may not exist yet.
        for (int f = 0; f < 256; ++f) {
            if (AdManager::Instance() && AdManager::Instance()->CanShowRewarded()) return true;
            Tick(1);
        }
        return false;
    }
};

TEST_F(RewardedAds, GrantOnlyWithTheEarnedRewardOnceAndNeverAfterTheHubIsGone) {
    const struct {
        const char* name;
        std::function<void(UIManager&)> prepare;  // what a player would have open
        const char* operation;
        int argument;
        std::function<void(Holdings&, const GameManager&)> grant;  // what the reward gives
    } cases[] = {
        {"coin ad", nullptr, "Shop_Gold_Ad", 0,
         [](Holdings& h, const GameManager& gm) { h.coins += gm.Get_Shop_Gold_Ad_Reward(); }},
        {"gem ad", nullptr, "Shop_Cash_Ad", 0,
         [](Holdings& h, const GameManager& gm) { h.gems += gm.Get_Shop_Cash_Ad_Reward(); }},
        {"chest for an ad", nullptr, "Shop_Chest_Buy", 1, [](Holdings& h, const GameManager&) { ++h.pieces; }},
        {"upgrade level for an ad", nullptr, "Upgrade_AdClick", 1, [](Holdings& h, const GameManager&) { ++h.upgrades[1]; }},
        {"staff level for an ad", nullptr, "PTJ_AdClick", 2, [](Holdings& h, const GameManager&) { ++h.staff[2]; }},
        {"vehicle trial", [](UIManager& ui) { ui.FreeMover_On(1); }, "FreeMover_Clicked", 0,
         [](Holdings& h, const GameManager&) { h.mover = 1; }},
        {"free gems", [](UIManager& ui) { ui.FreeC_On(true, 7); }, "FreeC_Play", 0,
         [](Holdings& h, const GameManager&) { h.gems += 7; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the restaurant afresh for each case, because the case before it destroyed the hub
        // and changed the holdings.
        SetUp();
        UIManager& ui = *UIManager::Instance;
        if (c.prepare) c.prepare(ui);
        // Taken after the preparation, so whatever opening an offer changes is not mistaken for
        // the grant. The case then adds its reward to this copy: free gems opened with 7 expect 7
        // more.
        Holdings expected = Holdings::Of(gm());
        c.grant(expected, gm());

        const Holdings before = Holdings::Of(gm());
        ASSERT_TRUE(engine::UiActions::Invoke(ui, c.operation, c.argument));
        // The call has just asked for the ad, and the holdings must stay as they were until the
        // reward arrives in a later frame.
        EXPECT_EQ(Holdings::Of(gm()), before) << "granted before the reward was earned: " << Describe(Holdings::Of(gm()));
        Tick(2);
        EXPECT_EQ(Holdings::Of(gm()), expected) << Describe(Holdings::Of(gm())) << ", expected " << Describe(expected);
        // Thirty more frames leave time for a second grant to show itself.
        Tick(30);
        EXPECT_EQ(Holdings::Of(gm()), expected) << "granted twice";

        // Asked again, and the hub goes before the reward comes back.
        ASSERT_TRUE(AdReady());
        // Opened after the first ad, so the message looked for below can only come from the second
        // one.
        engine::LogCapture log;
        ASSERT_TRUE(engine::UiActions::Invoke(ui, c.operation, c.argument));
        // Destroyed between the request and the reward, with no frame run in between. The reward
        // then arrives with no hub to receive it, and the holdings must stay at the first grant.
        scene->Destroy(&ui);
        Tick(30);
        EXPECT_TRUE(log.Contains("Reward earned")) << "the second ad was not shown, so this proves nothing";
        EXPECT_EQ(Holdings::Of(gm()), expected) << "granted with the hub gone: " << Describe(Holdings::Of(gm()));
    }
}

}  // namespace
