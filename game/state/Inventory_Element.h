#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"

namespace engine {
class Sprite;
}

// An outfit piece. It has no price: pieces come from the shop's chest.
class Inventory_Element {
public:
    static void Declare(engine::FieldList<Inventory_Element>& f);

    engine::Sprite* Get_Icon() const { return Icon; }
    void Set_Icon(engine::Sprite* value) { Icon = value; }
    bool IsGetted() const { return isGetted; }
    void IsGetted(bool value) { isGetted = value; }

private:
    // The outfit cell's icon.
    engine::Sprite* Icon = nullptr;
    bool isGetted = false;
};
