/*
 * Checks the Player component against a fixture world: the ridden vehicle model, the outfit
 * pieces, the ad pickups and the hand. Vehicle changes go in through the game manager and are read
 * back from the model under MoverContent and the animators' parameter. Pickups act through trigger
 * contact during a tick and end in a popup of the UI manager, where the drawn value can be read.
 * Outfit and hand calls are made on the player directly and take effect without a tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "game/state/Mover.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/player/Player.h"
#include "tests/support/PlayerFixture.h"

namespace {

// Vehicles 1 and 2 owned, each with its own animation kind.
void OwnVehicles(fixture::PlayerWorld& w) {
    w.Set(*w.f.Obj("template:MoverModel1")->GetComponent<Mover>(), {{"isGetted", true}, {"animSort", 2}});
    w.Set(*w.f.Obj("template:MoverModel2")->GetComponent<Mover>(), {{"isGetted", true}, {"animSort", 3}});
}

// The animation kind of the ridden model, or -1 when MoverContent holds no model.
int RiddenKind(const fixture::PlayerRig& r) {
    EXPECT_LE(r.moverContent->transform().ChildCount(), 1) << "MoverContent holds at most one model";
    engine::Transform* model = r.moverContent->transform().GetChild(0);
    if (!model) return -1;
    EXPECT_EQ(model->LocalPosition(), glm::vec3(0.0f));
    const Mover* mover = model->gameObject().GetComponent<Mover>();
    // A model without a Mover also yields -1, the same answer as no model at all.
    return mover ? mover->AnimSort() : -1;
}

}  // namespace

TEST(PlayerVehicle, EachChangeReplacesTheModelAndSetsTheAnimationKind) {
    struct Case {
        const char* name;
        std::vector<int> changes;  // within one frame
        int kind;                  // of the model left, -1 for none
        int moverParameter;
    };
    // The cases run in order on one world, each starting from what the one before left behind:
    // choosing the same vehicle again means something only because vehicle 2 is already ridden.
    // Index -1 dismounts, which empties MoverContent and returns the animators' parameter to 0.
    const Case cases[] = {
        {"ride vehicle 1", {1}, 2, 2},
        {"switch to vehicle 2", {2}, 3, 3},
        {"two changes in one frame leave one model", {1, 2}, 3, 3},
        {"the same vehicle again", {2}, 3, 3},
        {"back on foot", {-1}, -1, 0},
        {"on and off in one frame", {1, -1}, -1, 0},
    };
    fixture::PlayerWorld w;
    OwnVehicles(w);
    auto& r = w.rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int index : c.changes) w.f.gm().Set_CurMover(index, false);
        // Checked before any tick, so a replaced model must have left MoverContent by the time the
        // change returns, not only when destroyed objects are removed.
        EXPECT_EQ(RiddenKind(r), c.kind) << "at once";
        for (auto* anim : r.anims) EXPECT_EQ(anim->GetInteger("Mover"), c.moverParameter);
        w.Tick();
        EXPECT_EQ(RiddenKind(r), c.kind) << "after the frame's destroy step";
    }
}

TEST(PlayerOutfit, ModelOnShowsOnePieceAndHidesTheRestOfItsSlot) {
    struct Case {
        const char* name;
        Inv_Sort slot;
        int index;
        std::vector<bool> hats, clothes, pants, shoes;  // hats[0] has no model
    };
    const std::vector<bool> none{false, false, false};
    // Only the list of the named slot expects a visible piece. Hat 0 stands for no hat, so
    // selecting it leaves all the hats hidden, and a value outside the four slots shows nothing.
    const Case cases[] = {
        {"hat 1", Inv_Sort::HAT, 1, {false, true, false}, none, none, none},
        {"the bare head: no hat", Inv_Sort::HAT, 0, none, none, none, none},
        {"clothes 2", Inv_Sort::CLOTH, 2, none, {false, false, true}, none, none},
        {"trousers 0", Inv_Sort::PANT, 0, none, none, {true, false, false}, none},
        {"shoes 1", Inv_Sort::SHOE, 1, none, none, none, {false, true, false}},
        {"a slot value outside the four", static_cast<Inv_Sort>(4), 1, none, none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::PlayerWorld w;
        auto& r = w.rig;
        // Start-up dresses the character, so the slots are cleared first; whatever is visible
        // afterwards was put on by the ModelOn call below.
        for (Inv_Sort slot : {Inv_Sort::HAT, Inv_Sort::CLOTH, Inv_Sort::PANT, Inv_Sort::SHOE}) r.player->ModelOff(slot);
        r.player->ModelOn(c.slot, c.index);
        auto expect = [](const std::vector<engine::GameObject*>& models, const std::vector<bool>& shown, const char* list) {
            for (std::size_t i = 0; i < models.size(); ++i)
                if (models[i]) {
                    EXPECT_EQ(models[i]->ActiveSelf(), shown[i]) << list << " " << i;
                }
        };
        expect(r.hats, c.hats, "hat");
        expect(r.clothes, c.clothes, "clothes");
        expect(r.pants, c.pants, "trousers");
        expect(r.shoes, c.shoes, "shoes");
    }
}

TEST(PlayerOutfit, ModelOffHidesOnlyItsSlot) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    // Start-up has dressed the character; whatever it wears must survive another slot's ModelOff.
    auto shown = [&] {
        std::vector<bool> out;
        for (auto* cloth : r.clothes) out.push_back(cloth->ActiveSelf());
        return out;
    };
    const std::vector<bool> clothes = shown();
    r.player->ModelOff(Inv_Sort::SHOE);
    for (auto* shoe : r.shoes) EXPECT_FALSE(shoe->ActiveSelf());
    EXPECT_EQ(shown(), clothes);
    // An unknown slot value must be ignored instead of falling through to one of the real slots.
    r.player->ModelOff(static_cast<Inv_Sort>(7));
    EXPECT_EQ(shown(), clothes);
}

namespace {

// Puts a trigger sphere right on the player, so the two overlap from the next tick without any
// walking. The tag alone decides what the pickup does.
engine::GameObject* AddPickup(fixture::PlayerWorld& w, const std::string& tag) {
    engine::GameObject* o = w.AddPoint("Pickup" + tag, w.rig.object->transform().Position());
    o->tag = tag;
    auto* volume = o->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.5f;
    return o;
}

}  // namespace

TEST(PlayerAdPickups, EachTagOpensItsPopupAndThePickupDisappearsAtOnce) {
    struct Case {
        const char* tag;
        bool vehicle;  // vehicle trial popup, else free gift popup
        bool isCash;
        int min, max;  // inclusive
        bool acts;
    };
    // The limits are inclusive on both ends. The last row carries a tag that is no ad pickup, to
    // show that mere contact opens nothing.
    const Case cases[] = {
        {"AdVehicle", true, false, 0, 2, true},  // the fixture has 3 vehicles
        {"AdMoney", false, false, 1000, 4999, true},
        {"AdCash", false, true, 3, 7, true},
        {"Cashier", false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fixture::PlayerWorld w;
        auto& r = w.rig;
        UIManager& ui = *UIManager::Instance;
        engine::GameObject* pickup = AddPickup(w, c.tag);
        std::set<int> seen;
        // Each round closes both popups and switches the pickup on again, so one more contact
        // draws one more value. If the draws are even, 40 rounds miss one of five values in fewer
        // than one run in a thousand.
        for (int round = 0; round < 40; ++round) {
            r.freeGift->SetActive(false);
            r.freeMover->SetActive(false);
            pickup->SetActive(true);
            w.Tick();
            EXPECT_EQ(pickup->ActiveSelf(), !c.acts) << "round " << round;
            if (!c.acts) {
                EXPECT_FALSE(r.freeGift->ActiveSelf());
                EXPECT_FALSE(r.freeMover->ActiveSelf());
                // Nothing is drawn for a tag that does not act, so one round settles it.
                break;
            }
            EXPECT_EQ(r.freeMover->ActiveSelf(), c.vehicle);
            EXPECT_EQ(r.freeGift->ActiveSelf(), !c.vehicle);
            // The two popups keep their draw in different places: a vehicle index for the trial,
            // an amount for the gift.
            const int value = c.vehicle ? ui.Get_curFreeMover_Index() : ui.Get_FreeC_Value();
            if (!c.vehicle) {
                EXPECT_EQ(ui.Get_FreeC_IsCash(), c.isCash);
            }
            EXPECT_GE(value, c.min);
            EXPECT_LE(value, c.max);
            seen.insert(value);
        }
        if (c.acts) {
            // Short ranges must be covered completely: 3 values for 0 to 2, 5 values for 3 to 7.
            // The money range has 4000 values, which 40 draws cannot cover, so there only the
            // distance between the smallest and largest draw is checked.
            if (c.max - c.min < 10) {
                EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1) << "every value is drawn";
            } else {
                EXPECT_GT(*seen.rbegin() - *seen.begin(), 2000) << "drawn across the range";
            }
        }
    }
}

TEST(PlayerAdPickups, AVehiclePickupWithoutVehiclesOpensNothing) {
    fixture::Options options;
    // With an empty catalogue there is no index to draw. The pickup is still used up, but a
    // warning takes the place of the popup.
    options.movers = 0;
    fixture::PlayerWorld w(options);
    engine::GameObject* pickup = AddPickup(w, "AdVehicle");
    engine::LogCapture log;
    w.Tick();
    EXPECT_FALSE(w.rig.freeMover->ActiveSelf());
    EXPECT_FALSE(pickup->ActiveSelf());
    EXPECT_TRUE(log.Contains("[Player]", engine::LogLevel::Warning));
}

TEST(PlayerFacade, ReportsTheHandAndMovement) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    EXPECT_EQ(r.player->Get_PlayerAnimator(), r.animator);
    EXPECT_FALSE(r.player->IsMoving());
    r.player->Add_OnHand_Trash(r.handAnchor);
    r.player->Add_OnHand_Trash(r.handAnchor);
    EXPECT_EQ(r.player->Get_OnHandTrashCount(), 2);
    EXPECT_EQ(r.player->Get_OnHandBurgerCount(), 0);
    // Two pieces still leave room to grab and five do not; the exact limit between them is not
    // pinned down here.
    EXPECT_FALSE(r.player->Get_CantGrab(true));
    for (int i = 0; i < 3; ++i) r.player->Add_OnHand_Trash(r.handAnchor);
    EXPECT_TRUE(r.player->Get_CantGrab(true));
    // One sound per piece added, two from the first calls and three from the loop.
    EXPECT_EQ(w.f.Played("GetOnHand"), 5);
}
