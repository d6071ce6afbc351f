#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/SequentialFreeRewards.h"
#include "game/state/GameManager.h"
#include "game/services/TimedRewardButton.h"
#include "game/ui/UIManager.h"
#include "tests/support/PlayedRestaurant.h"

namespace {

const std::string kContent = "UI/Shop/Window/View/Content";

// The shop, the reward popup and the daily chain as the default restaurant has them, in
// a new game whose face editor the player has closed; buttons are tapped where the
// screen shows them.
class ShopDefaultScene : public ::testing::Test, public fixture::PlayedRestaurant {
public:
    void SetUp() override { ASSERT_TRUE(Begin(3)); }
    const std::string& TextAt(const std::string& path) { return Get<engine::Text>(path).text; }
    void Click(const std::string& path) { Tap(path); }
    // The section's centre in the view, 0 at the view's centre.
    float SectionOffset(const std::string& section) {
        auto& target = Get<engine::RectTransform>(kContent + "/" + section);
        auto& view = Get<engine::RectTransform>("UI/Shop/Window/View");
        const glm::vec3 world = target.transform().TransformPoint(glm::vec3(target.LocalRect().Center(), 0.0f));
        return view.transform().InverseTransformPoint(world).y - view.LocalRect().Center().y;
    }
};

TEST_F(ShopDefaultScene, PanelsStartHiddenAndTheHudButtonOpensAFilledShop) {
    EXPECT_FALSE(At("UI/Shop").ActiveSelf());
    EXPECT_FALSE(At("UI/RewardPopup").ActiveSelf());
    At("UI/ButtonSet").SetActive(true);  // as after the tutorial
    Tick(1);                              // laid out before a finger finds it
    Click("UI/ButtonSet/Shop");
    EXPECT_TRUE(At("UI/Shop").ActiveSelf());
    EXPECT_EQ(TextAt(kContent + "/Coins/Pack0/Reward"), "5.00K");
    EXPECT_EQ(TextAt(kContent + "/Coins/Pack0/BuyPack/Cost"), "10");
    EXPECT_EQ(TextAt(kContent + "/Coins/Pack2/Reward"), "100.00K");
    EXPECT_EQ(TextAt(kContent + "/Chest/BuyChest/Cost"), "30");
    EXPECT_EQ(TextAt(kContent + "/Gems/AdRewardGems/Amount"), "5");
    EXPECT_EQ(TextAt(kContent + "/Ads/AdRewardCoins/Amount"), "1.00K");
    EXPECT_EQ(TextAt(kContent + "/Chest/Face/BuyFace/Cost"), "40");
    Tick(8);
    Click("UI/Shop/Window/Close");
    EXPECT_FALSE(At("UI/Shop").ActiveSelf());
}

TEST_F(ShopDefaultScene, TheGemPlusAndAShortPurchaseLandOnTheirSections) {
    Click("UI/TopBar/Cash/Plus");
    Tick(2);
    EXPECT_TRUE(At("UI/Shop").ActiveSelf());
    EXPECT_GT(SectionOffset("Gems"), 0.0f) << "the first section: the content stays at its top";
    EXPECT_EQ(Get<engine::RectTransform>(kContent).AnchoredPosition().y, 0.0f);

    Click("UI/Shop/Window/Close");
    UIManager::Instance->Shop_Chest_Buy(0);  // no gems in a new game
    Tick(2);
    EXPECT_TRUE(At("UI/Shop").ActiveSelf());
    EXPECT_EQ(Get<engine::RectTransform>(kContent).AnchoredPosition().y, 0.0f) << "short of gems: back at the gem section";

    // The chest sits low: centring it would scroll past the end, so the content stops there.
    UIManager::Instance->Shop_Focus_Chest();
    Tick(2);
    const float end = Get<engine::RectTransform>(kContent).Size().y - Get<engine::RectTransform>("UI/Shop/Window/View").Size().y;
    EXPECT_NEAR(Get<engine::RectTransform>(kContent).AnchoredPosition().y, end, 0.5f);
    EXPECT_LT(SectionOffset("Chest"), 0.0f);
    UIManager::Instance->Shop_Focus_Gold();
    Tick(2);
    EXPECT_NEAR(SectionOffset("Coins"), 0.0f, 0.5f) << "a middle section is centred";
}

TEST_F(ShopDefaultScene, TheDailyChainAndTheTimedButtonsRunWhileTheShopIsClosed) {
    EXPECT_EQ(TextAt(kContent + "/Rewards/Step0/Amount"), "5");
    EXPECT_EQ(TextAt(kContent + "/Rewards/Step0/Time"), "05:00");
    EXPECT_EQ(TextAt(kContent + "/Rewards/Step2/Time"), "50:00") << "the chain's waits stay within the hour it shows";
    EXPECT_EQ(TextAt(kContent + "/Gems/AdRewardGems/Time"), "획득 가능");
    EXPECT_TRUE(At("UI/ButtonSet/Shop/Alert").ActiveSelf()) << "the timed buttons are ready";

    platform.clock.Advance(5 * 60);
    Tick(16);
    EXPECT_EQ(TextAt(kContent + "/Rewards/Step0/Time"), "Ready");
    UIManager::Instance->Shop_Focus_Reward();
    Tick(2);
    Click(kContent + "/Rewards/Step0/Claim");
    EXPECT_EQ(gm().Get_CurCash(), 5);
    EXPECT_TRUE(At("UI/RewardPopup").ActiveSelf());
    EXPECT_EQ(At("UI/RewardPopup/Window/Content").transform().ChildCount(), 1);
    Click("UI/RewardPopup/Window/Ok");
    EXPECT_FALSE(At("UI/RewardPopup").ActiveSelf());
    EXPECT_EQ(TextAt(kContent + "/Rewards/Step0/Time"), "Claimed");
}

// What the code takes for granted of the shop's scene data is refused at load.
}  // namespace
