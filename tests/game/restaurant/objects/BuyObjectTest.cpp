/*
 * Stands the player on purchase spots and checks, frame by frame, how a price is paid off and what
 * completing a spot sets going. Standing still fills a timer; each time it runs out, a part of the
 * price moves from the wallet into the spot, with a sound, a save and a flying coin. The part that
 * completes the price hides the spot, shows what it sells and the next spot in the chain. The last
 * tests quit and launch again on the same preferences to see what a save restores. Tests set up
 * the scene data in Launch's callback and clear the audio record before the sounds they count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/BuyObjectElement.h"
#include "tests/support/GrowthFixture.h"

namespace {

using fixture::GrowthFixture;
constexpr float kDt = GrowthFixture::kDt;
// At 1/64 s a frame, standing time first exceeds 0.05 s after four frames: a fresh spot
// takes its first part in the fifth frame and every fourth frame after that.
constexpr int kFirstPart = 5;
constexpr int kPartEvery = 4;

// Holds for a fresh spot and an unbroken stand, with at least one part: 1 part takes 5 frames, 20
// parts take 5 + 4 * 19 = 81.
int FramesForParts(int parts) { return kFirstPart + kPartEvery * (parts - 1); }

// Spot 0, with this price and no tutorial flag.
void LaunchPriced(GrowthFixture& f, int cost, bool isMoney = true) {
    f.Launch([&](GrowthFixture& g) { g.SetSpot(0, {{"Cost", cost}, {"IsMoney", isMoney}, {"Tutorial2", false}}); });
}

// Watches the flying coins frame by frame: how many there ever were, and that each one
// closer than 2.0 to its target is scaled to half that distance.
struct CoinWatch {
    // Look meets the same coin on many frames; keeping keys in a set counts it once.
    std::set<std::uint64_t> seen;
    // Has to be called after each frame, or a coin that lives briefly could be missed from the
    // count.
    void Look(GrowthFixture& f) {
        for (BuyObjectElement* coin : f.Flying()) {
            seen.insert(engine::Ref<BuyObjectElement>(coin).Key());
            const glm::vec3 target = coin->Dest->transform().Position() + glm::vec3(0.0f, -1.0f, 0.0f);
            const float d = glm::distance(coin->transform().Position(), target);
            if (d < BuyObjectElement::DistaceToSize) {
                // At a distance of 2.0 this gives a scale of 1, at 1.0 a scale of 0.5, so a coin
                // shrinks steadily as it closes in.
                EXPECT_FLOAT_EQ(coin->transform().LocalScale().x, d * 0.5f);
            }
            EXPECT_GE(d, BuyObjectElement::ArriveDistance) << "an arrived coin is gone";
        }
    }
};

}  // namespace

TEST(BuyObjectTest, A2000CoinSpotTakesTwentyPartsWithNineteenFlyingCoinsThatAllLand) {
    GrowthFixture f;
    LaunchPriced(f, 2000);
    EXPECT_EQ(f.Label(0).text, "2.00K");
    EXPECT_TRUE(f.Obj("Buy0/Label/CoinIcon")->ActiveSelf());
    EXPECT_FALSE(f.Obj("Buy0/Label/GemIcon")->ActiveSelf());
    f.gm().Add_Money(5000);
    f.game.audio->Clear();

    f.PlacePlayer(GrowthFixture::SpotAt(0));
    // Stops one frame before the first part is due, which pins the payment to exactly the fifth
    // frame.
    f.Tick(kDt, kFirstPart - 1);
    EXPECT_EQ(f.game.Played("UseMoney"), 0);
    f.Tick();
    EXPECT_EQ(f.game.Played("UseMoney"), 1);
    EXPECT_EQ(f.gm().Get_CurMoney(), 4900);
    EXPECT_EQ(f.game.prefs().GetInt("money"), 4900) << "each part saves";
    ASSERT_EQ(f.Flying().size(), 1u);
    EXPECT_EQ(f.Flying()[0]->transform().Position(), GrowthFixture::SpotAt(0) + glm::vec3(0.0f, 1.0f, 0.0f))
        << "it leaves from above the player";
    f.Tick();
    EXPECT_EQ(f.Label(0).text, "1.90K");

    CoinWatch coins;
    // The condition also does the watching, so coins are inspected as the frames go by until the
    // spot hides.
    const int frames = f.TickUntil([&] {
        coins.Look(f);
        return !f.SpotShown(0);
    });
    // The six frames already run are added back, giving 81 in all. An extra Tick above would have
    // to be counted here too.
    EXPECT_EQ(frames + kFirstPart + 1, FramesForParts(20));
    // The completing part is paid and heard like the others, 20 * 100 in all, but launches no
    // coin. That is why this count is one higher than the coins seen.
    EXPECT_EQ(f.game.Played("UseMoney"), 20);
    EXPECT_EQ(f.gm().Get_CurMoney(), 3000);
    EXPECT_EQ(f.game.Played("WhiteEffectSound"), 1);
    EXPECT_TRUE(f.SpotShown(1));

    EXPECT_GT(f.TickUntil([&] {
        coins.Look(f);
        return f.Flying().empty();
    }, 64), 0);
    EXPECT_EQ(coins.seen.size(), 19u) << "every part but the completing one flies";
    f.Tick(kDt, 64);
    EXPECT_TRUE(f.Flying().empty());
    EXPECT_EQ(f.gm().Get_CurMoney(), 3000) << "the coins only show the payment";
}

TEST(BuyObjectTest, PricesArePaidInTwentiethsOfAtLeastOneUntilPaidOrTheWalletIsEmpty) {
    struct Case {
        const char* name;
        int cost;
        int wallet;
        int parts;  // payments taken
        int left;   // in the wallet
        bool completes;
        const char* label;  // while the spot is still shown
    };
    // A part is the price divided by 20 in whole numbers, at least 1 unless the price is 0, and
    // the last one is not trimmed: 55 / 20 gives 2, and 28 parts take 56, leaving 44 of 100. With
    // a price of 2000 a part is 100, so a wallet of 30 gives all it has and 1970 remain.
    const Case cases[] = {
        {"55 takes 2 a part; the 28th brings it to 56", 55, 100, 28, 44, true, nullptr},
        {"19 would take 0 a part; it takes 1", 19, 100, 19, 81, true, nullptr},
        {"1", 1, 100, 1, 99, true, nullptr},
        {"0 completes at its first part, taking nothing", 0, 1, 1, 1, true, nullptr},
        {"a wallet short of a part is emptied, then the spot waits", 2000, 30, 1, 0, false, "1.97K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowthFixture f;
        // The scene data refuses prices of 1 to 19; a spot given one at run time still pays
        // it, in ones.
        const bool refusedByTheData = c.cost > 0 && c.cost < 20;
        LaunchPriced(f, refusedByTheData ? 20 : c.cost);
        // Set after the launch has read a valid 20 and before the player steps on the spot, so the
        // part size follows the price set at run time.
        if (refusedByTheData) f.Spot(0).Cost = c.cost;
        f.gm().Add_Money(c.wallet);
        f.game.audio->Clear();
        f.PlacePlayer(GrowthFixture::SpotAt(0));
        CoinWatch coins;
        for (int frame = 1; frame <= FramesForParts(c.parts); ++frame) {
            // Checked before each frame, the last included, so the spot must vanish in exactly the
            // frame of its final part, neither earlier nor later.
            EXPECT_TRUE(f.SpotShown(0)) << "frame " << frame;
            f.Tick();
            coins.Look(f);
        }
        EXPECT_EQ(f.SpotShown(0), !c.completes);
        // One more second shows that nothing further is charged, whether the spot is finished or
        // waits with an empty wallet.
        f.Tick(kDt, 64);
        coins.Look(f);
        EXPECT_EQ(f.game.Played("UseMoney"), c.parts);
        EXPECT_EQ(f.gm().Get_CurMoney(), c.left);
        EXPECT_EQ(static_cast<int>(coins.seen.size()), c.completes ? c.parts - 1 : c.parts);
        if (c.label) {
            EXPECT_EQ(f.Label(0).text, c.label);
        }
    }
}

TEST(BuyObjectTest, LeavingKeepsWhatWasPaidAndTheTimerResumesOnReturn) {
    GrowthFixture f;
    LaunchPriced(f, 2000);
    f.gm().Add_Money(30);
    f.PlacePlayer(GrowthFixture::SpotAt(0));
    // Parts fall due in frames 5, 9 and 13. The first takes the 30 coins, the others find nothing
    // but still restart the timer, so stopping at frame 13 leaves it at one frame's time.
    f.Tick(kDt, kFirstPart + 8);
    EXPECT_EQ(f.gm().Get_CurMoney(), 0);

    // Away, with more coins: nothing happens.
    f.PlacePlayer(GrowthFixture::SpotAt(0) + glm::vec3(0.0f, 0.0f, 1.0f));
    // A distance of exactly 1.0 already counts as off the spot, while 0.99 further down counts as
    // on it.
    f.gm().Add_Money(170);
    f.game.audio->Clear();
    f.Tick(kDt, 64);
    EXPECT_EQ(f.game.Played("UseMoney"), 0);
    EXPECT_EQ(f.Label(0).text, "1.97K");

    // Back: the timer stood at one frame's time, so the next part comes a frame early.
    f.PlacePlayer(GrowthFixture::SpotAt(0) + glm::vec3(0.0f, 0.0f, 0.99f));
    f.Tick(kDt, kFirstPart - 2);
    EXPECT_EQ(f.game.Played("UseMoney"), 0);
    f.Tick();
    EXPECT_EQ(f.gm().Get_CurMoney(), 70);
    // One part interval and a spare frame. The spot has then received 30 + 100 + 70 = 200, which
    // leaves 1.80K on the label.
    f.Tick(kDt, kPartEvery + 1);
    EXPECT_EQ(f.gm().Get_CurMoney(), 0) << "the last 70 are short of a part and all taken";
    EXPECT_EQ(f.Label(0).text, "1.80K");
    EXPECT_TRUE(f.SpotShown(0));
}

TEST(BuyObjectTest, PaysOnlyWhileThePlayerStandsStill) {
    GrowthFixture f;
    LaunchPriced(f, 2000);
    f.gm().Add_Money(5000);
    f.PlacePlayer(GrowthFixture::SpotAt(0));
    f.game.audio->Clear();

    // A tiny deflection walks a few centimetres in two seconds, but it is walking. (The
    // first drag crosses the drag threshold; both arrive in the same frame.)
    f.Press({60.0f, 0.0f});
    f.Drag({0.45f, 0.0f});
    f.Tick(kDt, 128);
    // The player is still well within the spot's reach, so it is the walking, not the distance,
    // that holds the payment back.
    EXPECT_LT(glm::distance(f.PlayerAt(), GrowthFixture::SpotAt(0)), 0.1f);
    EXPECT_EQ(f.game.Played("UseMoney"), 0);
    EXPECT_EQ(f.gm().Get_CurMoney(), 5000);

    f.Release();
    EXPECT_GT(f.TickUntil([&] { return f.game.Played("UseMoney") == 1; }, kFirstPart + 2), 0);
}

TEST(BuyObjectTest, AGemSpotTakesGemsOnlyAndWaitsWithoutAny) {
    GrowthFixture f;
    LaunchPriced(f, 40, false);
    EXPECT_TRUE(f.Obj("Buy0/Label/GemIcon")->ActiveSelf());
    EXPECT_FALSE(f.Obj("Buy0/Label/CoinIcon")->ActiveSelf());
    // The coins are there to be refused: they would cover the price of 40 if the spot took the
    // wrong currency.
    f.gm().Add_Money(500);
    f.game.audio->Clear();
    f.PlacePlayer(GrowthFixture::SpotAt(0));
    f.Tick(kDt, 64);
    EXPECT_EQ(f.game.Played("BuyByCash"), 0);
    EXPECT_EQ(f.game.Played("UseMoney"), 0);
    EXPECT_TRUE(f.Flying().empty());
    EXPECT_EQ(f.gm().Get_CurMoney(), 500);

    f.gm().Add_Cash(10);
    f.Tick(kDt, 2);
    CoinWatch gems;
    // With the two frames before, enough for five parts at one every fourth frame. A part is 40 /
    // 20 = 2 gems, so the 10 gems are used up.
    f.Tick(kDt, 4 * 5);
    for (int frame = 0; frame < 64; ++frame) {
        for (BuyObjectElement* gem : f.Flying()) EXPECT_EQ(gem->gameObject().name, "BuyGem");
        gems.Look(f);
        f.Tick();
    }
    EXPECT_EQ(f.game.Played("BuyByCash"), 5) << "2 gems a part";
    EXPECT_EQ(f.gm().Get_CurCash(), 0);
    EXPECT_EQ(f.gm().Get_CurMoney(), 500);
    EXPECT_EQ(f.Label(0).text, "30");
    EXPECT_TRUE(f.SpotShown(0));
}

TEST(BuyObjectTest, CompletionShowsWhatItSellsHidesWhatItReplacesAndEndsWithOneSave) {
    GrowthFixture f;
    f.Launch([](GrowthFixture& g) {
        g.SetObject("/Buy0", {{"active", false}});
        g.SetObject("/Buy1", {{"active", true}});
        // At a price of 20 a part is a single coin, and the 20 parts take 81 frames, within the
        // 200 allowed below.
        g.SetSpot(1, {{"Cost", 20}, {"ActiveObject3", "/Table2"}, {"DisActiveObject", "/DisActive0"}});
    });
    f.gm().Add_Money(100);
    f.PlacePlayer(GrowthFixture::SpotAt(1));
    ASSERT_GT(f.TickUntil([&] { return !f.SpotShown(1); }, 200), 0);

    EXPECT_TRUE(f.SpotShown(2));
    EXPECT_TRUE(f.Obj("Cashier1")->ActiveSelf());
    EXPECT_TRUE(f.Obj("Table2")->ActiveSelf());
    EXPECT_FALSE(f.Obj("DisActive0")->ActiveSelf());
    // The index names the last spot bought, not the one now on show, which is spot 2.
    EXPECT_EQ(f.gm().Get_CurBuyObjectIndex(), 1);
    // The game-state hub updates before the spots, so no periodic save came after it.
    engine::PrefsStore& p = f.game.prefs();
    EXPECT_EQ(p.GetInt("CurBuyObjectIndex"), 1);
    EXPECT_EQ(p.GetInt("Cashier1"), 1);
    EXPECT_EQ(p.GetInt("Table2"), 1);
    EXPECT_EQ(p.GetInt("DisActives0"), 1);
    EXPECT_EQ(p.GetInt("CurBuyObjectCost"), 0) << "the next spot's, which nothing was paid into";
    // Reading the store rather than the running game shows that the completion itself wrote the
    // wallet along with the chain's progress.
    EXPECT_EQ(p.GetInt("money"), 80);
    EXPECT_EQ(f.game.Played("WhiteEffectSound"), 1);
    EXPECT_TRUE(f.hud->confetti->IsPlaying());
    EXPECT_GT(f.hud->flash->alpha, 0.5f) << "the flash is up, fading";
}

TEST(BuyObjectTest, TheFlyOverGoesToTheNewPartForFourSecondsExceptAfterTheLastSpotOrWhenOff) {
    struct Case {
        const char* name;
        int spot;
        bool useAlarm;
        bool flies;
    };
    const Case cases[] = {
        {"a spot in the chain", 2, true, true},
        {"its fly-over switched off", 2, false, false},
        {"the last spot", 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowthFixture f;
        f.Launch([&](GrowthFixture& g) {
            g.SetObject("/Buy0", {{"active", false}});
            g.SetObject("/Buy" + std::to_string(c.spot), {{"active", true}});
            g.SetSpot(c.spot, {{"UseNextCameraAlarm", c.useAlarm}});
            // Within the 3 s the camera glides at 7 after its 1 s hold.
            const glm::vec3 at = GrowthFixture::SpotAt(2) + glm::vec3(0.0f, 0.0f, 20.0f);
            // The camera needs 20 / 7, about 2.9 s, after its hold of 1 s, so it arrives just
            // before the UI returns at 4 s. Placed further away, it would fail the last distance
            // check.
            g.SetObject("/FloorObject0", {{"position", {at.x, at.y, at.z}}});
        });
        // Both wallets are filled so that the cases work whichever currency their spot takes.
        f.gm().Add_Money(100);
        f.gm().Add_Cash(100);
        f.PlacePlayer(GrowthFixture::SpotAt(c.spot));
        ASSERT_GT(f.TickUntil([&] { return !f.SpotShown(c.spot); }, 200), 0);
        EXPECT_EQ(f.game.Played("WhiteEffectSound"), 1) << "every completion flashes";
        EXPECT_EQ(f.FlyingCamera(), c.flies);
        EXPECT_EQ(f.UiShown(), !c.flies);
        if (!c.flies) continue;

        // From the player to what the spot showed; after 4 s the UI is back.
        EXPECT_EQ(f.hud->flyCamera->transform().Position(), f.PlayerAt());
        // 256 frames make exactly 4 s, and the time has to exceed that, hence one more.
        EXPECT_EQ(f.TickUntil([&] { return f.UiShown(); }, 400), 257) << "more than 4 s at 1/64 s a frame";
        EXPECT_FALSE(f.FlyingCamera());
        EXPECT_LT(glm::distance(f.hud->flyCamera->transform().Position(), f.Obj("FloorObject0")->transform().Position()), 1e-4f);
    }
}

TEST(BuyObjectTest, TheTutorialSpotRaisesStepOneAndEverySpotWritesItsHint) {
    struct Case {
        const char* name;
        bool tutorial;
        const char* hint;
        int step;
    };
    const Case cases[] = {
        {"the tutorial's spot", true, "Pick up a burger", 1},
        {"another spot clears the hint", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowthFixture f;
        f.Launch([&](GrowthFixture& g) { g.SetSpot(0, {{"Tutorial2", c.tutorial}, {"TutorialText", c.hint}}); });
        // An old hint is put there first, so the empty one in the second case proves that the spot
        // really overwrites the text.
        f.hud->hint->text = "Buy a Table";
        f.gm().Add_Money(1000);
        f.PlacePlayer(GrowthFixture::SpotAt(0));
        ASSERT_GT(f.TickUntil([&] { return !f.SpotShown(0); }, 200), 0);
        EXPECT_EQ(f.hud->hint->text, c.hint);
        EXPECT_EQ(f.gm().Get_TutorialInt(), c.step);
        EXPECT_EQ(f.game.Active("CustomerManager"), c.tutorial) << "step 1 switches the customers on";
    }
}

// ---------------------------------------------------------------- the save

namespace {

// A finished tutorial with spots 0 to 2 bought: spot 3 (1000 coins, 50 a part) is shown.
void PlayToSpot3(GrowthFixture& f, int money) {
    f.Launch([](GrowthFixture& g) {
        g.SetObject("/Buy0", {{"active", false}});
        g.SetObject("/Buy3", {{"active", true}});
    });
    f.gm().Set_TutorialInt(4);
    // Holds the last spot bought, so 2 makes spot 3 the one on show after a relaunch. The setters
    // work on the running game and therefore follow Launch.
    f.gm().Set_CurBuyObjectIndex(2, true);
    f.gm().Add_Money(money);
}

}  // namespace

TEST(BuyObjectTest, APartialPaymentSurvivesARestartAndTheRestCompletesIt) {
    GrowthFixture f;
    PlayToSpot3(f, 1000);
    f.PlacePlayer(GrowthFixture::SpotAt(3));
    // 29 frames: seven parts of 50 put 350 into the spot and leave 650 in the wallet.
    f.Tick(kDt, FramesForParts(7));
    EXPECT_EQ(f.gm().Get_CurMoney(), 650);
    EXPECT_EQ(f.game.prefs().GetInt("CurBuyObjectCost"), 350);

    f.Relaunch();
    for (int i = 0; i < GrowthFixture::kSpots; ++i) EXPECT_EQ(f.SpotShown(i), i == 3) << "spot " << i;
    EXPECT_EQ(f.Spot(3).Get_CurCost(), 350) << "neither the spot's creation nor its start clears it";
    EXPECT_EQ(f.Label(3).text, "650");
    EXPECT_EQ(f.gm().Get_CurMoney(), 650);

    f.game.audio->Clear();
    f.PlacePlayer(GrowthFixture::SpotAt(3));
    // The 650 still owed are 13 parts, 53 frames. The standing timer is not carried over, so the
    // first part takes the full five frames again.
    ASSERT_EQ(f.TickUntil([&] { return !f.SpotShown(3); }, 200), FramesForParts(13));
    EXPECT_EQ(f.game.Played("UseMoney"), 13);
    EXPECT_EQ(f.gm().Get_CurMoney(), 0);
    EXPECT_TRUE(f.SpotShown(4));
    EXPECT_TRUE(f.Obj("Maker1")->ActiveSelf());
}

TEST(BuyObjectTest, TheRestoredPaymentIsReadWithinZeroToThePrice) {
    struct Case {
        const char* name;
        std::function<void(engine::PrefsStore&)> store;
        int curCost;
        bool warns;
    };
    const Case cases[] = {
        {"absent, as in older saves", [](engine::PrefsStore& p) { p.DeleteKey("CurBuyObjectCost"); }, 0, false},
        {"negative", [](engine::PrefsStore& p) { p.SetInt("CurBuyObjectCost", -20); }, 0, true},
        {"of the wrong type", [](engine::PrefsStore& p) { p.SetFloat("CurBuyObjectCost", 300.0f); }, 0, true},
        {"within the price", [](engine::PrefsStore& p) { p.SetInt("CurBuyObjectCost", 999); }, 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowthFixture f;
        PlayToSpot3(f, 0);
        // The store is changed between quitting and launching, so the next launch reads the
        // changed value and the old game can no longer write over it.
        f.game.Quit();
        c.store(f.game.prefs());
        // Capturing has to begin before Launch, since the warning comes while the save is read.
        engine::LogCapture log;
        f.Launch();
        EXPECT_TRUE(f.SpotShown(3));
        EXPECT_EQ(f.Spot(3).Get_CurCost(), c.curCost);
        EXPECT_EQ(log.Contains("CurBuyObjectCost", engine::LogLevel::Warning), c.warns);
    }
}

TEST(BuyObjectTest, ASpotRestoredFullyPaidCompletesAtItsNextFrameWithoutChargingAgain) {
    GrowthFixture f;
    PlayToSpot3(f, 500);
    f.game.Quit();
    // Above the price of 1000 the value is cut down to it, so the spot starts out fully paid.
    f.game.prefs().SetInt("CurBuyObjectCost", 5000);
    engine::LogCapture log;
    f.game.audio->Clear();
    f.Launch();
    // A single frame is enough, without the five a standing player needs, because no part has to
    // be taken.
    f.Tick();
    EXPECT_TRUE(log.Contains("CurBuyObjectCost", engine::LogLevel::Warning)) << "above the price of 1000";
    EXPECT_FALSE(f.SpotShown(3)) << "with the player far away";
    EXPECT_TRUE(f.SpotShown(4));
    EXPECT_TRUE(f.Obj("Maker1")->ActiveSelf());
    EXPECT_EQ(f.game.Played("UseMoney"), 0);
    EXPECT_EQ(f.gm().Get_CurMoney(), 500);
    // Completing moves the chain on as usual: spot 3 becomes the last one bought, and the stored
    // payment now belongs to spot 4, which has received nothing.
    EXPECT_EQ(f.game.prefs().GetInt("CurBuyObjectIndex"), 3);
    EXPECT_EQ(f.game.prefs().GetInt("CurBuyObjectCost"), 0);
}
