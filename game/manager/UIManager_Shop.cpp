#include "game/manager/UIManager.h"

#include "engine/ui/UiActions.h"

namespace {

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kShopActionsRegistered =
    engine::UiActions::Register<UIManager>("Click_Cash", &UIManager::Click_Cash);

}  // namespace

void UIManager::Declare_Shop(engine::FieldList<UIManager>&) {
}

void UIManager::Click_Cash() {
    Shop_Focus_Cash();
}

void UIManager::Shop_Focus_Cash() {
    // Filled in with the shop panel.
}

void UIManager::Shop_Focus_Gold() {
    // Filled in with the shop panel.
}

void UIManager::Shop_Focus_Chest() {
    // Filled in with the shop panel.
}

void UIManager::Reward_Add(engine::Sprite*, bool, const std::string&) {
    // Filled in with the reward popup.
}
