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
    f.Field("Tables", &PartTimeJob_Cleaner::Tables)
        .Field("TrashBox", &PartTimeJob_Cleaner::TrashBox)
        .Field("BurgerEatObject", &PartTimeJob_Cleaner::BurgerEatObject);
}

void PartTimeJob_Cleaner::Start() {
    PartTimeJob::Start();
    Wear_Kind_Skin(Kind);
    if (!TrashBox || !BurgerEatObject)
        engine::Log::Error("[PartTimeJob] " + transform().Path() + ": TrashBox and BurgerEatObject must be set; the cleaner idles");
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
        for (auto& ref : Tables) {
            ::Table* table = ref.Get();
            if (!table) continue;
            for (int seat = 0; seat < table->Get_IsThereCustomer_Count() && !dirtyTable; ++seat) {
                engine::GameObject* trash = table->Get_Trash(seat);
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
        if (!dirtyTable && hand->Get_HandTrashCount() == 0) go(transform().Position());
    }

    if (RemainingDistance() < WorkDistance) Set_AnimStop();
    else Set_AnimWalk();
}

void PartTimeJob_Cleaner::Clean_Seat(::Table& table, int seat, engine::GameObject& trash) {
    if (glm::distance(transform().Position(), trash.transform().Position()) >= WorkDistance) return;
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    Set_AnimWork(true);
    if (elapse > gm->Get_PartTimeJob_Cleaner_ProcessTime()) {
        Set_AnimWork(false);
        elapse = 0.0f;
        table.Clean(seat);
        // A new trash object where the seat's lay joins the hand.
        BurgerEatObject->Add_Trash(&trash);
    }
    elapse += Time().DeltaTime();
}
