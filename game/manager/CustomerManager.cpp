/*
 * Keeps Instance on the latest manager to awake until that one is destroyed.
 */
#include "game/manager/CustomerManager.h"

ENGINE_REGISTER_COMPONENT(CustomerManager)

void CustomerManager::Awake() {
    Instance = this;
}

void CustomerManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
