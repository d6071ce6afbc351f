#include <gtest/gtest.h>

#include "engine/time/Random.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "tests/support/GameFixture.h"

using fixture::GameFixture;

namespace {

const char* const kPickups[] = {"AdVehicle", "AdMoney", "AdCash"};

void ExpectInsideTheArea(const glm::vec3& p) {
    EXPECT_GE(p.x, StoreManager::AdArea_MinX);
    EXPECT_LE(p.x, StoreManager::AdArea_MaxX);
    EXPECT_GE(p.z, StoreManager::AdArea_MinZ);
    EXPECT_LE(p.z, StoreManager::AdArea_MaxZ);
}

TEST(StoreManagerAds, PickupsFirstShowAfterTheirPeriodAtThePlayersHeight) {
    GameFixture f;
    f.Launch(0.25f);
    for (const char* ad : kPickups) EXPECT_FALSE(f.Active(ad)) << ad << " hidden at start";
    f.Tick(0.25f, 1198);
    for (const char* ad : kPickups) EXPECT_FALSE(f.Active(ad)) << ad;
    f.Obj("Player")->transform().SetPosition({-3.0f, 6.5f, 2.0f});  // the player went upstairs
    f.Tick(0.25f);  // 300 s since start
    for (const char* ad : kPickups) {
        SCOPED_TRACE(ad);
        EXPECT_TRUE(f.Active(ad));
        const glm::vec3 p = f.Obj(ad)->transform().Position();
        ExpectInsideTheArea(p);
        EXPECT_EQ(p.y, 6.5f);
    }
}

TEST(StoreManagerAds, PickupsAreDrawnVehicleCoinsGemsAndXBeforeZ) {
    GameFixture f({.seed = 12345});
    f.Launch(0.25f);
    f.Tick(0.25f, 1199);
    engine::Random expected(12345);
    for (const char* ad : kPickups) {
        SCOPED_TRACE(ad);
        const float x = expected.Range(StoreManager::AdArea_MinX, StoreManager::AdArea_MaxX);
        const float z = expected.Range(StoreManager::AdArea_MinZ, StoreManager::AdArea_MaxZ);
        const glm::vec3 p = f.Obj(ad)->transform().Position();
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.z, z);
    }
}

TEST(StoreManagerAds, OvershootIsDroppedAndTakingAPickupDoesNotRestartItsTimer) {
    GameFixture f;
    f.Launch(0.25f);
    f.Tick(0.25f, 1198);  // every timer at 0.25 s
    f.Tick(0.5f);         // to -0.25 s: shown, and a full 300 s again
    ASSERT_TRUE(f.Active("AdMoney"));
    f.Obj("AdMoney")->SetActive(false);  // the player took it
    f.Tick(0.25f, 1199);
    EXPECT_FALSE(f.Active("AdMoney")) << "299.75 s later";
    f.Tick(0.25f);
    EXPECT_TRUE(f.Active("AdMoney")) << "300 s later, not 299.75";
}

TEST(StoreManagerAds, PickupStillShownMovesWhenItsTimerRunsOutAgain) {
    GameFixture f;
    f.Launch(0.25f);
    f.Tick(0.25f, 1199);
    const glm::vec3 first = f.Obj("AdCash")->transform().Position();
    f.Tick(0.25f, 1200);
    EXPECT_TRUE(f.Active("AdCash"));
    EXPECT_NE(f.Obj("AdCash")->transform().Position(), first);
}

TEST(StoreManagerAds, ZeroCoolDownJumpsEveryFrame) {
    GameFixture f;
    f.Edit("/Game", "GameManager", {{"AD_Coin_Cool_M", 0}});
    f.Launch(0.25f);
    ASSERT_TRUE(f.Active("AdMoney"));
    EXPECT_FALSE(f.Active("AdVehicle"));
    glm::vec3 last = f.Obj("AdMoney")->transform().Position();
    for (int frame = 0; frame < 3; ++frame) {
        f.Tick(0.25f);
        const glm::vec3 now = f.Obj("AdMoney")->transform().Position();
        EXPECT_NE(now, last);
        ExpectInsideTheArea(now);
        last = now;
    }
}

TEST(StoreManagerRegistry, NewGameSetsEveryMakerToRecipeZero) {
    GameFixture f;
    f.Launch();
    StoreManager& store = f.store();
    for (int n = 0; n < store.Get_HamburgerMaker_Count(); ++n) store.Get_HamburgerMaker(n)->Set_Index(3);
    ASSERT_FALSE(f.Active("Maker2"));
    store.Init();
    for (int n = 0; n < store.Get_HamburgerMaker_Count(); ++n)
        EXPECT_EQ(store.Get_HamburgerMaker(n)->Get_Index(), 0) << "maker " << n << ", inactive ones included";
}

TEST(StoreManagerRegistry, StaffWearTheirKindsSelectedSkin) {
    GameFixture f;
    f.Launch();
    f.gm().Set_PartTimeJob_SkinIndex(0, 2);
    f.gm().Set_PartTimeJob_SkinIndex(1, 1);
    EXPECT_TRUE(f.Obj("BurgerHand0.Skin0")->ActiveSelf()) << "setting the index alone reskins nobody";
    f.store().Check_PartTimeJob_Skin();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f.Obj("BurgerHand0.Skin" + std::to_string(k))->ActiveSelf(), k == 2);
        EXPECT_EQ(f.Obj("CounterStaff2.Skin" + std::to_string(k))->ActiveSelf(), k == 1);
        EXPECT_EQ(f.Obj("Cleaner1.Skin" + std::to_string(k))->ActiveSelf(), k == 0);
    }
}

TEST(StoreManagerRegistry, GettersFollowListOrderAndAnswerNullOutside) {
    GameFixture f;
    f.Launch();
    StoreManager& store = f.store();
    EXPECT_EQ(store.Get_Cashier_Count(), 3);
    EXPECT_EQ(&store.Get_Cashier(1)->gameObject(), f.Obj("Cashier1"));
    EXPECT_EQ(&store.Get_Drive_Cashier()->gameObject(), f.Obj("DriveCashier"));
    EXPECT_EQ(store.Get_Floor(0), f.Obj("Floor0"));
    EXPECT_EQ(store.Get_Floor(3), nullptr);
    EXPECT_EQ(store.Get_Cashier(-1), nullptr);
    EXPECT_EQ(store.Get_HamburgerMaker(4), nullptr);
    EXPECT_EQ(store.Get_Table_Count(), 6);
    EXPECT_EQ(store.Get_PTJ_Cleaner(3), nullptr);
    EXPECT_EQ(store.Get_DisActives(2), f.Obj("DisActive2"));
    EXPECT_EQ(store.Get_FloorObjects_Count(), 4);
}

TEST(StoreManagerRegistry, EditorCommandsNumberAndPriceTheSpots) {
    GameFixture f;
    for (int i = 0; i < 3; ++i) f.Edit("/Buy" + std::to_string(i), "BuyObject", {{"Cost", 50}});
    f.Launch();
    StoreManager& store = f.store();
    for (auto& spot : store.BuyObjects) spot->Index = 9;
    store.Set_BuyObject_Index();
    store.Set_BuyObject_Cost();
    const int costs[] = {50, 50, 50, 300, 400};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store.BuyObjects[static_cast<std::size_t>(i)]->Index, i);
        EXPECT_EQ(store.BuyObjects[static_cast<std::size_t>(i)]->Cost, costs[i]);
    }
}

}  // namespace
