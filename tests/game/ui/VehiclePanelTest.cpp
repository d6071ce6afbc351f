/*
 * Drives the vehicle browser, the trial popup and the free gift popup through UIManager, by direct
 * calls or by taps on buttons, and reads the outcome from widgets, GameManager and the saved
 * prefs. Tests on a PanelScene may set options and a beforeStart hook, then call Launch, act, and
 * Tick whole frames to move fades, trials and ads along. The VehicleSceneData tests load the
 * restaurant scene instead and look objects up by path, which ties them to its names and wiring.
 * Checks made before a Tick see the state an operation leaves at once, so moving a Tick changes
 * what is being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/state/Mover.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/PlayedRestaurant.h"
#include "tests/support/VehicleFixture.h"

#include "game/ui/Rotator.h"

using nlohmann::json;

namespace {

// Frames per second of game time. At 1/64 s a frame is a fraction that binary floating point holds
// exactly, so the long trial runs can be checked to the very frame.
constexpr int kSecond = 64;
// Just over the 0.1 s pop-ins and the 0.2 s fades, in whole frames.
constexpr int kPopFrames = 7;
// 12 frames are 0.1875 s, still inside a 0.2 s fade; 13 are 0.203 s and finish it. In the same way
// 7 frames are 0.109 s against the 0.1 s pop-in.
constexpr int kFadeFrames = 13;

// The vehicle model on show, or null when the holder holds none or several.
engine::GameObject* OnlyModel(const fixture::PanelScene& p) {
    const std::vector<engine::GameObject*> models = p.Models();
    // Two models give null just as none does, so a non-null result also proves that the previous
    // model has left the holder.
    return models.size() == 1 ? models.front() : nullptr;
}

// Tells which vehicle is on show, through the NameE of the copy. The result is null whenever
// OnlyModel is, and also when the model has no Mover.
const Mover* ModelMover(const fixture::PanelScene& p) {
    engine::GameObject* model = OnlyModel(p);
    return model ? model->GetComponent<Mover>() : nullptr;
}

// Opens the browser and steps up the list to vehicle `index`.
void Browse(fixture::PanelScene& p, int index) {
    // Opening selects vehicle 0 and each left step adds one, so `index` must be below the number
    // of vehicles: with the usual three, Browse(p, 3) would wrap round to vehicle 0.
    p.ui().Mover_On();
    for (int i = 0; i < index; ++i) p.ui().Mover_GoLeft();
}

fixture::Options Language(const std::string& language) {
    // The fields not set here keep their defaults, so a language case differs from a plain scene
    // in its language alone.
    fixture::Options o;
    o.language = language;
    return o;
}

TEST(VehicleBrowser, OpensOnVehicleZeroWithItsCameraOnAndASpinningCopyOfTheModel) {
    fixture::PanelScene p;
    p.Launch();
    // The camera starts off, so finding it on further down is the work of Mover_On.
    EXPECT_FALSE(p.browserCamera->Enabled());

    // Leaves the browser on vehicle 2 first. Without this detour the selection would be 0 anyway,
    // and the reopening would not show that Mover_On resets it.
    Browse(p, 2);
    p.ui().Mover_Exit();
    p.Tick(kFadeFrames);
    // The panel has to be really hidden here, or the check after reopening could pass on a panel
    // that never went away.
    ASSERT_FALSE(fixture::PanelScene::Shown(p.browser));
    p.ui().Mover_On();

    EXPECT_TRUE(fixture::PanelScene::Shown(p.browser));
    EXPECT_TRUE(p.browserCamera->Enabled());
    EXPECT_EQ(p.ui().Get_Mover_Selected(), 0);
    EXPECT_EQ(p.nameText->text, "Vehicle0");
    // The fade starts from nothing.
    EXPECT_EQ(p.browserGroup->alpha, 0.0f);
    // The alpha was 0 right after opening; 13 frames later the fade is over and the value must be
    // exactly 1, not merely close to it.
    p.Tick(kFadeFrames);
    EXPECT_EQ(p.browserGroup->alpha, 1.0f);

    engine::GameObject* model = OnlyModel(p);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsTemplate());
    EXPECT_EQ(ModelMover(p)->NameE, "Vehicle0");
    // Guards the next comparison: for a template without children, 0 == 0 would hold even if the
    // copy lost its body.
    ASSERT_GT(p.MoverTemplate(0)->transform().ChildCount(), 0);
    EXPECT_EQ(model->transform().ChildCount(), p.MoverTemplate(0)->transform().ChildCount()) << "the model's body comes with it";
    // The copy keeps its template's local offset under the holder, so a vehicle's placement in the
    // picture is set on the template.
    EXPECT_EQ(model->transform().LocalPosition(), p.MoverTemplate(0)->transform().LocalPosition());
    ASSERT_NE(model->GetComponent<Rotator>(), nullptr);
    EXPECT_TRUE(model->GetComponent<Rotator>()->Enabled());
    // Read after the copy's spinner was found enabled: switching it on must touch the copy alone,
    // because later copies are made from the same template.
    EXPECT_FALSE(p.MoverTemplate(0)->GetComponent<Rotator>()->Enabled()) << "the template's spinner stays off";
}

TEST(VehicleBrowser, NameAndBonusFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* name;
        const char* bonus;
    };
    const Case cases[] = {{"ko_KR.UTF-8", "탈것2", "속도 20% 증가"}, {"en_US.UTF-8", "Vehicle2", "Speed 20%+"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language goes in with the options at construction, so each case builds a scene of
        // its own. Vehicle 2 gives 10 * 2 = 20 percent in both.
        fixture::PanelScene p(Language(c.language));
        p.Launch();
        Browse(p, 2);  // the fixture's vehicle i gives 10 * i percent
        EXPECT_EQ(p.nameText->text, c.name);
        EXPECT_EQ(p.descText->text, c.bonus);
    }
}

TEST(VehicleBrowser, RightStepsDownTheListAndLeftUpItWrappingAtBothEnds) {
    fixture::Options o;
    // With four vehicles the wrap is easy to follow: right from 0 lands on 3, and left from 3
    // returns to 0.
    o.movers = 4;
    fixture::PanelScene p(o);
    p.Launch();
    p.ui().Mover_On();
    struct Step {
        void (UIManager::*op)();
        int shown;
    };
    // Starting from 0 the selection runs 3, 0, 1, 0, 3, 2. It crosses the end of the list in both
    // directions and also steps normally in both.
    const Step steps[] = {{&UIManager::Mover_GoRight, 3}, {&UIManager::Mover_GoLeft, 0}, {&UIManager::Mover_GoLeft, 1},
                          {&UIManager::Mover_GoRight, 0}, {&UIManager::Mover_GoRight, 3}, {&UIManager::Mover_GoRight, 2}};
    for (const Step& s : steps) {
        (p.ui().*s.op)();
        SCOPED_TRACE(s.shown);
        EXPECT_EQ(p.ui().Get_Mover_Selected(), s.shown);
        EXPECT_EQ(p.nameText->text, "Vehicle" + std::to_string(s.shown));
        // The model on show is replaced, not piled up.
        ASSERT_NE(ModelMover(p), nullptr);
        EXPECT_EQ(ModelMover(p)->NameE, "Vehicle" + std::to_string(s.shown));
    }
}

TEST(VehicleBrowser, ButtonsMarkerAndPriceFollowOwnershipTheRideAndThePriceKind) {
    // How vehicle 1 is ridden before the browser opens: not at all, set as the current vehicle, or
    // through a timed trial that needs no ownership.
    enum class Ride { None, Equipped, Trial };
    // The flags after `ride` are the expected visibility of each widget. In the table just one of
    // equip, buy and marker is set per row, while gold and cash depend on paySort alone: 1 is
    // coins, 2 is gems, 0 is an ad vehicle with neither price. `price` is compared only in rows
    // that show one of them.
    struct Case {
        const char* name;
        int paySort;
        int cost;
        bool owned;
        Ride ride;
        bool equip, buy, marker, gold, cash;
        const char* price;
    };
    // The amounts sit on both sides of the short form: 999 is printed in full, 2500 as 2.50K.
    const Case cases[] = {
        {"coins, not owned", 1, 2500, false, Ride::None, false, true, false, true, false, "2.50K"},
        {"coins, owned: the price stays", 1, 2500, true, Ride::None, true, false, false, true, false, "2.50K"},
        {"coins, ridden", 1, 2500, true, Ride::Equipped, false, false, true, true, false, "2.50K"},
        {"gems, not owned", 2, 40, false, Ride::None, false, true, false, false, true, "40"},
        {"ad, not owned: a buy button that buys nothing", 0, 0, false, Ride::None, false, true, false, false, false, ""},
        {"trial of an unowned vehicle counts as ridden", 1, 999, false, Ride::Trial, false, false, true, true, false, "999"},
        {"trial of an ad vehicle", 0, 0, false, Ride::Trial, false, false, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::PanelScene p;
        // The hook has to be set before Launch, which runs it. It captures by reference, which
        // holds because `p` and `c` both outlive the call.
        p.beforeStart = [&] { p.SetMover(1, {{"pay_Sort", c.paySort}, {"cost", c.cost}, {"isGetted", c.owned}}); };
        p.Launch();
        // The ride is settled before the browser opens, so what is checked is how stepping to
        // vehicle 1 draws it, not a refresh of a panel already open.
        if (c.ride == Ride::Equipped) p.gm().Set_CurMover(1, true);
        if (c.ride == Ride::Trial) p.gm().Time_Mover(240.0f, 1);
        Browse(p, 1);
        EXPECT_EQ(fixture::PanelScene::Shown(&p.equipButton->gameObject()), c.equip);
        EXPECT_EQ(fixture::PanelScene::Shown(&p.buyButton->gameObject()), c.buy);
        EXPECT_EQ(fixture::PanelScene::Shown(p.equipped), c.marker);
        EXPECT_EQ(fixture::PanelScene::Shown(p.goldPrice), c.gold);
        EXPECT_EQ(fixture::PanelScene::Shown(p.cashPrice), c.cash);
        if (c.gold) {
            EXPECT_EQ(p.goldPriceText->text, c.price);
        }
        if (c.cash) {
            EXPECT_EQ(p.cashPriceText->text, c.price);
        }

        // Stepping away: vehicle 2 is neither owned nor ridden, and of price kind AD.
        p.ui().Mover_GoLeft();
        // In the ridden and priced rows these widgets were on a moment ago, so the step must also
        // switch things off, not just switch the new ones on.
        EXPECT_FALSE(fixture::PanelScene::Shown(p.equipped));
        EXPECT_TRUE(fixture::PanelScene::Shown(&p.buyButton->gameObject()));
        EXPECT_FALSE(fixture::PanelScene::Shown(p.goldPrice));
        EXPECT_FALSE(fixture::PanelScene::Shown(p.cashPrice));
    }
}

TEST(VehicleBrowser, BuyingPaysWhenTheBalanceCoversThePriceAndOtherwiseSpendsNothing) {
    // `coins` and `gems` are the balances before the tap, and the After fields the balances
    // following it. Both currencies are listed so that a purchase is seen to leave the other one
    // alone.
    struct Case {
        const char* name;
        int paySort;
        int cost;
        int coins, gems;
        bool bought;
        int coinsAfter, gemsAfter;
    };
    // The limit is inclusive: 2500 coins buy a 2500 coin vehicle and leave 0, while 2499 buy
    // nothing. In the rows that are one short the other currency is ample, which shows that it is
    // not used instead.
    const Case cases[] = {
        {"coins, more than enough", 1, 2500, 3000, 50, true, 500, 50},
        {"coins, exactly enough", 1, 2500, 2500, 0, true, 0, 0},
        {"coins, one short", 1, 2500, 2499, 5000, false, 2499, 5000},
        {"gems, exactly enough", 2, 40, 10, 40, true, 10, 0},
        {"gems, one short", 2, 40, 100000, 39, false, 100000, 39},
        {"ad: never for sale", 0, 0, 100000, 100000, false, 100000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::PanelScene p;
        p.beforeStart = [&] { p.SetMover(1, {{"pay_Sort", c.paySort}, {"cost", c.cost}}); };
        p.Launch();
        p.gm().Add_Money(c.coins);
        p.gm().Add_Cash(c.gems);
        Browse(p, 1);
        // Goes through the button rather than calling Mover_Buy, so its wiring is covered too.
        p.Tap(p.buyButton->gameObject());

        EXPECT_EQ(p.gm().Get_CurMoney(), c.coinsAfter);
        EXPECT_EQ(p.gm().Get_CurCash(), c.gemsAfter);
        EXPECT_EQ(p.gm().Get_Mover(1)->IsGetted(), c.bought);
        // A bought vehicle is ridden at once and saved with its ownership, before any periodic save.
        EXPECT_EQ(p.gm().Get_CurMover(), c.bought ? 1 : -1);
        EXPECT_EQ(p.game.prefs().GetInt("CurMover"), c.bought ? 1 : -1);
        // Ownership is stored per vehicle as 0 or 1 under "Movers" plus its index, apart from the
        // ridden index in "CurMover".
        EXPECT_EQ(p.game.prefs().GetInt("Movers1"), c.bought ? 1 : 0);
        EXPECT_EQ(fixture::PanelScene::Shown(p.equipped), c.bought);
        EXPECT_EQ(fixture::PanelScene::Shown(&p.buyButton->gameObject()), !c.bought);
        // Equip stays hidden either way: a bought vehicle is already being ridden, and one not
        // bought cannot be equipped.
        EXPECT_FALSE(fixture::PanelScene::Shown(&p.equipButton->gameObject()));
        if (c.paySort == 1) {
            EXPECT_TRUE(fixture::PanelScene::Shown(p.goldPrice)) << "the price shows, bought or not";
        }
    }
}

TEST(VehicleBrowser, AnOwnedVehicleIsNeverChargedAgain) {
    fixture::PanelScene p;
    p.beforeStart = [&] { p.SetMover(1, {{"pay_Sort", 1}, {"cost", 100}, {"isGetted", true}}); };
    p.Launch();
    p.gm().Add_Money(1000);
    Browse(p, 1);
    // Called directly because an owned vehicle offers no buy button to tap. The 1000 coins would
    // cover the price of 100, so it is ownership that stops the charge.
    p.ui().Mover_Buy();
    EXPECT_EQ(p.gm().Get_CurMoney(), 1000);
    // The refused purchase does not equip the vehicle either; that is left to the equip button.
    EXPECT_EQ(p.gm().Get_CurMover(), -1);
    EXPECT_TRUE(fixture::PanelScene::Shown(&p.equipButton->gameObject()));
}

TEST(VehicleBrowser, EquipRidesTheBrowsedVehicleAndSaves) {
    fixture::PanelScene p;
    // Ownership alone does not put the player on the vehicle, so the equip button is on offer when
    // the browser reaches it.
    p.beforeStart = [&] { p.SetMover(2, {{"isGetted", true}}); };
    p.Launch();
    Browse(p, 2);
    ASSERT_TRUE(fixture::PanelScene::Shown(&p.equipButton->gameObject()));
    p.Tap(p.equipButton->gameObject());
    EXPECT_EQ(p.gm().Get_CurMover(), 2);
    EXPECT_EQ(p.game.prefs().GetInt("CurMover"), 2);
    EXPECT_TRUE(fixture::PanelScene::Shown(p.equipped));
    EXPECT_FALSE(fixture::PanelScene::Shown(&p.equipButton->gameObject()));
    EXPECT_FALSE(fixture::PanelScene::Shown(&p.buyButton->gameObject()));
}

TEST(VehicleBrowser, ExitTurnsTheCameraOffAndHidesOnceFadedOut) {
    fixture::PanelScene p;
    p.Launch();
    p.ui().Mover_On();
    // Finishes the fade-in, so that the exit starts from full alpha and its frame count is known.
    p.Tick(kFadeFrames);
    p.ui().Mover_Exit();
    // The camera goes off in the exit call itself, while the panel stays shown until its fade
    // ends.
    EXPECT_FALSE(p.browserCamera->Enabled());
    // 6 frames are 0.094 s, about halfway through the 0.2 s fade, so alpha must lie strictly
    // between its ends.
    p.Tick(6);
    EXPECT_TRUE(fixture::PanelScene::Shown(p.browser)) << "still fading";
    EXPECT_GT(p.browserGroup->alpha, 0.0f);
    EXPECT_LT(p.browserGroup->alpha, 1.0f);
    // The other 7 frames bring the total to 13, or 0.203 s, just past the end of the fade.
    p.Tick(kFadeFrames - 6);
    EXPECT_FALSE(fixture::PanelScene::Shown(p.browser));
    EXPECT_EQ(p.browserGroup->alpha, 0.0f);

    // Opened again halfway through a fade-out: the pending hide is dropped with the fade.
    p.ui().Mover_On();
    p.Tick(kFadeFrames);
    p.ui().Mover_Exit();
    p.Tick(6);
    p.ui().Mover_On();
    // A whole second is far longer than the fade that was cut short, so a hide left over from it
    // would have struck by now.
    p.Tick(kSecond);
    EXPECT_TRUE(fixture::PanelScene::Shown(p.browser));
    EXPECT_EQ(p.browserGroup->alpha, 1.0f);
    EXPECT_TRUE(p.browserCamera->Enabled());
}

TEST(VehicleBrowser, AnEmptyCatalogueShowsNothingToBuyOrRide) {
    fixture::Options o;
    // No vehicle 0 exists here, yet the selection still reads 0. Stepping, buying and equipping
    // must all cope with an index that points at nothing.
    o.movers = 0;
    fixture::PanelScene p(o);
    p.Launch();
    p.ui().Mover_On();
    p.ui().Mover_GoRight();
    p.ui().Mover_GoLeft();
    p.ui().Mover_Buy();
    p.ui().Mover_Equip();
    EXPECT_EQ(p.ui().Get_Mover_Selected(), 0);
    EXPECT_TRUE(p.Models().empty());
    EXPECT_FALSE(fixture::PanelScene::Shown(&p.buyButton->gameObject()));
    EXPECT_FALSE(fixture::PanelScene::Shown(&p.equipButton->gameObject()));
    EXPECT_FALSE(fixture::PanelScene::Shown(p.equipped));
    EXPECT_EQ(p.gm().Get_CurMover(), -1);
}

TEST(VehicleTrialPopup, OffersTheVehicleWithItsBonusPopsInAndAsksForPreviews) {
    struct Case {
        const char* language;
        const char* effect;
    };
    // The colour tag is never closed.
    const Case cases[] = {{"ko_KR.UTF-8", "속도 <color=green>20% 증가"}, {"en_US.UTF-8", "Speed <color=green>20%+"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fixture::PanelScene p(Language(c.language));
        p.Launch();
        Browse(p, 1);  // the browser's model goes; the popup shares the holder
        // Cameras may already have renders pending from the launch, so their counts are noted
        // first and compared as a difference of one.
        std::vector<int> owed;
        for (engine::Camera* cam : p.hud->previewCameras) owed.push_back(p.hud->previews->Get_PendingFrames(cam));
        p.ui().FreeMover_On(2);

        EXPECT_TRUE(fixture::PanelScene::Shown(p.trial));
        EXPECT_EQ(p.ui().Get_curFreeMover_Index(), 2);
        EXPECT_EQ(p.effectText->text, c.effect);
        ASSERT_NE(ModelMover(p), nullptr);
        EXPECT_EQ(ModelMover(p)->NameE, "Vehicle2");
        // The popup's copy spins just as the browser's does.
        EXPECT_TRUE(OnlyModel(p)->GetComponent<Rotator>()->Enabled());
        // Every preview camera is owed one more render.
        for (std::size_t i = 0; i < owed.size(); ++i)
            EXPECT_EQ(p.hud->previews->Get_PendingFrames(p.hud->previewCameras[i]), owed[i] + 1);
        // Read before any Tick, this is the scale the pop-in starts from; the window then shrinks
        // to its resting size.
        EXPECT_FLOAT_EQ(p.trialWindow->transform().LocalScale().x, 1.510222f);
        p.Tick(kPopFrames);
        // It rests below full size.
        EXPECT_EQ(p.trialWindow->transform().LocalScale(), glm::vec3(0.89394f));
    }
}

TEST(VehicleTrialPopup, AVehicleMissingFromTheCatalogueOpensNothing) {
    fixture::PanelScene p;
    p.Launch();
    // The indices just outside the usual three vehicles, 0 to 2.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        // Created anew for each index, so the warning for -1 cannot stand in for the one due for
        // 3.
        engine::LogCapture log;
        p.ui().FreeMover_On(index);
        EXPECT_TRUE(log.Contains("FreeMover_On", engine::LogLevel::Warning));
        EXPECT_FALSE(fixture::PanelScene::Shown(p.trial));
        EXPECT_TRUE(p.Models().empty());
    }
}

TEST(VehicleTrialPopup, TheRewardRidesTheVehicleFor240SecondsAndASecondRewardRestartsTheClock) {
    // Both kinds of ownership are run because the end of a trial must neither grant a vehicle nor
    // take one away.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "an owned vehicle" : "a vehicle not owned");
        fixture::PanelScene p;
        p.beforeStart = [&] { p.SetMover(1, {{"isGetted", owned}}); };
        p.Launch();
        p.ui().FreeMover_On(1);
        // Delivers the reward directly, with no ad involved, so the clock starts on a known frame.
        p.ui().FreeMover_AdEnd();
        EXPECT_EQ(p.gm().Get_CurMover(), 1);
        EXPECT_EQ(p.game.prefs().GetInt("CurMover"), 1);

        p.Tick(100 * kSecond);
        p.ui().FreeMover_AdEnd();
        // This is one frame short of 240 s after the second reward, and almost 340 s after the
        // first. Had the first clock kept running, the ride would have ended long before; the
        // single Tick that follows ends it exactly.
        p.Tick(240 * kSecond - 1);
        EXPECT_EQ(p.gm().Get_CurMover(), 1) << "240 s from the second reward, not the first";
        p.Tick(1);
        EXPECT_EQ(p.gm().Get_CurMover(), -1);
        EXPECT_TRUE(fixture::PanelScene::Shown(p.trial)) << "only its close button closes it";
        EXPECT_EQ(p.gm().Get_Mover(1)->IsGetted(), owned);
    }
}

TEST(FreeGiftPopup, ShowsTheAmountInItsCurrencysGroupAndPopsIn) {
    struct Case {
        const char* language;
        bool isCash;
        int value;
        const char* title;
        const char* amount;
    };
    // Coins are shortened with rounding to two decimals: 4999 is 4.999 thousand and reads 5.00K.
    const Case cases[] = {
        {"en_US.UTF-8", true, 7, "Free Cash", "7"},
        {"en_US.UTF-8", false, 2500, "Free Coin", "2.50K"},
        {"ko_KR.UTF-8", true, 3, "무료 캐시", "3"},
        {"ko_KR.UTF-8", false, 4999, "무료 코인", "5.00K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.title);
        fixture::PanelScene p(Language(c.language));
        p.Launch();
        // The other currency first: reopening hides its group.
        p.ui().FreeC_On(!c.isCash, 1000);
        p.ui().FreeC_On(c.isCash, c.value);

        EXPECT_TRUE(fixture::PanelScene::Shown(p.gift));
        EXPECT_EQ(p.ui().Get_FreeC_IsCash(), c.isCash);
        // The popup keeps the raw amount, 2500 rather than the 2.50K it shows, so rounding in the
        // text does not change what is paid.
        EXPECT_EQ(p.ui().Get_FreeC_Value(), c.value);
        EXPECT_EQ(p.giftTitle->text, c.title);
        EXPECT_EQ(fixture::PanelScene::Shown(p.giftGems), c.isCash);
        EXPECT_EQ(fixture::PanelScene::Shown(p.giftCoins), !c.isCash);
        EXPECT_EQ((c.isCash ? p.giftGemText : p.giftCoinText)->text, c.amount);
        EXPECT_FLOAT_EQ(p.giftWindow->transform().LocalScale().x, 1.565557f);
        p.Tick(kPopFrames);
        // The comparison is exact, so the pop-in has to land on its end value and not just near
        // it.
        EXPECT_EQ(p.giftWindow->transform().LocalScale(), glm::vec3(0.89394f));
    }
}

TEST(VehiclePopups, CloseOperationsHideThemAndNothingElse) {
    fixture::PanelScene p;
    p.Launch();
    // Both popups are open together, so closing one shows that the other is left alone.
    p.ui().FreeMover_On(0);
    p.ui().FreeC_On(false, 1000);
    p.ui().FreeMover_Off();
    EXPECT_FALSE(fixture::PanelScene::Shown(p.trial));
    EXPECT_TRUE(fixture::PanelScene::Shown(p.gift));
    p.ui().FreeC_Off();
    EXPECT_FALSE(fixture::PanelScene::Shown(p.gift));
    // Closing pays nothing out: no ride from the trial and no coins from the gift.
    EXPECT_EQ(p.gm().Get_CurMover(), -1);
    EXPECT_EQ(p.gm().Get_CurMoney(), 0);
}

// --- through the ad service: a simulated network that fills and earns within a few frames ---

constexpr int kAdFrames = 30;

TEST(VehicleAds, AnEarnedTrialAdRidesTheOfferedVehicleAndTheSecondStartsAgain) {
    fixture::PanelScene p({}, true);
    p.Launch();
    // Gives the simulated network time to have an ad ready before the popup asks for one.
    p.Tick(kAdFrames);
    p.ui().FreeMover_On(2);
    p.ui().FreeMover_Clicked();
    p.Tick(kAdFrames);
    EXPECT_EQ(p.gm().Get_CurMover(), 2);
    EXPECT_TRUE(fixture::PanelScene::Shown(p.trial));

    p.Tick(200 * kSecond);
    // Clicked again on the popup that is still open, without a new FreeMover_On, so the offered
    // vehicle has to outlast the first reward.
    p.ui().FreeMover_Clicked();
    p.Tick(kAdFrames);
    // 200 s and 100 s make more than 300 s since the first reward, beyond its 240 s, but only
    // about 100 s since the second.
    p.Tick(100 * kSecond);
    EXPECT_EQ(p.gm().Get_CurMover(), 2) << "the second ad restarted the trial";
}

TEST(VehicleAds, AnEarnedGiftAdCreditsTheAmountWithABurstEachTime) {
    for (bool isCash : {false, true}) {
        SCOPED_TRACE(isCash ? "gems" : "coins");
        fixture::PanelScene p({}, true);
        p.Launch();
        p.Tick(kAdFrames);
        const int value = isCash ? 7 : 2500;
        engine::UIParticleEmitter* burst = isCash ? p.hud->cashGet : p.hud->moneyGet;
        p.ui().FreeC_On(isCash, value);
        // The offer is not used up by one ad: the coin balance goes 2500, 5000 and the gem balance
        // 7, 14.
        for (int watched = 1; watched <= 2; ++watched) {
            SCOPED_TRACE(watched);
            p.ui().FreeC_Play();
            p.Tick(kAdFrames);
            EXPECT_EQ(isCash ? p.gm().Get_CurCash() : p.gm().Get_CurMoney(), watched * value);
            EXPECT_EQ(burst->PlayCount(), watched);
            // The same rate is expected after both ads, so it must not build up from one burst to
            // the next.
            EXPECT_EQ(burst->rate, isCash ? 7.0f : 50.0f);
            EXPECT_TRUE(fixture::PanelScene::Shown(p.gift));
        }
    }
}

// --- the shipped restaurant's panels ---

TEST(VehicleSceneData, TheHudButtonOpensTheBrowserOnAFilmedSpinningModelAndItsButtonsWork) {
    fixture::PlayedRestaurant r;
    ASSERT_TRUE(r.Begin());
    r.At("UI/ButtonSet").SetActive(true);  // as at the tutorial's end
    r.Tick();                               // the bar lays its buttons out
    r.Tap("UI/ButtonSet/Vehicle");
    r.Tick();

    // Kept for the check after closing, where the same object must be found hidden.
    engine::GameObject* browser = &r.At("UI/Vehicle");
    ASSERT_TRUE(fixture::PanelScene::Shown(browser));
    const engine::Camera* camera = &r.Get<engine::Camera>("VehicleStudio/BrowserCamera");
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(r.Get<engine::Text>("UI/Vehicle/Window/Name").text, "Scooter");
    EXPECT_EQ(r.Get<engine::Text>("UI/Vehicle/Window/Desc").text, "Speed 30%+");
    EXPECT_EQ(r.Get<engine::Text>("UI/Vehicle/Window/GoldPrice/Text").text, "3.00K");

    // The picture on the panel is the browser camera's, and it films the model and nothing of the restaurant.
    ASSERT_NE(camera->targetTexture, nullptr);
    // Both sides must hold the same texture object; a picture of its own would leave the panel
    // without the filmed model.
    EXPECT_EQ(r.Get<engine::RawImage>("UI/Vehicle/Window/Preview").renderTexture, camera->targetTexture);
    engine::GameObject* holder = &r.At("VehicleStudio/Content");
    ASSERT_EQ(holder->transform().ChildCount(), 1);
    engine::GameObject* model = &holder->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(camera->DrawsLayer(model->layer));
    EXPECT_EQ(model->layer, r.scene->NameToLayer("RecipePreview"));
    // Each part has its own layer, and the camera picks what it draws by layer, so a part left on
    // another one would be missing from the picture.
    for (engine::Transform* part : model->transform().Children()) EXPECT_EQ(part->gameObject().layer, model->layer);
    // In viewport terms 0.5 is the middle of the picture and a positive z lies in front of the
    // camera. The model may sit between 0.25 and 0.75 across and between 0.15 and 0.85 in height.
    const glm::vec3 seen = camera->WorldToViewportPoint(model->transform().Position());
    EXPECT_GT(seen.z, 0.0f);
    EXPECT_NEAR(seen.x, 0.5f, 0.25f);
    EXPECT_NEAR(seen.y, 0.5f, 0.35f);
    // Other preview studios share the layer; none may stand in this camera's shot.
    for (const engine::ShapeRenderer* shape : r.scene->FindObjectsOfType<engine::ShapeRenderer>(true)) {
        if (!camera->DrawsLayer(shape->gameObject().layer) || &shape->transform() == &model->transform()) continue;
        bool inStudio = false;
        // Walks up through the parents: a shape anywhere below the holder belongs to the model on
        // show and is exempt from the distance rule.
        for (const engine::Transform* t = &shape->transform(); t; t = t->Parent()) inStudio = inStudio || t == &holder->transform();
        if (inStudio) continue;
        EXPECT_GT(glm::distance(shape->transform().Position(), holder->transform().Position()), 30.0f)
            << shape->transform().Path() << " stands in the vehicle preview";
    }
    // Half a second of spin is measured as the length of the difference between the two
    // quaternions. For small turns that is about half the angle in radians, so 0.01 asks for a
    // little over one degree.
    const glm::quat before = model->transform().Rotation();
    r.Tick(32);
    EXPECT_GT(glm::length(glm::vec4(model->transform().Rotation().x - before.x, model->transform().Rotation().y - before.y,
                                    model->transform().Rotation().z - before.z, model->transform().Rotation().w - before.w)),
              0.01f)
        << "the preview spins";

    struct Press {
        const char* button;
        const char* name;
    };
    // Right from the first vehicle wraps to the last, left returns to the Scooter, and another
    // left reaches the Bike, whose gem price is read next.
    const Press presses[] = {{"UI/Vehicle/Window/ArrowRight", "Kart"}, {"UI/Vehicle/Window/ArrowLeft", "Scooter"},
                             {"UI/Vehicle/Window/ArrowLeft", "Bike"}};
    for (const Press& press : presses) {
        r.Tap(press.button);
        EXPECT_EQ(r.Get<engine::Text>("UI/Vehicle/Window/Name").text, press.name) << press.button;
    }
    EXPECT_EQ(r.Get<engine::Text>("UI/Vehicle/Window/CashPrice/Text").text, "40");

    r.Tap("UI/Vehicle/Window/Close");
    r.Tick(kFadeFrames);
    EXPECT_FALSE(fixture::PanelScene::Shown(browser));
    EXPECT_FALSE(camera->Enabled());
}

TEST(VehicleSceneData, ThePopupsShowTheirOfferAndTheirButtonsCallTheirOperations) {
    fixture::PlayedRestaurant r;
    ASSERT_TRUE(r.Begin());
    UIManager* ui = UIManager::Instance;
    ASSERT_NE(ui, nullptr);

    ui->FreeMover_On(2);
    EXPECT_TRUE(fixture::PanelScene::Shown(&r.At("UI/FreeMoverPopup")));
    EXPECT_EQ(r.Get<engine::Text>("UI/FreeMoverPopup/Window/Bonus").text, "Speed <color=green>80%+");
    // Its picture comes from a camera that the on-demand renderer serves.
    const engine::Camera* camera = &r.Get<engine::Camera>("VehicleStudio/PopupCamera");
    EXPECT_EQ(r.Get<engine::RawImage>("UI/FreeMoverPopup/Window/Preview").renderTexture, camera->targetTexture);
    // The renderer serves the cameras on its own list, so the popup's camera has to be entered
    // there as well as feed the picture.
    const auto& listed = r.Get<RT_CameraOnDemandRenderer>("Managers/PreviewCameras").rtCameras;
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& c) { return c.Get() == camera; }));
    // At least one, not exactly one, because renders may already have been pending when the popup
    // opened.
    EXPECT_GE(r.Get<RT_CameraOnDemandRenderer>("Managers/PreviewCameras").Get_PendingFrames(camera), 1);

    ui->FreeC_On(false, 2500);
    EXPECT_EQ(r.Get<engine::Text>("UI/FreeGiftPopup/Window/Title").text, "Free Coin");
    EXPECT_TRUE(fixture::PanelScene::Shown(&r.At("UI/FreeGiftPopup/Window/Coin")));
    EXPECT_FALSE(fixture::PanelScene::Shown(&r.At("UI/FreeGiftPopup/Window/Cash")));
    EXPECT_EQ(r.Get<engine::Text>("UI/FreeGiftPopup/Window/Coin/Text").text, "2.50K");

    struct Binding {
        const char* button;
        const char* operation;
    };
    const Binding bindings[] = {{"UI/FreeMoverPopup/Window/AdButton", "FreeMover_Clicked"},
                                {"UI/FreeMoverPopup/Window/Close", "FreeMover_Off"},
                                {"UI/FreeGiftPopup/Window/AdButton", "FreeC_Play"},
                                {"UI/FreeGiftPopup/Window/Close", "FreeC_Off"}};
    for (const Binding& b : bindings) {
        SCOPED_TRACE(b.button);
        // The stored bindings are read instead of tapping each button, which checks the ad buttons
        // without starting an ad.
        const auto& onClick = r.Get<engine::Button>(b.button).onClick.bindings;
        // Exactly one binding: a second would run another operation on the same tap.
        ASSERT_EQ(onClick.size(), 1u);
        EXPECT_EQ(onClick[0].operation, b.operation);
        EXPECT_EQ(onClick[0].target.Get(), &ui->gameObject().transform());
    }
    // Opening the gift did not close the trial popup, so each close button still has its own popup
    // to hide.
    r.Tap("UI/FreeMoverPopup/Window/Close");
    r.Tap("UI/FreeGiftPopup/Window/Close");
    EXPECT_FALSE(fixture::PanelScene::Shown(&r.At("UI/FreeMoverPopup")));
    EXPECT_FALSE(fixture::PanelScene::Shown(&r.At("UI/FreeGiftPopup")));
}

TEST(VehicleSceneData, TheRiddenCopyOfATemplateStandsStill) {
    fixture::ShippedRestaurant r;
    ASSERT_TRUE(r.Open());
    r.Tick();
    GameManager* gm = GameManager::Instance;
    // Starts the ride without the popup, which leaves the player's holder as the only place under
    // test.
    gm->Time_Mover(240.0f, 2);
    r.Tick();
    engine::GameObject* holder = &r.At("Player/Character/MoverContent");
    // Without a copy the loop below would check nothing and still pass.
    ASSERT_GE(holder->transform().ChildCount(), 1);
    for (engine::Transform* copy : holder->transform().Children()) {
        // The spinner must be there but switched off: the browser and the popup enable it on their
        // own copies, the ride does not.
        const Rotator* spin = copy->gameObject().GetComponent<Rotator>();
        ASSERT_NE(spin, nullptr);
        EXPECT_FALSE(spin->Enabled());
    }
}

// --- what the load-time validator asks of these panels ---

}  // namespace
