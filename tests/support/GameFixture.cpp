#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"

namespace fixture {

GameFixture::GameFixture(Options options) : TestScene("game.json", options.language, options.seed) {}

GameManager& GameFixture::gm() {
    EXPECT_NE(GameManager::Instance, nullptr);
    return *GameManager::Instance;
}

StoreManager& GameFixture::store() {
    EXPECT_NE(StoreManager::instance, nullptr);
    return *StoreManager::instance;
}

}  // namespace fixture
