#pragma once
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Pay_Sort.h"

namespace engine {
class Sprite;
}

// An ingredient of the catalogue; its index is its position in the hub's Receipts.
class Receipt {
public:
    static void Declare(engine::FieldList<Receipt>& f);

    engine::GameObject* Prefab() const { return prefab.Get(); }
    engine::Sprite* Icon() const { return icon; }
    void Icon(engine::Sprite* value) { icon = value; }
    float KG() const { return kg; }
    bool IsGetted() const { return isGetted; }
    void IsGetted(bool value) { isGetted = value; }
    ::Pay_Sort Pay_Sort() const { return pay_Sort; }
    int Cost() const { return cost; }
    void Cost(int value) { cost = value; }
    int Store_ID() const { return store_ID; }

    // Height of the model: the union of the bounds of its active renderers, measured on
    // the template in its own coordinates. Computed afresh at every call.
    float GetModelHeightY() const;

private:
    engine::Ref<engine::GameObject> prefab;
    engine::Sprite* icon = nullptr;
    float kg = 0.0f;
    bool isGetted = false;
    ::Pay_Sort pay_Sort = ::Pay_Sort::AD;
    int cost = 0;
    int store_ID = 0;
};
