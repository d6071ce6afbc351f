#include <gtest/gtest.h>

#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"

namespace {

// The game-state hub's start-up reads the other hubs and re-dresses the outfit through
// the UI hub's cells, which the UI hub builds in its own start-up.
TEST(ExecutionOrder, HubsStartBeforeTheGameStateHub) {
    const int gm = GameManager::StaticType().executionOrder;
    EXPECT_LT(UIManager::StaticType().executionOrder, gm);
    EXPECT_LT(FaceChangeManager::StaticType().executionOrder, gm);
    EXPECT_LT(StoreManager::StaticType().executionOrder, gm);
    EXPECT_LT(WhiteEffectManager::StaticType().executionOrder, gm);
}

}  // namespace
