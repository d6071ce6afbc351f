#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "tests/support/GrowthFixture.h"

namespace {

using fixture::GrowthFixture;

}  // namespace

TEST(GrowthTest, ThePlayerGrowsTheRestaurantSpotBySpotAndARestartKeepsTheChainAndTheShownSpotsPayment) {
    GrowthFixture f;
    f.Launch();
    // 200 + 2000 + 55 for the first three spots, and some toward the fourth.
    f.gm().Add_Money(3000);

    struct Purchase {
        const char* sells;
    };
    const Purchase purchases[] = {{"Table1"}, {"Cashier1"}, {"FloorObject0"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        for (int j = 0; j < GrowthFixture::kSpots; ++j) ASSERT_EQ(f.SpotShown(j), j == i) << "spot " << j;
        ASSERT_FALSE(f.Obj(purchases[i].sells)->ActiveSelf());
        const int flashes = f.game.Played("WhiteEffectSound");

        ASSERT_TRUE(f.WalkTo(GrowthFixture::SpotAt(i)));
        ASSERT_GT(f.TickUntil([&] { return !f.SpotShown(i); }, 600), 0);
        EXPECT_TRUE(f.SpotShown(i + 1)) << "each completion shows the next spot";
        EXPECT_TRUE(f.Obj(purchases[i].sells)->ActiveSelf());
        EXPECT_EQ(f.game.Played("WhiteEffectSound"), flashes + 1);
        EXPECT_TRUE(f.FlyingCamera());
        EXPECT_FALSE(f.UiShown()) << "the joystick goes with the UI";
        EXPECT_EQ(f.gm().Get_CurBuyObjectIndex(), i);
        if (i == 0) {
            EXPECT_EQ(f.gm().Get_TutorialInt(), 1);
            EXPECT_EQ(f.hud->hint->text, "Pick up a burger");
        }
        // Steering again only once the fly-over has given the UI back.
        ASSERT_GT(f.TickUntil([&] { return f.UiShown(); }, 400), 0);
    }
    // The 55-coin spot took 28 parts of 2.
    EXPECT_EQ(f.gm().Get_CurMoney(), 3000 - 200 - 2000 - 56);
    EXPECT_FALSE(f.Obj("DisActive0")->ActiveSelf());
    EXPECT_TRUE(f.Obj("Floor1")->ActiveSelf());

    // The rest of the tutorial is played on the main road; past its end the game restores.
    f.gm().Set_TutorialInt(4);
    ASSERT_TRUE(f.gm().Get_TutorialEnd());
    ASSERT_TRUE(f.WalkTo(GrowthFixture::SpotAt(3)));
    // Seven parts of 50 of the 1000-coin spot, then away.
    ASSERT_GT(f.TickUntil([&] { return f.gm().Get_CurMoney() == 744 - 350; }, 64), 0);
    ASSERT_TRUE(f.WalkTo(GrowthFixture::SpotAt(3) + glm::vec3(0.0f, 0.0f, 3.0f)));
    EXPECT_EQ(f.Label(3).text, "650");

    f.Relaunch();
    for (int j = 0; j < GrowthFixture::kSpots; ++j) EXPECT_EQ(f.SpotShown(j), j == 3) << "spot " << j;
    for (const char* bought : {"Table1", "Cashier1", "FloorObject0", "Floor1"}) EXPECT_TRUE(f.Obj(bought)->ActiveSelf()) << bought;
    EXPECT_FALSE(f.Obj("DisActive0")->ActiveSelf());
    EXPECT_EQ(f.Label(3).text, "650");
    EXPECT_EQ(f.gm().Get_CurMoney(), 394);

    // The payment goes on from 350.
    f.gm().Add_Money(256);
    ASSERT_TRUE(f.WalkTo(GrowthFixture::SpotAt(3)));
    ASSERT_GT(f.TickUntil([&] { return !f.SpotShown(3); }, 600), 0);
    EXPECT_EQ(f.gm().Get_CurMoney(), 0);
    EXPECT_TRUE(f.SpotShown(4));
    EXPECT_TRUE(f.Obj("Maker1")->ActiveSelf());
}
