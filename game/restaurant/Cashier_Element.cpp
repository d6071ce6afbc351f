/*
 * Keeps one stack as an ordered list of burger references, where an index outside the stack yields
 * null or does nothing.
 */
#include "game/restaurant/Cashier_Element.h"

#include <algorithm>

#include "game/state/Burger.h"

void Cashier_Element::Add_Burger(Burger* burger) {
    Burgers.emplace_back(burger);
}

Burger* Cashier_Element::Get_Burger(int index) const {
    if (index < 0 || index >= Get_Burger_Count()) return nullptr;
    return Burgers[static_cast<std::size_t>(index)].Get();
}

void Cashier_Element::RemoveAt_Burger(int index) {
    if (index < 0 || index >= Get_Burger_Count()) return;
    Burgers.erase(Burgers.begin() + index);
}

void Cashier_Element::Remove_Destroyed() {
    // References to destroyed burgers stay in the list, and in the count, until this runs.
    std::erase_if(Burgers, [](const engine::Ref<Burger>& b) { return b.IsNull(); });
}
