#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "game/state/Pay_Sort.h"

// A vehicle: the component on the root of the vehicle's model template.
class Mover : public engine::Component {
    ENGINE_COMPONENT(Mover, engine::Component)
public:
    static void Declare(engine::FieldList<Mover>& f);

    const std::string& Name() const { return name; }
    int Power() const { return power; }
    int AnimSort() const { return animSort; }
    bool IsGetted() const { return isGetted; }
    void IsGetted(bool value) { isGetted = value; }
    ::Pay_Sort Pay_Sort() const { return pay_Sort; }
    int Cost() const { return cost; }
    int Store_ID() const { return store_ID; }

    // Shown in any language other than Korean.
    std::string NameE;

private:
    std::string name;
    // Speed bonus in percent while ridden.
    int power = 0;
    // The player's animator int "Mover" while ridden; 0 stands for no vehicle.
    int animSort = 1;
    bool isGetted = false;
    ::Pay_Sort pay_Sort = ::Pay_Sort::AD;
    int cost = 0;
    int store_ID = 0;
};
