/*
 * Alternates between two modes held in goToTrashBox: collecting trash from seats and carrying it
 * to the box. While collecting, Update looks for a dirty seat each frame, walks to its trash and
 * lets Clean_Seat do the timed work. A full hand, or a partly filled one with no dirty seat left,
 * switches to carrying. Only an empty hand switches back.
 */
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/FrameTime.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob_Cleaner)

void PartTimeJob_Cleaner::Declare(engine::FieldList<PartTimeJob_Cleaner>& f) {
    // A cleaner never changes floors, so all its tables stand on one.
    f.Field("Tables", &PartTimeJob_Cleaner::Tables)
        .Required()
        .Satisfies([](const PartTimeJob_Cleaner&, const std::vector<engine::Ref<::Table>>& tables) {
            // Each table is compared with entry 0, which is enough to prove them all equal; unset
            // entries are skipped.
            for (std::size_t i = 1; i < tables.size(); ++i)
                if (tables[0] && tables[i] && tables[i]->Get_Floor() != tables[0]->Get_Floor())
                    return "entry " + std::to_string(i) + " stands on floor " + std::to_string(tables[i]->Get_Floor()) +
                           ", entry 0 on floor " + std::to_string(tables[0]->Get_Floor());
            return std::string();
        })
        .Field("TrashBox", &PartTimeJob_Cleaner::TrashBox).Required()
        // Its hand is for trash: a burger in it would keep it from taking any.
        .Field("BurgerEatObject", &PartTimeJob_Cleaner::BurgerEatObject)
        .Required()
        .Satisfies([](const PartTimeJob_Cleaner&, const engine::Ref<::BurgerEatObject>& hand) {
            return hand && !engine::DeclaredField<bool>(*hand, "CantBurgerHand") ? std::string("must not take burgers (CantBurgerHand)")
                                                                                   : std::string();
        });
}

void PartTimeJob_Cleaner::Start() {
    PartTimeJob::Start();
    Wear_Kind_Skin(Kind);
}

void PartTimeJob_Cleaner::Update() {
    if (!use) return;
    ::BurgerEatObject* hand = BurgerEatObject.Get();
    const ::TrashBox* box = TrashBox.Get();
    if (!hand || !box) return;
    engine::NavMeshAgent* agent = Nma.Get();
    auto go = [agent](const glm::vec3& destination) {
        if (agent) agent->SetDestination(destination);
    };

    // The mode holds until the hand is empty, so a seat that gets dirty meanwhile does not call
    // the cleaner back halfway.
    if (goToTrashBox) {
        go(box->transform().Position());
        // The hand drops its trash one by one inside the box's volume.
        if (hand->Get_HandTrashCount() == 0) goToTrashBox = false;
    } else {
        if (hand->Get_CantGrab(true)) {
            goToTrashBox = true;
            return;
        }
        ::Table* dirtyTable = nullptr;
        int dirtySeat = -1;
        engine::GameObject* dirtyTrash = nullptr;
        // Takes the first dirty seat in list order, not the nearest. The search restarts each
        // frame, so a seat earlier in the list can draw the cleaner away from one it is heading
        // for.
        for (auto& ref : Tables) {
            ::Table* table = ref.Get();
            if (!table) continue;
            for (int seat = 0; seat < table->Get_IsThereCustomer_Count() && !dirtyTable; ++seat) {
                engine::GameObject* trash = table->Get_Trash(seat);
                // Trash that exists but is inactive counts as a clean seat.
                if (trash && trash->ActiveInHierarchy()) {
                    dirtyTable = table;
                    dirtySeat = seat;
                    dirtyTrash = trash;
                }
            }
            if (dirtyTable) break;
        }

        if (!dirtyTable && hand->Get_HandTrashCount() > 0) goToTrashBox = true;
        if (dirtyTable) {
            go(dirtyTrash->transform().Position());
            Clean_Seat(*dirtyTable, dirtySeat, *dirtyTrash);
        }
        // Its own position as destination ends a walk still under way, for instance to a seat
        // someone else has just cleaned.
        if (!dirtyTable && hand->Get_HandTrashCount() == 0) go(transform().Position());
    }

    if (RemainingDistance() < WorkDistance) Set_AnimStop();
    else Set_AnimWalk();
}

// Measures the distance to the trash itself, not the path left. Out of reach it returns without
// touching elapse, so time already worked carries over to the next seat. The hand is used untested
// because Update has checked it before calling.
void PartTimeJob_Cleaner::Clean_Seat(::Table& table, int seat, engine::GameObject& trash) {
    if (glm::distance(transform().Position(), trash.transform().Position()) >= WorkDistance) return;
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    Set_AnimWork(true);
    // Tested before this frame's time is added, so the seat is cleaned on the first frame that
    // starts with the process time exceeded.
    if (elapse > gm->Get_PartTimeJob_Cleaner_ProcessTime()) {
        Set_AnimWork(false);
        elapse = 0.0f;
        table.Clean(seat);
        // A new trash object where the seat's lay joins the hand.
        BurgerEatObject->Add_Trash(&trash);
    }
    elapse += Time().DeltaTime();
}
