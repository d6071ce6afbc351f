/*
 * Weighs a recipe by looking its ingredient indexes up in the hub's Receipts at call time.
 */
#include "game/state/Burger_Information.h"

#include "game/state/Receipt.h"
#include "game/state/GameManager.h"

float Burger_Information::Get_KG() const {
    float kg = 0.0f;
    const GameManager* gm = GameManager::Instance;
    // Without a hub the weight reads 0, as for an empty recipe.
    if (!gm) return kg;
    for (int index : ReceiptElements)
        if (const Receipt* receipt = gm->Get_Receipt(index)) kg += receipt->KG();
    return kg;
}

int Burger_Information::Get_ReceiptElement(int index) const {
    if (index < 0 || index >= Get_ReceiptElement_Count()) return -1;
    return ReceiptElements[static_cast<std::size_t>(index)];
}
