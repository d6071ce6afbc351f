/*
 * Links a burger to its maker, whose Exit runs on each Set_Claimed(true), even a repeated one.
 */
#include "game/state/Burger.h"

#include "game/restaurant/HamburgerMaker.h"

ENGINE_REGISTER_COMPONENT(Burger)

void Burger::Set_Claimed(bool value) {
    Claimed = value;
    if (value)
        if (HamburgerMaker* maker = HBM.Get()) maker->Exit(this);
}

void Burger::Set_HamburgerMaker(HamburgerMaker* maker) {
    HBM = engine::Ref<HamburgerMaker>(maker);
}
