#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Burger;

// One counter stack, bottom (index 0) first. All its burgers share the bottom one's recipe.
class Cashier_Element {
public:
    int Get_Burger_Count() const { return static_cast<int>(Burgers.size()); }
    void Add_Burger(Burger* burger);
    // Null for an index outside the stack.
    Burger* Get_Burger(int index) const;
    // The burgers above move down one place; nothing happens outside the stack.
    void RemoveAt_Burger(int index);
    // Drops burgers destroyed from outside, so a stack never counts a burger it cannot show.
    void Remove_Destroyed();

private:
    std::vector<engine::Ref<Burger>> Burgers;
};
