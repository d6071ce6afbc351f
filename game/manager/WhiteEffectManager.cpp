/*
 * Keeps the static Instance on the last component to awake, and clears it only when that same
 * component is destroyed.
 */
#include "game/manager/WhiteEffectManager.h"

#include "game/ExecutionOrder.h"

ENGINE_REGISTER_COMPONENT_ORDER(WhiteEffectManager, kOrder_WhiteEffectManager)

void WhiteEffectManager::Awake() {
    Instance = this;
}

void WhiteEffectManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WhiteEffectManager::On() {
    // Filled in with the white flash.
}
