#pragma once
#include <vector>

#include "game/restaurant/part_time_job/PartTimeJob.h"

class BurgerEatObject;
class Table;
class TrashBox;

// Staff kind 2: clears dirty seats and carries the trash to the trash box.
class PartTimeJob_Cleaner : public PartTimeJob {
    ENGINE_COMPONENT(PartTimeJob_Cleaner, PartTimeJob)
public:
    static constexpr int Kind = 2;
    // It cleans a seat from this close to the seat's trash, and stops walking this close
    // to its destination.
    static constexpr float WorkDistance = 0.9f;

    static void Declare(engine::FieldList<PartTimeJob_Cleaner>& f);

    void Start() override;
    void Update() override;

private:
    // Cleans the dirty seat `seat` of `table` once close enough for long enough.
    void Clean_Seat(::Table& table, int seat, engine::GameObject& trash);

    // The tables it cleans, in its own order.
    std::vector<engine::Ref<::Table>> Tables;
    engine::Ref<::TrashBox> TrashBox;
    // Its hand stack, for trash only.
    engine::Ref<::BurgerEatObject> BurgerEatObject;
    bool goToTrashBox = false;
    // Cleaning timer; it carries over from a seat that someone else cleaned first.
    float elapse = 0.0f;
};
