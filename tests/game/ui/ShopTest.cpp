/*
 * Exercises the shop's purchases and the reward popup through UIManager, mostly at the exact price
 * and one gem below it. A purchase that goes through takes the gems, grants its goods and, for
 * packs and chests, adds an entry to the popup. One that falls short leaves the wallet alone and
 * opens the shop at the gem section instead. Each test or case builds its own ShopScene, so
 * balances, owned pieces and popup entries never carry over.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/Inventory_Element.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_RewardElement.h"
#include "tests/support/ShopFixture.h"

namespace {

using fixture::ShopScene;

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Every outfit piece, owned or not, in slot order.
std::vector<bool> Owned(GameManager& gm) {
    // Two results can be compared index by index only because the slots and their pieces are
    // walked in the same order each time.
    std::vector<bool> out;
    for (int slot = 0; slot < 4; ++slot)
        for (int i = 0; i < gm.Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
            out.push_back(gm.Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted());
    return out;
}

void OwnEverything(GameManager& gm) {
    for (int slot = 0; slot < 4; ++slot)
        for (int i = 0; i < gm.Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
            gm.Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted(true);
}

TEST(ShopPanel, OpensWithAFadeAndWritesEveryPriceAndAmount) {
    ShopScene s;
    // Set before the shop opens, so the labels read below must show these values; 1500 coins
    // appear as 1.50K, in thousands with two decimals.
    fixture::SetFields(s.game.gm(), {{"Shop_Chest_Cost", 30}, {"Shop_Gold_Ad_Reward", 1500}}, {});
    UIManager::Instance->Shop_On();
    EXPECT_TRUE(s.shop->ActiveSelf());
    EXPECT_EQ(s.shopGroup->alpha, 0.0f);
    EXPECT_EQ(s.packRewardTexts[0]->text, "1.00K");
    EXPECT_EQ(s.packCostTexts[0]->text, "10");
    EXPECT_EQ(s.packRewardTexts[1]->text, "5.00K");
    EXPECT_EQ(s.packCostTexts[1]->text, "40");
    EXPECT_EQ(s.chestCostText->text, "30");
    EXPECT_EQ(s.adCashText->text, "2");
    EXPECT_EQ(s.adGoldText->text, "1.50K");
    EXPECT_EQ(s.faceChangeText->text, "100");
    // Three ticks are about 0.047 s, roughly the middle of the fade; four more bring it to about
    // 0.109 s.
    s.Tick(3);
    EXPECT_GT(s.shopGroup->alpha, 0.0f);
    EXPECT_LT(s.shopGroup->alpha, 1.0f);
    s.Tick(4);  // past 0.1 s
    EXPECT_EQ(s.shopGroup->alpha, 1.0f);

    // Opening again restarts the fade; closing is at once.
    UIManager::Instance->Shop_On();
    EXPECT_EQ(s.shopGroup->alpha, 0.0f);
    ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, "Shop_Off", 0));
    EXPECT_FALSE(s.shop->ActiveSelf());
}

TEST(ShopCoinPack, GemsEqualToThePriceBuyAndOneFewerOpenTheGemSection) {
    struct Case {
        int pack;
        int gems;
        bool bought;
        const char* label;
    };
    // Each pack is tried on both sides of its price, since a balance equal to the price must buy
    // and leave 0 gems.
    const Case cases[] = {{0, 10, true, "1.00K"}, {0, 9, false, ""}, {1, 40, true, "5.00K"}, {1, 39, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << " with " << c.gems << " gems");
        ShopScene s;
        GameManager& gm = s.game.gm();
        gm.Add_Cash(c.gems);
        // Without this wait, the flash from Add_Cash could still be showing and pass for the
        // purchase's own. The sounds are cleared for the same reason, so the count below covers
        // the purchase alone.
        s.Tick(64);  // the gain's flash is over
        s.game.audio->Clear();
        // Read after the gems are added, so the check holds whatever number of coins the scene
        // starts with.
        const int money = gm.Get_CurMoney();

        ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, "Shop_Gold_Buy", c.pack));
        if (c.bought) {
            EXPECT_EQ(gm.Get_CurCash(), 0);
            EXPECT_EQ(gm.Get_CurMoney(), money + gm.Get_Shop_Gold_Buy_Reward(c.pack));
            EXPECT_EQ(s.game.Played("BuyByCash"), 1);
            // The colour and the flash are compared before any tick, while both still have their
            // starting values.
            EXPECT_EQ(s.hud->moneyText->color, kGreen) << "the coin counter flashes";
            EXPECT_EQ(s.hud->flash->alpha, 1.0f) << "the screen flashes";
            EXPECT_TRUE(s.popup->ActiveSelf());
            auto entries = s.Entries();
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_TRUE(entries[0]->WithTextObject->ActiveSelf());
            EXPECT_FALSE(entries[0]->OnlyIcon->gameObject().ActiveSelf());
            EXPECT_EQ(entries[0]->WT_Icon->sprite, s.goldIcon);
            EXPECT_EQ(entries[0]->WT_Text->text, c.label);
            EXPECT_FALSE(s.shop->ActiveSelf()) << "buying does not open the shop";
        } else {
            EXPECT_EQ(gm.Get_CurCash(), c.gems);
            EXPECT_EQ(gm.Get_CurMoney(), money);
            EXPECT_EQ(s.game.Played("BuyByCash"), 0);
            EXPECT_FALSE(s.popup->ActiveSelf());
            EXPECT_TRUE(s.shop->ActiveSelf()) << "short of gems: the shop opens";
            // The scroll waits for a frame after the shop opens, so the offset is not final before
            // this.
            s.Tick(2);
            EXPECT_EQ(s.ScrollY(), 0.0f) << "at the gem section";
        }
    }
}

TEST(ShopChest, DrawsAnUnownedPieceAndOwnsIt) {
    ShopScene s;
    GameManager& gm = s.game.gm();
    fixture::SetFields(gm, {{"Shop_Chest_Cost", 30}}, {});
    gm.Add_Cash(100);
    // Taken once, outside the loop, so the differences add up: 1 after the first chest, 2 after
    // the second, 3 after the third. A chest that drew an owned piece again would leave the count
    // behind.
    const std::vector<bool> before = Owned(gm);

    for (int chest = 1; chest <= 3; ++chest) {
        SCOPED_TRACE(chest);
        ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, "Shop_Chest_Buy", 0));
        // 100 gems pay for exactly three chests at 30, leaving 70, 40 and then 10.
        EXPECT_EQ(gm.Get_CurCash(), 100 - 30 * chest);
        const std::vector<bool> after = Owned(gm);
        int gained = 0;
        for (std::size_t i = 0; i < after.size(); ++i) gained += after[i] != before[i];
        EXPECT_EQ(gained, chest) << "one new piece per chest";
        // The entry shows the drawn piece's icon alone.
        auto entries = s.Entries();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(chest)) << "entries pile up while the popup stays open";
        UI_RewardElement* entry = entries.back();
        EXPECT_FALSE(entry->WithTextObject->ActiveSelf());
        EXPECT_TRUE(entry->OnlyIcon->gameObject().ActiveSelf());
        bool iconOfANewPiece = false;
        for (int slot = 0; slot < 4; ++slot)
            for (int i = 0; i < gm.Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
                if (s.PieceIcon(slot, i) == entry->OnlyIcon->sprite)
                    iconOfANewPiece = gm.Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted() && i != 0;
        EXPECT_TRUE(iconOfANewPiece);
    }
}

TEST(ShopChest, WithEveryPieceOwnedShowsAnOwnedPieceAndKeepsTheGemsSpent) {
    ShopScene s;
    GameManager& gm = s.game.gm();
    fixture::SetFields(gm, {{"Shop_Chest_Cost", 30}}, {});
    // Exactly one chest's price, so a balance of 0 afterwards shows that the gems were taken and
    // not returned although nothing new could be drawn.
    gm.Add_Cash(30);
    OwnEverything(gm);
    UIManager::Instance->Shop_Chest_Buy(0);
    EXPECT_EQ(gm.Get_CurCash(), 0);
    auto entries = s.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0]->OnlyIcon->sprite, nullptr);
    for (bool owned : Owned(gm)) EXPECT_TRUE(owned);
}

TEST(ShopChest, AFreeChestDrawsWithoutSpendingButStillSoundsTheSpend) {
    ShopScene s;
    GameManager& gm = s.game.gm();
    s.game.audio->Clear();
    UIManager::Instance->Shop_Chest_Buy(0);  // the fixture's chest costs 0
    // A price of 0 is met by an empty wallet, so the purchase goes through and runs the usual
    // spending steps, sound included.
    EXPECT_EQ(gm.Get_CurCash(), 0);
    EXPECT_EQ(s.game.Played("BuyByCash"), 1);
    EXPECT_EQ(s.Entries().size(), 1u);
}

TEST(ShopChest, ShortOfGemsOpensTheGemSectionAndDrawsNothing) {
    ShopScene s;
    GameManager& gm = s.game.gm();
    fixture::SetFields(gm, {{"Shop_Chest_Cost", 30}}, {});
    gm.Add_Cash(29);
    const std::vector<bool> before = Owned(gm);
    UIManager::Instance->Shop_Chest_Buy(0);
    EXPECT_EQ(gm.Get_CurCash(), 29);
    // The whole ownership list is compared, so a piece granted or lost in any slot would show.
    EXPECT_EQ(Owned(gm), before);
    EXPECT_TRUE(s.Entries().empty());
    EXPECT_TRUE(s.shop->ActiveSelf());
}

TEST(ShopFaceChange, PaysAndOpensTheEditorOverTheShop) {
    struct Case {
        int gems;
        bool opened;
    };
    for (const Case c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.gems);
        ShopScene s;
        GameManager& gm = s.game.gm();
        gm.Add_Cash(c.gems);
        // Puts the shop at the ad section first, offset 1000, so that staying put and jumping to
        // the gem section at 0 give different results.
        UIManager::Instance->Shop_Focus_Ad();
        s.Tick(2);
        ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, "Shop_Buy_Face_Change", 0));
        EXPECT_EQ(s.faceEditor->ActiveSelf(), c.opened);
        EXPECT_EQ(gm.Get_CurCash(), c.opened ? 0 : c.gems);
        EXPECT_TRUE(s.shop->ActiveSelf());
        // A scroll caused by the purchase needs a frame to land; reading sooner would show 1000 in
        // both cases.
        s.Tick(2);
        EXPECT_EQ(s.ScrollY(), c.opened ? ShopScene::kSectionHeight * 2.5f : 0.0f)
            << (c.opened ? "the shop stays where it was" : "short: moved to the gem section");
    }
}

TEST(RewardPopup, PopsInForEachEntryAndClosingDropsEveryEntry) {
    ShopScene s;
    UIManager& ui = *UIManager::Instance;
    ui.Reward_Add(s.gemIcon, true, "5");
    // The pop-in sets its enlarged starting scale within Reward_Add itself, so it can be read
    // without a tick.
    EXPECT_EQ(s.popup->transform().LocalScale(), glm::vec3(1.6275f));
    s.Tick(7);  // past 0.1 s
    EXPECT_EQ(s.popup->transform().LocalScale(), glm::vec3(1.0f));
    // With false the entry shows its icon alone, which is why the sprite is checked on OnlyIcon
    // below and the text is left empty.
    ui.Reward_Add(s.goldIcon, false, "");
    EXPECT_EQ(s.popup->transform().LocalScale(), glm::vec3(1.6275f)) << "each entry replays the pop-in";
    auto entries = s.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->WT_Text->text, "5");
    EXPECT_EQ(entries[1]->OnlyIcon->sprite, s.goldIcon);

    ASSERT_TRUE(engine::UiActions::Invoke(ui, "Reward_Off", 0));
    EXPECT_FALSE(s.popup->ActiveSelf());
    EXPECT_TRUE(s.Entries().empty());
    // The entries are already gone from the list at this point, but the content's children are
    // counted only after a frame has passed.
    s.Tick();
    EXPECT_EQ(s.popupContent->transform().ChildCount(), 0);

    // With no entries it only hides.
    s.popup->SetActive(true);
    // Closing must also work when nothing was added, as the popup was shown here without
    // Reward_Add.
    ui.Reward_Off();
    EXPECT_FALSE(s.popup->ActiveSelf());
}

}  // namespace
