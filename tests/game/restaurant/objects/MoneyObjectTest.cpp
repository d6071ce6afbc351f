/*
 * Drives a restaurant's money piles frame by frame and checks how a reward travels: it is split
 * into items, the items fly to slots on the pile, are released one at a time to a nearby player,
 * chase that player and are credited on arrival. Time passes only through Tick, so waits and
 * speeds are measured in frames. Where the player is placed decides whether a pile holds its items
 * or gives them away, so the tests let items settle with the player away before stepping in.
 * Expected frame numbers depend on float sums of the frame time.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "tests/support/GameFloor.h"

namespace {

// A power of two, so sums of this step are exact in float and frame counts do not drift through
// rounding.
constexpr float kDt = 1.0f / 64;
constexpr glm::vec3 kFar = fixture::GameFloor::kAway;

// The piles of the restaurant's first table: bills, or gems with `isCash`.
struct MoneyScene : fixture::GameFloor {
    MoneyObject* pile = nullptr;
    engine::GameObject* payer = nullptr;
    glm::vec3 pileAt{};

    explicit MoneyScene(bool isCash = false) {
        Build();
        // Out of range from the start, so a pile filled by a test keeps its items until that test
        // moves the player in.
        PlacePlayer(kFar);
        const fixture::TableSet t = TableAt("Table0");
        pile = isCash ? t.gems : t.bills;
        pileAt = pile->transform().Position();
        // Five units off, so an item is still well short of its slot after the first frame, which
        // covers 12 / 64 = 0.1875 units.
        payer = Marker("Payer", pileAt + glm::vec3(0.0f, 0.0f, 5.0f));
        Tick(kDt);
    }
    // Until the pile is empty and nothing is left flying.
    void CollectAll() {
        // 256 frames are four seconds. Items leave four frames apart, the first in frame 5, so the
        // last of four goes in frame 17 and the rest of the time is for the flights.
        PlacePlayer(pileAt);
        Tick(kDt, 256);
    }
    // Counts only released items; those lying in a pile or on their way to a slot are elements
    // too, but are not free.
    int Flying() const {
        int n = 0;
        for (auto* e : const_cast<MoneyScene*>(this)->scene().FindObjectsOfType<MoneyObjectElement>())
            if (e->Get_Free()) ++n;
        return n;
    }
};

TEST(MoneyObjectTest, ItemsAreWorthTheirShareAndTheRemainderIsDropped) {
    struct Case {
        int count, reward, items, each;
    };
    // Each item gets the integer quotient: 100 over 3 items gives 33 each, so 99 is credited and 1
    // is lost. A count of zero or less makes no items and credits nothing, even with a reward of
    // 50.
    const Case cases[] = {
        {0, 50, 0, 0}, {-1, 50, 0, 0}, {2, 50, 2, 25}, {3, 100, 3, 33}, {2, 51, 2, 25}, {1, 1, 1, 1}, {4, 400, 4, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items for " << c.reward);
        MoneyScene s;
        const int before = s.gm().Get_CurMoney();
        s.pile->Add_Money(s.payer, c.count, c.reward);
        ASSERT_EQ(s.pile->Get_Count(), c.items);
        for (int i = 0; i < c.items; ++i) EXPECT_EQ(s.pile->Get_Element(i)->Get_Reward(), c.each);
        s.CollectAll();
        EXPECT_EQ(s.pile->Get_Count(), 0);
        EXPECT_EQ(s.Flying(), 0);
        EXPECT_EQ(s.gm().Get_CurMoney() - before, c.items * c.each);
    }
}

TEST(MoneyObjectTest, BillsFlyFromThePayerIntoLayersOfThreeByThree) {
    MoneyScene s;
    s.pile->Add_Money(s.payer, 10, 1000);
    // Created at the payer, one step of 12 units per second toward the slot after a frame.
    const glm::vec3 slot0 = s.pileAt + glm::vec3(-1.0f, 0.0f, 1.0f);
    // Checked before any Tick: Add_Money itself places the item at the payer, and movement starts
    // with the next frame.
    EXPECT_NEAR(glm::distance(s.pile->Get_Element(0)->transform().Position(), s.payer->transform().Position()), 0.0f, 1e-5f);
    s.Tick(kDt);
    const glm::vec3 start = s.payer->transform().Position();
    EXPECT_NEAR(glm::distance(s.pile->Get_Element(0)->transform().Position(), start), 12.0f * kDt, 1e-4f);
    EXPECT_LT(glm::distance(s.pile->Get_Element(0)->transform().Position(), slot0), glm::distance(start, slot0));

    s.Tick(kDt, 64);
    // Item i lies at x = -1 + 0.6 * (i % 3), z = 1 - 0.5 * (i / 3 % 3), y = 0.2 * (i / 9), with
    // integer division. Item 5 gives (0.2, 0, 0.5); item 9 starts the second layer above item 0.
    const glm::vec3 offsets[] = {
        {-1.0f, 0.0f, 1.0f}, {-0.4f, 0.0f, 1.0f}, {0.2f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.5f}, {-0.4f, 0.0f, 0.5f},
        {0.2f, 0.0f, 0.5f},  {-1.0f, 0.0f, 0.0f}, {-0.4f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f}, {-1.0f, 0.2f, 1.0f},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const glm::vec3 at = s.pile->Get_Element(i)->transform().Position() - s.pileAt;
        EXPECT_NEAR(at.x, offsets[i].x, 1e-5f);
        EXPECT_NEAR(at.y, offsets[i].y, 1e-5f);
        EXPECT_NEAR(at.z, offsets[i].z, 1e-5f);
    }

    // One release: every remaining item slides one slot toward the first.
    MoneyObjectElement* second = s.pile->Get_Element(1);
    MoneyObjectElement* tenth = s.pile->Get_Element(9);
    s.PlacePlayer(s.pileAt);
    // Exactly one release: the first comes in frame 5 and the next would come in frame 9, so the
    // player must be gone before then.
    s.Tick(kDt, 5);
    ASSERT_EQ(s.pile->Get_Count(), 9);
    s.PlacePlayer(kFar);
    s.Tick(kDt, 64);
    EXPECT_EQ(s.pile->Get_Element(0), second);
    EXPECT_NEAR(glm::distance(second->transform().Position(), slot0), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(tenth->transform().Position(), s.pileAt + glm::vec3(0.2f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST(MoneyObjectTest, ItemsLyingStillFollowTheirSlotsWhenThePileMovesOrLosesAnItem) {
    MoneyScene s;
    s.pile->Add_Money(s.payer, 4, 400);
    s.Tick(kDt, 64);
    // Takes the pile's position so that one check serves before and after the move. The table
    // holds four slots, enough for this test's items only.
    auto slotOf = [&](int i, const glm::vec3& pile) {
        const glm::vec3 offsets[] = {{-1.0f, 0.0f, 1.0f}, {-0.4f, 0.0f, 1.0f}, {0.2f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.5f}};
        return pile + offsets[i];
    };
    auto expectLaidOut = [&](const glm::vec3& pile) {
        for (int i = 0; i < s.pile->Get_Count(); ++i) {
            SCOPED_TRACE(testing::Message() << "item " << i);
            EXPECT_NEAR(glm::distance(s.pile->Get_Element(i)->transform().Position(), slotOf(i, pile)), 0.0f, 1e-5f);
        }
    };
    expectLaidOut(s.pileAt);

    // Long at rest, then the pile is carried off: the items go after it.
    const glm::vec3 moved = s.pileAt + glm::vec3(0.0f, 0.0f, -3.0f);
    s.pile->transform().SetPosition(moved);
    s.Tick(kDt);
    EXPECT_GT(glm::distance(s.pile->Get_Element(0)->transform().Position(), slotOf(0, s.pileAt)), 0.0f);
    s.Tick(kDt, 64);
    expectLaidOut(moved);

    // An item destroyed by someone else while lying there: the others close up.
    MoneyObjectElement* second = s.pile->Get_Element(1);
    s.scene().Destroy(&s.pile->Get_Element(0)->gameObject());
    s.Tick(kDt, 64);
    ASSERT_EQ(s.pile->Get_Count(), 3);
    EXPECT_EQ(s.pile->Get_Element(0), second);
    expectLaidOut(moved);
    EXPECT_EQ(s.Flying(), 0) << "nothing flies off while the player is away";
}

TEST(MoneyObjectTest, ReleasesOneItemPerIntervalWhileThePlayerIsInRange) {
    // The release frames after stepping in; with 0.025 s frames the float sums reach
    // 0.05 only after three frames (a double 0.05 would release after two).
    struct Case {
        float dt;
        std::vector<int> releases;
    };
    // The wait must exceed 0.05 s. At 1/64 s three frames give 0.046875 and four give 0.0625, so
    // releases are four frames apart: 5, 9, 13.
    const Case cases[] = {
        {1.0f / 64, {5, 9, 13}},
        {1.0f / 60, {4, 7, 10}},
        {0.025f, {4, 7, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt);
        MoneyScene s;
        s.pile->Add_Money(s.payer, 3, 300);
        s.Tick(c.dt, 64);
        // 1.9 from the pile: within 2.0.
        s.PlacePlayer(s.pileAt + glm::vec3(1.9f, 0.0f, 0.0f));
        std::vector<int> releases;
        // Saved up front, since index 0 names the next item once this one is released.
        MoneyObjectElement* oldest = s.pile->Get_Element(0);
        for (int frame = 1; frame <= 16; ++frame) {
            const int before = s.pile->Get_Count();
            s.Tick(c.dt);
            if (s.pile->Get_Count() < before) releases.push_back(frame);
            if (frame == c.releases[0]) {
                EXPECT_TRUE(oldest->Get_Free()) << "the oldest goes first";
            }
        }
        EXPECT_EQ(releases, c.releases);
    }
}

TEST(MoneyObjectTest, LeavingTheRangeStopsAndReenteringWaitsAfresh) {
    MoneyScene s;
    s.pile->Add_Money(s.payer, 4, 400);
    s.Tick(kDt, 64);
    s.PlacePlayer(s.pileAt + glm::vec3(0.0f, 0.0f, 2.0f));  // exactly 2.0: out of range
    // Twenty frames would release all four items (frames 5, 9, 13 and 17) if a distance of exactly
    // 2.0 counted as in range.
    s.Tick(kDt, 20);
    EXPECT_EQ(s.pile->Get_Count(), 4);

    s.PlacePlayer(s.pileAt);
    s.Tick(kDt, 7);  // released at frame 5, the next would come at frame 9
    EXPECT_EQ(s.pile->Get_Count(), 3);
    s.PlacePlayer(kFar);
    s.Tick(kDt, 20);
    EXPECT_EQ(s.pile->Get_Count(), 3);

    s.PlacePlayer(s.pileAt);
    // Had the time since the last release been carried over, the next item would go within these
    // four frames.
    s.Tick(kDt, 4);
    EXPECT_EQ(s.pile->Get_Count(), 3) << "a new visit waits more than 0.05 s again";
    s.Tick(kDt);
    EXPECT_EQ(s.pile->Get_Count(), 2);
}

TEST(MoneyObjectTest, AFreedItemChasesThePlayerAndCreditsOnArrival) {
    MoneyScene s;
    s.pile->Add_Money(s.payer, 1, 100);
    s.Tick(kDt, 64);
    const int money = s.gm().Get_CurMoney();
    s.audio->Clear();
    const int bursts = s.coinBurst->PlayCount();

    s.PlacePlayer(s.pileAt);
    s.Tick(kDt, 5);
    // A released item no longer belongs to the pile, so it is looked up in the scene; it is the
    // only one there.
    MoneyObjectElement* item = s.scene().FindObjectOfType<MoneyObjectElement>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->Get_Free());
    // The reference turns false once the item is destroyed, which a raw pointer could not show.
    engine::Ref<MoneyObjectElement> handle(item);

    // The player runs off at 16 units per second: the item, at 8, trails behind.
    glm::vec3 at = s.pileAt;
    for (int i = 0; i < 32; ++i) {
        // 0.25 units a frame is 16 units per second. The path passes one unit beside the item's
        // slot at (-1, 0, 1), so the first frames already come within the 2 units where the scale
        // is checked.
        at.x -= 0.25f;
        s.PlacePlayer(at);
        s.Tick(kDt);
        ASSERT_TRUE(handle) << "frame " << i;
        const float d = glm::distance(handle->transform().Position(), at);
        // Within 2 units the scale is half the distance: 0.5 at one unit, and 1 at two, so
        // shrinking starts without a jump.
        if (d < 2.0f) {
            EXPECT_NEAR(handle->transform().LocalScale().x, d * 0.5f, 1e-5f);
        }
    }
    EXPECT_EQ(s.gm().Get_CurMoney(), money);

    // It catches the standing player up and credits once.
    s.Tick(kDt, 128);
    EXPECT_FALSE(handle);
    EXPECT_EQ(s.gm().Get_CurMoney(), money + 100);
    EXPECT_EQ(s.Played("EarnMoney"), 1);
    EXPECT_EQ(s.coinBurst->PlayCount(), bursts + 1);
    EXPECT_FLOAT_EQ(s.coinBurst->rate, 20.0f);
}

TEST(MoneyObjectTest, AGemCreditsGemsWithoutASoundButWithTheCoinBurst) {
    MoneyScene s(true);
    s.pile->Add_Money(s.payer, 1, 1);
    s.Tick(kDt, 64);
    const int money = s.gm().Get_CurMoney();
    const int cash = s.gm().Get_CurCash();
    s.audio->Clear();
    const int bursts = s.coinBurst->PlayCount();
    s.CollectAll();
    EXPECT_EQ(s.gm().Get_CurCash(), cash + 1);
    EXPECT_EQ(s.gm().Get_CurMoney(), money);
    EXPECT_EQ(s.Played("EarnMoney"), 0);
    EXPECT_EQ(s.coinBurst->PlayCount(), bursts + 1);
}

TEST(MoneyObjectTest, TheInitialPileComesInTheFirstFrameAfterATenthOfASecond) {
    // Six frames of 1/60 s sum to 0.1 in float, not more: the pile waits for the eighth frame.
    struct Case {
        float dt;
        int frame;
    };
    // The pile appears in the frame after the sum exceeds 0.1. Seven frames of 1/64 s give 0.109,
    // hence frame 8; four of 0.025 s only reach 0.1 and five give 0.125, hence frame 6.
    const Case cases[] = {{1.0f / 64, 8}, {1.0f / 60, 8}, {0.025f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt);
        // Built by hand because MoneyScene runs a frame in its constructor, which would shift the
        // count, and because the start values have to be set before Build.
        fixture::GameFloor f;
        f.EditPart("/Table0", "Coins", "MoneyObject", {{"StartMoneyCount", 4}, {"StartMoney", 1000}});
        f.Build();
        f.PlacePlayer(kFar);
        const fixture::TableSet t = f.TableAt("Table0");
        MoneyObject* pile = t.bills;
        MoneyObject* empty = t.gems;
        const glm::vec3 pileAt = pile->transform().Position();
        for (int frame = 1; frame < c.frame; ++frame) f.Tick(c.dt);
        EXPECT_EQ(pile->Get_Count(), 0);
        f.Tick(c.dt);
        ASSERT_EQ(pile->Get_Count(), 4);
        EXPECT_EQ(pile->Get_Element(3)->Get_Reward(), 250);
        // Unlike items from Add_Money seen before a Tick, these have already taken their first
        // step in the frame they appear: 0.1875 units at 1/64 s.
        EXPECT_NEAR(glm::distance(pile->Get_Element(0)->transform().Position(), pileAt), 12.0f * c.dt, 1e-4f)
            << "placed at the pile's own position and moving to its slot";
        f.Tick(c.dt, 64);
        EXPECT_EQ(pile->Get_Count(), 4) << "once only";
        EXPECT_EQ(empty->Get_Count(), 0);
    }
}

}  // namespace
