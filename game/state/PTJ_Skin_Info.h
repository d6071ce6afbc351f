/*
 * Holds one skin's name, price data and owned flag, bound by Declare and read through getters.
 * Only the owned flag can be changed by callers; a skin starts unowned unless its data says
 * otherwise.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"
#include "game/state/Pay_Sort.h"

// One skin of a staff kind.
class PTJ_Skin_Info {
public:
    static void Declare(engine::FieldList<PTJ_Skin_Info>& f);

    const std::string& Get_Name() const { return Name; }
    ::Pay_Sort Pay_Sort() const { return pay_Sort; }
    int Cost() const { return cost; }
    int Store_ID() const { return store_ID; }
    bool Get_Own() const { return own; }
    void Set_Own(bool value) { own = value; }

private:
    std::string Name;
    ::Pay_Sort pay_Sort = ::Pay_Sort::AD;
    int cost = 0;
    int store_ID = 0;
    bool own = false;
};
