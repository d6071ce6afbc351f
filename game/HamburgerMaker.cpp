#include "game/HamburgerMaker.h"

#include <algorithm>

#include "game/Burger.h"

ENGINE_REGISTER_COMPONENT(HamburgerMaker)

void HamburgerMaker::Set_Index(int value) {
    Index = value;
    // The display refresh and the stock reset are filled in with the makers.
}

void HamburgerMaker::Exit(Burger* burger) {
    auto it = std::find_if(Burgers.begin(), Burgers.end(), [burger](const engine::Ref<Burger>& b) { return b == burger; });
    if (it != Burgers.end()) Burgers.erase(it);
}
