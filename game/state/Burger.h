#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HamburgerMaker;

// On the root of every produced burger object.
class Burger : public engine::Component {
    ENGINE_COMPONENT(Burger, engine::Component)
public:
    void Set_Index(int index) { Index = index; }
    int Get_Index() const { return Index; }
    // Claiming takes the burger out of its maker's stock at once, so the maker can
    // produce into the freed place.
    void Set_Claimed(bool value);
    bool Get_Claimed() const { return Claimed; }
    void Set_HamburgerMaker(HamburgerMaker* maker);

private:
    // The recipe (index into Burger_Informations), -1 until set.
    int Index = -1;
    bool Claimed = false;
    engine::Ref<HamburgerMaker> HBM;
};
