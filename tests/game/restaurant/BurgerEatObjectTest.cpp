/*
 * Drives the hand that carries burgers and trash through contacts with burgers, counters, the
 * maker and the trash box, and checks what it takes, stacks and gives away. HandWorld supplies the
 * player's rig and can add staff hands, so one table of cases covers both kinds. Objects are
 * placed over the hand first, and the following Tick brings the contact; from then on a timer
 * decides the frame of a hand-over. Frame counts are therefore exact, and an extra tick in the
 * middle of a test shifts the results behind it. Table cases build a new world, so tutorial step
 * and upgrades start afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/player/Player.h"
#include "tests/support/PlayerFixture.h"

namespace {

// A power of two, so that adding it up frame by frame stays exact in float. With a step such as
// 0.01 the sums would round, and the frame on which a timer passes its period could move by one.
constexpr float kDt = 1.0f / 64;
// Frames from entering a volume to the first hand-over, and between two: the timer must
// be strictly above the period, 26 / 64 > 0.4 and 13 / 64 > 0.2. Entering restarts it at 0
// and each hand-over leaves it at one frame's time.
constexpr int kCashierFrames = 27;
constexpr int kCashierPeriod = 26;
// The entry frame plus 13: the 13th tick still sees 12 / 64 = 0.1875, the 14th sees 13 / 64 =
// 0.203125 and drops the first object.
constexpr int kTrashFrames = 14;
constexpr int kTrashPeriod = 13;

// Staff hands are created here and their burgers are spawned at the same point, so the contact
// comes with the next tick.
const glm::vec3 kStaffSpot{0.0f, 0.0f, 40.0f};

class HandWorld : public fixture::PlayerWorld {
public:
    using PlayerWorld::PlayerWorld;

    glm::vec3 PlayerSpot() const { return rig.object->transform().Position(); }

    // All burgers land on the same point and so touch the hand in the same frame. The result is in
    // order of creation, which need not be the order in which the hand takes them.
    std::vector<Burger*> Spawn(int count, int recipe, const glm::vec3& at) {
        std::vector<Burger*> out;
        for (int i = 0; i < count; ++i) out.push_back(AddBurger(recipe, at));
        return out;
    }

    // The scene's counter `name` ("Cashier0", or "Cashier1", which is shown) moved so that
    // its "Cashier" volume stands over `volumeAt`.
    Cashier* PlaceCounter(const std::string& name, const glm::vec3& volumeAt) {
        engine::GameObject* counter = f.Obj("/" + name);
        // The volume reaches 0.6 in front of the counter, towards its stacks.
        counter->transform().SetPosition(volumeAt + glm::vec3(0.0f, 0.0f, 0.6f));
        counter->SetActive(true);
        return counter->GetComponent<Cashier>();
    }

    // The scene's trash box moved to `at`.
    engine::GameObject* PlaceTrashBox(const glm::vec3& at) {
        engine::GameObject* box = f.Obj("/TrashBox");
        box->transform().SetPosition(at);
        return box;
    }

    // The trash objects in the scene, oldest first.
    std::vector<engine::GameObject*> TrashObjects() {
        // Trash in a hand remains a scene root, unlike a held burger, which becomes a child of the
        // hand. The result therefore covers trash still carried as well as trash on its way into
        // the box.
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : scene().Roots())
            if (o->name == "Trash" && !o->IsDestroyed()) out.push_back(o);
        return out;
    }

    // Read from the recipe itself, so the layout checks hold when a recipe's height is changed.
    float Height(int recipe) { return f.gm().Get_Burger_Information(recipe)->Get_Height(); }
};

// Parentage is the test: a pick-up makes the burger a child of the hand, and a hand-over to a
// counter sets the parent back to null.
bool IsHeld(const Burger* burger, const BurgerEatObject* hand) {
    return burger->transform().Parent() == &hand->transform();
}

// Compares per axis with a tolerance, because the positions are the end of a movement over many
// frames.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

// ---------------------------------------------------------------- pick-up

TEST(BurgerEatObjectPickUp, EachRefusalLeavesTheBurgerWhereItIs) {
    struct Case {
        const char* name;
        bool staff;
        // Used for staff cases; the player's hand comes ready made with the rig, so its cases pass
        // an empty object.
        nlohmann::json staffFields;
        int trash;         // held before the touch
        // -1 accepts any recipe. The burgers here are of recipe 0, so 2 makes the hand refuse them
        // and 0 makes it take them.
        int want;          // Want_Burger_Index
        bool claimed;      // the burger is already claimed
        int touching;      // burgers touching the hand at once
        // Also the number of GetOnHand sounds expected, since a refused burger makes none.
        int taken;
    };
    // The last two cases offer more burgers in one frame than fit: 6 for a capacity of 5, and 5
    // for a capacity of 3. They fail if the hand checks its room once per frame instead of before
    // each burger.
    const Case cases[] = {
        {"an empty player hand takes it", false, nlohmann::json::object(), 0, -1, false, 1, 1},
        {"a hand holding trash", false, nlohmann::json::object(), 1, -1, false, 1, 0},
        {"a hand that never carries burgers", true, {{"CantBurgerHand", true}}, 0, -1, false, 1, 0},
        {"a carrier wanting another recipe", true, nlohmann::json::object(), 0, 2, false, 1, 0},
        {"a carrier wanting this recipe", true, nlohmann::json::object(), 0, 0, false, 1, 1},
        {"an already claimed burger", false, nlohmann::json::object(), 0, -1, true, 1, 0},
        {"the player's hand fills at 5 at level 1", false, nlohmann::json::object(), 0, -1, false, 6, 5},
        {"a staff hand fills at its MaxHand", true, {{"MaxHand", 3}}, 0, -1, false, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        BurgerEatObject* hand = c.staff ? w.AddStaffHand("Staff", kStaffSpot, c.staffFields) : w.rig.hand;
        const glm::vec3 at = c.staff ? kStaffSpot : w.PlayerSpot();
        hand->Set_WantBurgerIndex(c.want);
        // Added before the burgers appear, because trash already in the hand is what blocks them.
        // The reverse order is allowed: a hand with burgers still accepts trash.
        for (int i = 0; i < c.trash; ++i) hand->Add_Trash(w.Named(c.staff ? "StaffAnchor" : "HandAnchor"));
        // Cleared after the set-up, so that the count at the end covers the pick-ups of the single
        // tick below.
        w.f.audio->Clear();
        std::vector<Burger*> burgers = w.Spawn(c.touching, 0, at);
        // Has to be set before the tick, which is when the contact is handled and the claim is
        // looked at.
        if (c.claimed) burgers[0]->Set_Claimed(true);
        w.Tick();

        EXPECT_EQ(hand->Get_HandBurgerCount(), c.taken);
        int held = 0;
        // Every burger is checked, not just the count. One left behind must keep its enabled
        // volume and its old claim, or another hand could not pick it up later.
        for (Burger* b : burgers) {
            auto* volume = b->gameObject().GetComponent<engine::Collider>();
            if (IsHeld(b, hand)) {
                ++held;
                EXPECT_TRUE(b->Get_Claimed());
                EXPECT_FALSE(volume->Enabled()) << "a held burger touches nothing";
            } else {
                EXPECT_EQ(b->transform().Parent(), nullptr);
                EXPECT_TRUE(volume->Enabled());
                EXPECT_EQ(b->Get_Claimed(), c.claimed);
            }
        }
        EXPECT_EQ(held, c.taken);
        EXPECT_EQ(w.f.Played("GetOnHand"), c.taken);
    }
}

TEST(BurgerEatObjectPickUp, ThePlayersCapacityAndMarkerFollowTheCarryingUpgrade) {
    HandWorld w;
    auto& r = w.rig;
    // Three more than fit at the start, so three remain lying in the hand's volume.
    w.Spawn(8, 0, w.PlayerSpot());
    w.Tick();
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 5);
    EXPECT_TRUE(r.maxMarker->ActiveSelf());

    w.f.gm().Add_Upgrade_Level(1);
    ASSERT_EQ(w.f.gm().Get_PlayerMaxHand(), 7);
    // The three leftover burgers still overlap the hand, yet the marker is expected to go out, so
    // they must not fill the new room. Only a new contact offers a burger to the hand.
    w.Tick();
    EXPECT_FALSE(r.maxMarker->ActiveSelf()) << "5 of 7 is not full";

    // New burgers bring new contacts. Two of the three fit, 5 + 2 = 7, and the marker comes back.
    w.Spawn(3, 0, w.PlayerSpot());
    w.Tick();
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 7);
    EXPECT_TRUE(r.maxMarker->ActiveSelf());
    EXPECT_TRUE(r.anims[0]->GetBool("OnHand"));
}

TEST(BurgerEatObjectPickUp, TheTutorialMovesForAnyHandOnlyFromStepOne) {
    struct Case {
        const char* name;
        bool staff;
        int step;
        int after;
        const char* hint;
    };
    // Two burgers are taken in the same tick, yet step 1 becomes 2 and not 3: the second pick-up
    // finds step 2 and leaves it alone.
    const Case cases[] = {
        {"the player at step 1", false, 1, 2, "계산대에 버거를 두세요"},
        {"a carrier at step 1", true, 1, 2, "계산대에 버거를 두세요"},
        {"the player before the tutorial", false, 0, 0, ""},
        {"the player at step 3", false, 3, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        BurgerEatObject* hand = c.staff ? w.AddStaffHand("Staff", kStaffSpot) : w.rig.hand;
        // Step 0 is where a new world stands, so that case needs no call.
        if (c.step > 0) w.f.gm().Set_TutorialInt(c.step);
        w.Spawn(2, 0, c.staff ? kStaffSpot : w.PlayerSpot());
        w.Tick();
        ASSERT_EQ(hand->Get_HandBurgerCount(), 2);
        EXPECT_EQ(w.f.gm().Get_TutorialInt(), c.after);
        EXPECT_EQ(w.rig.hint->text, c.hint);
    }
}

TEST(BurgerEatObjectPickUp, ThePlayersHandOpensTheMakerPopupOnlyWhileAtTheMaker) {
    HandWorld w;
    auto& r = w.rig;
    engine::GameObject* makerObject = w.f.Obj("Maker0");
    // The shipped maker, tagged "HBM" with its volume, moved out where nothing else stands.
    makerObject->transform().SetPosition({0.0f, 0.0f, 60.0f});
    auto* maker = makerObject->GetComponent<HamburgerMaker>();

    // The staff hand goes in alone first; were the player there too, an open popup would not show
    // whose contact opened it.
    w.AddStaffHand("Staff", {0.0f, 0.0f, 60.0f});
    w.Tick();
    EXPECT_FALSE(r.makerPopup->ActiveSelf()) << "never for staff";

    w.PlaceHand({0.0f, 0.0f, 60.0f});
    w.Tick();
    EXPECT_TRUE(r.makerPopup->ActiveSelf());
    EXPECT_EQ(UIManager::Instance->Get_HBM(), maker);

    // Ten units away is outside the maker's volume, so this tick brings the exit.
    w.PlaceHand({0.0f, 0.0f, 70.0f});
    w.Tick();
    EXPECT_FALSE(r.makerPopup->ActiveSelf());
    // The maker stays set after the player has left, so a non-null Get_HBM() does not mean that
    // the player stands at one; the popup's active state tells that.
    EXPECT_EQ(UIManager::Instance->Get_HBM(), maker) << "kept after the popup hides";
}

// ---------------------------------------------------------------- trash and layout

TEST(BurgerEatObjectTrash, FullMeansAtOrPastTheCapacity) {
    // Two clear spots firing in one frame can push a hand past MaxHand; it must still read full.
    HandWorld w;
    auto& r = w.rig;
    // Goes past the capacity of 5 on purpose. Adding trash does not stop at the limit, so a test
    // for equality would call the hand full at 5 and free again at 6 and 7.
    for (int count = 1; count <= 7; ++count) {
        SCOPED_TRACE(count);
        r.player->Add_OnHand_Trash(r.handAnchor);
        w.Tick();
        ASSERT_EQ(r.player->Get_OnHandTrashCount(), count);
        // True asks about trash and false about burgers. The two are counted apart, so a hand full
        // of trash does not report itself full of burgers.
        EXPECT_EQ(r.player->Get_CantGrab(true), count >= 5);
        EXPECT_FALSE(r.player->Get_CantGrab(false)) << "no burgers held";
        EXPECT_EQ(r.maxMarker->ActiveSelf(), count >= 5);
    }
}

// With recipes {0, 1} of heights h0 and h1 and two trash objects, the burgers end at 0 and h0
// above the anchor and the trash at h0 + h1 + 0.2 and h0 + h1 + 0.4. Trash alone starts one step
// up, at 0.2, 0.4 and 0.6.
TEST(BurgerEatObjectStack, BurgersStackByRecipeHeightAndTrashSitsAboveThem) {
    struct Case {
        const char* name;
        std::vector<int> recipes;  // burgers, bottom first
        int trash;
    };
    const Case cases[] = {
        {"three trash objects, no burgers", {}, 3},
        {"two burgers of different heights, then two trash objects", {0, 1}, 2},
        {"burgers only", {1, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        auto& r = w.rig;
        // Becomes recipe 1, next to the recipe 0 of a new game, and has to exist before a case
        // asks for a burger of it.
        w.f.gm().Add_Burger("Tall", {2, 4}, 0.5f, false);
        std::vector<Burger*> burgers;
        for (int recipe : c.recipes) {
            burgers.push_back(w.AddBurger(recipe, w.PlayerSpot()));
            // One burger per tick fixes the order in the hand. Spawned together, they would be
            // taken in whatever order the contacts arrive.
            w.Tick();
        }
        for (int i = 0; i < c.trash; ++i) r.player->Add_OnHand_Trash(r.character);
        // Burgers and trash move to their places over several frames; 64 ticks, one second, let
        // them settle.
        w.Tick(kDt, 64);

        const glm::vec3 anchor = r.handAnchor->transform().Position();
        // Height of the stack so far. A burger stands at this height and then adds its own,
        // whereas a trash object adds 0.2 first and stands on the result.
        float s = 0.0f;
        for (std::size_t i = 0; i < burgers.size(); ++i) {
            ExpectNear(burgers[i]->transform().Position(), anchor + glm::vec3(0.0f, s, 0.0f), "burger");
            s += w.Height(c.recipes[i]);
        }
        std::vector<engine::GameObject*> trash = w.TrashObjects();
        ASSERT_EQ(static_cast<int>(trash.size()), c.trash);
        for (engine::GameObject* t : trash) {
            s += 0.2f;
            ExpectNear(t->transform().Position(), anchor + glm::vec3(0.0f, s, 0.0f), "trash");
        }
        EXPECT_TRUE(r.anims[0]->GetBool("OnHand"));
    }
}

TEST(BurgerEatObjectStack, ClearHandDestroysTheBurgersOnly) {
    HandWorld w;
    BurgerEatObject* hand = w.AddStaffHand("Staff", kStaffSpot);
    std::vector<Burger*> burgers = w.Spawn(2, 0, kStaffSpot);
    w.Tick();
    ASSERT_EQ(hand->Get_HandBurgerCount(), 2);
    hand->Add_Trash(w.Named("StaffAnchor"));
    // A Ref turns null when its object is destroyed, while the raw pointers in the vector dangle
    // after ClearHand and must not be followed.
    engine::Ref<Burger> first(burgers[0]);

    hand->ClearHand();
    EXPECT_EQ(hand->Get_HandBurgerCount(), 0);
    EXPECT_EQ(hand->Get_HandTrashCount(), 1);
    EXPECT_TRUE(first.IsNull());
    // Gives a delayed removal of the trash time to show before it is counted.
    w.Tick();
    EXPECT_EQ(w.TrashObjects().size(), 1u);
}

// ---------------------------------------------------------------- hand-overs

TEST(BurgerEatObjectCashier, HandsOverOneBurgerPerPeriodAndAdvancesTheTutorial) {
    HandWorld w;
    auto& r = w.rig;
    GameManager& gm = w.f.gm();
    // Set before the pick-up, which moves the step from 1 to 2; the first hand-over then moves it
    // from 2 to 3. Starting at 0 would leave both without effect.
    gm.Set_TutorialInt(1);
    std::vector<Burger*> burgers = w.Spawn(3, 0, w.PlayerSpot());
    w.Tick();
    ASSERT_EQ(r.hand->Get_HandBurgerCount(), 3);
    ASSERT_EQ(gm.Get_TutorialInt(), 2);
    w.Tick(kDt, 64);  // settled on the hand
    // Which burger went in first is up to the contacts; the bottom one goes out first.
    std::vector<Burger*> order = burgers;
    std::sort(order.begin(), order.end(), [](Burger* a, Burger* b) {
        return a->transform().Position().y < b->transform().Position().y;
    });

    // The counter is brought to the standing player, so the next tick is the entry and restarts
    // the timer.
    Cashier* counter = w.PlaceCounter("Cashier0", w.PlayerSpot());
    w.f.audio->Clear();
    // The last of these 26 ticks sees 25 / 64 = 0.390625 on the timer; the one after sees 26 / 64
    // = 0.40625 and hands over.
    w.Tick(kDt, kCashierFrames - 1);
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 3) << "not at exactly 0.4 s";
    w.Tick();
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 2);
    EXPECT_EQ(counter->Get_Cashier_Element(0)->Get_Burger_Count(), 1);
    EXPECT_EQ(order[0]->transform().Parent(), nullptr) << "the bottom burger went";
    EXPECT_EQ(w.f.Played("ToCashierBurger"), 1);
    EXPECT_EQ(gm.Get_TutorialInt(), 3);
    EXPECT_EQ(r.hint->text, "계산대에서 계산하세요");

    w.Tick(kDt, kCashierPeriod - 1);
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 2);
    w.Tick();
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 1);
    EXPECT_EQ(gm.Get_TutorialInt(), 3) << "later hand-overs leave the tutorial alone";

    // One period for the last burger, then 64 ticks for the burgers to finish their way to the
    // stack.
    w.Tick(kDt, kCashierPeriod + 64);
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 0);
    ExpectNear(order[0]->transform().Position(), w.f.Obj("/Cashier0/Stack0")->transform().Position(),
               "the counter moves it onto its stack");
}

TEST(BurgerEatObjectCashier, ARefusedBurgerStaysInTheHandAndIsOfferedAgain) {
    struct Case {
        const char* name;
        bool staff;
        int sounds;  // ToCashierBurger plays for the player's hand only
    };
    const Case cases[] = {{"the player", false, 5}, {"a carrier", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        w.f.gm().Add_Upgrade_Level(1);  // the player carries 7
        // Both hands need room for 7, more than a stack takes. The upgrade gives it to the player,
        // while a staff hand has its own MaxHand.
        BurgerEatObject* hand = c.staff ? w.AddStaffHand("Staff", kStaffSpot, {{"MaxHand", 7}}) : w.rig.hand;
        const glm::vec3 at = c.staff ? kStaffSpot : w.PlayerSpot();
        w.Spawn(7, 0, at);
        w.Tick();
        ASSERT_EQ(hand->Get_HandBurgerCount(), 7);

        w.PlaceCounter("Cashier0", at);
        w.f.audio->Clear();
        // The first stack of the recipe holds 5: the sixth is refused, whatever stacks follow.
        w.Tick(kDt, kCashierFrames + kCashierPeriod * 9);
        EXPECT_EQ(hand->Get_HandBurgerCount(), 2);
        EXPECT_EQ(w.f.Played("ToCashierBurger"), c.sounds);
    }
}

// The hand remembers one counter, not a list. Leaving any counter clears it, even when the hand
// still stands in the volume of another.
TEST(BurgerEatObjectCashier, LeavingOneOfTwoCountersLeavesNoCounterUntilTheNextEntry) {
    HandWorld w;
    auto& r = w.rig;
    w.Spawn(3, 0, w.PlayerSpot());
    w.Tick();
    w.PlaceCounter("Cashier0", w.PlayerSpot());
    w.PlaceCounter("Cashier1", w.PlayerSpot());
    // Enough to enter both volumes and far below the 27 frames of a first hand-over, so all three
    // burgers are still held.
    w.Tick(kDt, 4);
    // Moves the volume alone, which gives the hand an exit from this counter while it stays inside
    // the other one.
    w.f.Obj("/Cashier0/Volume")->transform().SetPosition({30.0f, 0.0f, -30.0f});
    // 81 frames would be enough for three hand-overs, on frames 27, 53 and 79, if a counter were
    // still set.
    w.Tick(kDt, kCashierFrames * 3);
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 3) << "still in B's volume, but no counter is set";

    // Stepping out of B and back in sets it again.
    w.PlaceHand(w.PlayerSpot() + glm::vec3(10.0f, 0.0f, 0.0f));
    // The tick in between is needed: moved out and back within one frame, the hand would have no
    // exit and no new entry.
    w.Tick();
    w.PlaceHand(w.PlayerSpot() - glm::vec3(10.0f, 0.0f, 0.0f));
    w.Tick(kDt, kCashierFrames);
    EXPECT_EQ(r.hand->Get_HandBurgerCount(), 2);
}

TEST(BurgerEatObjectTrashBox, DropsOneTrashObjectPerPeriodUnlessItNeverDoes) {
    struct Case {
        const char* name;
        bool cantTrashHand;
    };
    const Case cases[] = {{"a hand that drops trash", false}, {"a hand that never drops trash", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        BurgerEatObject* hand = w.AddStaffHand("Staff", kStaffSpot, {{"CantTrashHand", c.cantTrashHand}});
        for (int i = 0; i < 3; ++i) hand->Add_Trash(w.Named("StaffAnchor"));
        w.Tick();
        // Placed after the trash is in the hand, so that the timer starts with the full load of
        // three.
        w.PlaceTrashBox(kStaffSpot);
        w.Tick(kDt, kTrashFrames - 1);
        EXPECT_EQ(hand->Get_HandTrashCount(), 3);
        w.Tick();
        EXPECT_EQ(hand->Get_HandTrashCount(), c.cantTrashHand ? 3 : 2);
        w.Tick(kDt, kTrashPeriod - 1);
        EXPECT_EQ(hand->Get_HandTrashCount(), c.cantTrashHand ? 3 : 2);
        w.Tick();
        EXPECT_EQ(hand->Get_HandTrashCount(), c.cantTrashHand ? 3 : 1);

        // The box pulls each dropped object in and removes it.
        w.Tick(kDt, kTrashPeriod + 128);
        // The third object leaves after one more period; the other 128 ticks give the box time to
        // pull it in. A hand that drops nothing still has its three, and they count as trash in
        // the scene.
        EXPECT_EQ(hand->Get_HandTrashCount(), c.cantTrashHand ? 3 : 0);
        EXPECT_EQ(static_cast<int>(w.TrashObjects().size()), c.cantTrashHand ? 3 : 0);
    }
}
