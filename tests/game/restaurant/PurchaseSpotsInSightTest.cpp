#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "tests/support/LineOfSight.h"
#include "tests/support/PlayedRestaurant.h"

namespace {

// Each spot of the shipped chain, when its turn comes, shows its price to a player who
// walks up to it and who stands on it: nothing the restaurant has by then (stairs, walls,
// counters) stands between the camera and the price label.
TEST(PurchaseSpotsInSight, EachPriceCanBeReadWhenItsSpotIsShown) {
    fixture::PlayedRestaurant game;
    ASSERT_TRUE(game.Begin());
    const auto& chain = StoreManager::instance->BuyObjects;
    ASSERT_GE(chain.size(), 10u);
    engine::Transform& player = game.At("Player").transform();
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const BuyObject& spot = *chain[k];
        SCOPED_TRACE(spot.transform().Path());
        ASSERT_TRUE(spot.gameObject().ActiveInHierarchy());
        const engine::Transform* label = spot.transform().Find("Label");
        ASSERT_NE(label, nullptr);
        const glm::vec3 at = spot.transform().Position();
        // On the spot, and four steps short of it on the camera's side.
        for (const float away : {0.0f, 4.0f}) {
            player.SetPosition(at + glm::vec3(away, 0.0f, 0.0f));
            game.Tick(2);
            const engine::Camera* camera = GameManager::Instance->Get_PlayerCamera();
            ASSERT_NE(camera, nullptr);
            EXPECT_EQ(fixture::FirstShapeBetween(*game.scene, *camera, label->Position(), {&spot.transform(), &player}), "")
                << "the price, seen from " << away << " away";
        }
        if (k + 1 < chain.size()) {
            ASSERT_TRUE(game.BuySpot(k));
        }
    }
}

}  // namespace
