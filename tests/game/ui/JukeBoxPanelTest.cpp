/*
 * Drives the jukebox panel through its UI hub and checks the rows, the money, the chosen song, the
 * saved values and the recorded sound calls. The scene's songs are swapped for a fixed catalogue
 * of four just before start-up, because the rows are built from that data at start. A test then
 * taps a row's buttons or calls the hub directly, and reads the row back as six visibility flags.
 * Songs are addressed by position throughout: the row number, the catalogue index and the digit in
 * the clip name are the same number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_JukeBoxElement.h"
#include "tests/support/VehicleFixture.h"

using nlohmann::json;

namespace {

constexpr int kPopFrames = 7;  // just over the 0.1 s pop-in

// The clip name comes from the index, so index 2 gives "Song2", the name the tests look up among
// the played sounds.
json Song(const std::string& name, const std::string& creator, int index, bool owned, int paySort, int cost) {
    return {{"name", name}, {"creatorName", creator}, {"music", "Song" + std::to_string(index)},
            {"isGetted", owned}, {"pay_Sort", paySort}, {"cost", cost}};
}

// Song 0 owned and free, then one song of each price kind.
json Catalogue(bool secondGemSongOwned = false) {
    // Price kind 1 is paid in coins, 2 in gems and 0 with an ad. The index given to an entry has
    // to equal its place in the array, or a row would be checked against another song's clip.
    return json::array({Song("Burger Time", "Grill House Band", 0, true, 1, 0),
                        Song("Grill Groove", "DJ Patty", 1, false, 1, 2000),
                        Song("Night Shift", "The Fryers", 2, secondGemSongOwned, 2, 30),
                        Song("Sponsored", "Ad Studio", 3, false, 0, 0)});
}

// Null counts as hidden. The object's own flag is read and not its parents', so a row can be
// examined while the panel around it is closed.
bool On(const engine::GameObject* o) { return o && o->ActiveSelf(); }
bool On(const engine::Button* b) { return b && b->gameObject().ActiveSelf(); }

// What a row shows, in the order of its parts.
struct RowLook {
    // The braces in the tests follow this order: {false, true, false, false, true, false} is a buy
    // button with a coin marker.
    bool equip, buy, playing, ad, gold, cash;
};

RowLook Look(const UI_JukeBoxElement& row) {
    return {On(row.EquipButton.Get()), On(row.BuyButton.Get()), On(row.EquippedObject.Get()),
            On(row.AdObject.Get()),    On(row.GoldObject.Get()), On(row.CashObject.Get())};
}

// Takes one snapshot and compares it with non-fatal checks, so a single failing call names each
// part that differs.
void ExpectLook(const UI_JukeBoxElement& row, const RowLook& want) {
    const RowLook got = Look(row);
    EXPECT_EQ(got.equip, want.equip) << "equip button";
    EXPECT_EQ(got.buy, want.buy) << "buy button";
    EXPECT_EQ(got.playing, want.playing) << "playing marker";
    EXPECT_EQ(got.ad, want.ad) << "ad marker";
    EXPECT_EQ(got.gold, want.gold) << "coin marker";
    EXPECT_EQ(got.cash, want.cash) << "gem marker";
}

struct JukeBoxScene : fixture::PanelScene {
    explicit JukeBoxScene(bool secondGemSongOwned = false) {
        // Must be set before Launch, which builds the rows; songs swapped in later would not reach
        // them.
        beforeStart = [this, secondGemSongOwned] { SetSongs(Catalogue(secondGemSongOwned)); };
        Launch();
    }
    UI_JukeBoxElement& Row(int i) {
        // The rows are fetched anew on each call, so a reference is never taken from a list that a
        // rebuild has replaced. The check below merely reports a bad index; at() then throws
        // instead of returning a row past the end.
        std::vector<UI_JukeBoxElement*> rows = Rows();
        EXPECT_LT(i, static_cast<int>(rows.size()));
        return *rows.at(static_cast<std::size_t>(i));
    }
};

TEST(JukeBoxPanel, BuildsOneRowPerSongAtStartWithItsPriceMarker) {
    JukeBoxScene p;
    EXPECT_FALSE(fixture::PanelScene::Shown(p.jukebox)) << "the panel starts closed";
    // Fatal, since the loop below indexes four rows.
    ASSERT_EQ(p.Rows().size(), 4u);
    const char* names[] = {"Burger Time", "Grill Groove", "Night Shift", "Sponsored"};
    const char* creators[] = {"Grill House Band", "DJ Patty", "The Fryers", "Ad Studio"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Row(i).NameText->text, names[i]);
        EXPECT_EQ(p.Row(i).DescText->text, creators[i]);
    }
    // Song 0 plays in a new game: its marker only, and no price, being owned from the start.
    ExpectLook(p.Row(0), {false, false, true, false, false, false});
    ExpectLook(p.Row(1), {false, true, false, false, true, false});
    // A price in the thousands is shortened, 2000 becoming 2.00K, while the 30 gems of the next
    // row are shown as they are.
    EXPECT_EQ(p.Row(1).GoldText->text, "2.00K");
    ExpectLook(p.Row(2), {false, true, false, false, false, true});
    EXPECT_EQ(p.Row(2).CashText->text, "30");
    ExpectLook(p.Row(3), {false, true, false, true, false, false});
}

TEST(JukeBoxPanel, BuildingAgainReplacesTheRows) {
    JukeBoxScene p;
    p.ui().JukeBox_Set();
    EXPECT_EQ(p.Rows().size(), 4u);
    // The holder's children are counted after a frame has passed; by then the old rows must be
    // gone, or there would be eight.
    p.Tick();
    EXPECT_EQ(p.rowHolder->transform().ChildCount(), 4);
}

TEST(JukeBoxPanel, OpensWithAPopInAndClosesLeavingTheSongPlaying) {
    JukeBoxScene p;
    p.ui().JukeBox_On();
    EXPECT_TRUE(fixture::PanelScene::Shown(p.jukebox));
    // The window starts larger than its final size and shrinks to 1.
    EXPECT_FLOAT_EQ(p.jukeboxWindow->transform().LocalScale().x, 1.7427f);
    p.Tick(kPopFrames);
    EXPECT_EQ(p.jukeboxWindow->transform().LocalScale(), glm::vec3(1.0f));
    // Cleared after opening, so the empty list below speaks for the closing alone.
    p.game.audio->Clear();
    p.ui().JukeBox_Off();
    EXPECT_FALSE(fixture::PanelScene::Shown(p.jukebox));
    EXPECT_EQ(p.gm().Get_CurJukeBox(), 0);
    EXPECT_TRUE(p.game.audio->Calls().empty()) << "closing touches no sound";
}

TEST(JukeBoxPanel, BuyingACoinSongPaysPlaysItAtOnceAndSavesTheChoice) {
    JukeBoxScene p;
    // The price is 2000, which leaves 500 of these coins.
    p.gm().Add_Money(2500);
    p.ui().JukeBox_On();
    p.game.audio->Clear();
    p.Tap(p.Row(1).BuyButton->gameObject());

    EXPECT_EQ(p.gm().Get_CurMoney(), 500);
    EXPECT_EQ(p.gm().Get_CurJukeBox(), 1);
    EXPECT_EQ(p.game.Played("Song1"), 1);
    // Two separate keys are saved: the index of the current song, and an ownership flag for song
    // 1.
    EXPECT_EQ(p.game.prefs().GetInt("CurJukeBox"), 1);
    EXPECT_EQ(p.game.prefs().GetInt("JukeBoxes1"), 1);
    // Now playing; its price marker stays. The song played before offers its button again.
    ExpectLook(p.Row(1), {false, false, true, false, true, false});
    ExpectLook(p.Row(0), {true, false, false, false, false, false});
}

TEST(JukeBoxPanel, AShortOrAdPurchaseChangesNothing) {
    struct Case {
        const char* name;
        int row;
        int coins, gems;
    };
    // The other currency is ample in both short cases, so a price charged to the wrong one would
    // go through and be noticed. The ad song is tried with plenty of both, which must not buy it
    // either.
    const Case cases[] = {{"coins, one short", 1, 1999, 1000}, {"gems, one short", 2, 100000, 29}, {"ad", 3, 100000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JukeBoxScene p;
        p.gm().Add_Money(c.coins);
        p.gm().Add_Cash(c.gems);
        p.ui().JukeBox_On();
        // Taken after opening, so the later comparison shows what the tap changed and not what
        // opening did.
        const RowLook before = Look(p.Row(c.row));
        p.game.audio->Clear();
        p.Tap(p.Row(c.row).BuyButton->gameObject());

        EXPECT_EQ(p.gm().Get_CurMoney(), c.coins);
        EXPECT_EQ(p.gm().Get_CurCash(), c.gems);
        EXPECT_FALSE(p.gm().Get_JukeBox(c.row)->IsGetted());
        EXPECT_EQ(p.gm().Get_CurJukeBox(), 0);
        EXPECT_EQ(p.game.Played("Song" + std::to_string(c.row)), 0);
        ExpectLook(p.Row(c.row), before);
    }
}

TEST(JukeBoxPanel, EachRowsPlayButtonPlaysItsOwnSong) {
    JukeBoxScene p(true);  // the gem song is owned too
    p.ui().JukeBox_On();
    // Owned when the row was built, so there is no gem marker, unlike a song bought later in the
    // game.
    ExpectLook(p.Row(2), {true, false, false, false, false, false});
    p.game.audio->Clear();
    p.Tap(p.Row(2).EquipButton->gameObject());
    EXPECT_EQ(p.gm().Get_CurJukeBox(), 2);
    EXPECT_EQ(p.game.Played("Song2"), 1);
    EXPECT_EQ(p.game.prefs().GetInt("CurJukeBox"), 2);
    ExpectLook(p.Row(2), {false, false, true, false, false, false});
    ExpectLook(p.Row(0), {true, false, false, false, false, false});

    // Going back to song 0 shows that the buttons kept their own indexes rather than sharing the
    // last one bound.
    p.Tap(p.Row(0).EquipButton->gameObject());
    EXPECT_EQ(p.gm().Get_CurJukeBox(), 0);
    ExpectLook(p.Row(2), {true, false, false, false, false, false});
}

TEST(JukeBoxPanel, TheSongNowPlayingShowsOnlyItsMarkerEvenWhenNotOwned) {
    JukeBoxScene p;
    p.gm().Set_CurJukeBox(3, true);
    p.ui().JukeBox_On();
    // Playing hides the buy button even though the song was never bought; the ad marker stays, as
    // it was set when the row was built.
    ExpectLook(p.Row(3), {false, false, true, true, false, false});
    ExpectLook(p.Row(0), {true, false, false, false, false, false});
}

// The rows are built before the save is read: a song bought in an earlier run is owned by
// then, but its row was made from the scene data, price marker and buy binding included.
TEST(JukeBoxPanel, RowsOfALoadedGameKeepTheSceneDatasPriceMarkers) {
    JukeBoxScene p;
    p.gm().Set_TutorialInt(4);  // a finished tutorial: the save counts from now on
    p.gm().Add_Money(2500);
    p.ui().JukeBoxBuy(1);
    ASSERT_EQ(p.gm().Get_CurJukeBox(), 1);

    p.Relaunch();
    ASSERT_TRUE(p.gm().Get_TutorialEnd());
    // The catalogue lists song 1 as not owned, so ownership here can come only from the save.
    ASSERT_TRUE(p.gm().Get_JukeBox(1)->IsGetted());
    p.ui().JukeBox_On();
    ExpectLook(p.Row(1), {false, false, true, false, true, false});
    p.Tap(p.Row(0).EquipButton->gameObject());
    // The play button and the coin marker show together, a mix that a song owned in the scene data
    // does not have.
    ExpectLook(p.Row(1), {true, false, false, false, true, false});

    // Owned: a buy reaching it anyway charges nothing.
    p.ui().JukeBoxBuy(1);
    EXPECT_EQ(p.gm().Get_CurMoney(), 500);
    EXPECT_EQ(p.gm().Get_CurJukeBox(), 0);
}

TEST(JukeBoxPanel, OperationsOutsideTheCatalogueDoNothing) {
    JukeBoxScene p;
    // Enough for any price in the catalogue, so a refusal below cannot be due to lack of coins.
    p.gm().Add_Money(100000);
    // The nearest indexes on either side of the valid range 0 to 3.
    for (int index : {-1, 4}) {
        SCOPED_TRACE(index);
        p.ui().JukeBoxBuy(index);
        p.ui().JukeBoxEquip(index);
        p.ui().JukeBoxBuySuccess(index);
        EXPECT_EQ(p.gm().Get_CurMoney(), 100000);
        EXPECT_EQ(p.gm().Get_CurJukeBox(), 0);
    }
}

}  // namespace
