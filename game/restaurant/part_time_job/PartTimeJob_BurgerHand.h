#pragma once
#include "game/restaurant/part_time_job/PartTimeJob.h"

class BurgerEatObject;
class Cashier;
class HamburgerMaker;

// Staff kind 0: carries burgers of the ordered recipe from a maker to its counter.
class PartTimeJob_BurgerHand : public PartTimeJob {
    ENGINE_COMPONENT(PartTimeJob_BurgerHand, PartTimeJob)
public:
    static constexpr int Kind = 0;
    // Burgers still in hand this long after the carrier last went fetching are thrown away.
    static constexpr float ClearHandTime = 8.0f;
    static constexpr float ArriveDistance = 0.1f;

    static void Declare(engine::FieldList<PartTimeJob_BurgerHand>& f);

    void Start() override;
    void Update() override;

private:
    // The first maker of the registry making `recipe`, active or not.
    static HamburgerMaker* Find_Maker(int recipe);

    engine::Ref<::BurgerEatObject> BurgerEatObject;
    engine::Ref<::Cashier> DestCashier;
    // Time since it last went fetching.
    float elapse = 0.0f;
};
