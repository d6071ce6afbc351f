#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Burger;

// A burger maker: produces burgers of one recipe into a stock laid out in four columns.
class HamburgerMaker : public engine::Component {
    ENGINE_COMPONENT(HamburgerMaker, engine::Component)
public:
    // Sets the recipe (an index into the hub's Burger_Informations).
    void Set_Index(int value);
    int Get_Index() const { return Index; }
    // Takes a burger out of the stock; nothing happens when it is not there.
    void Exit(Burger* burger);

private:
    // The recipe it produces.
    int Index = 0;
    // The stock, oldest first.
    std::vector<engine::Ref<Burger>> Burgers;
};
