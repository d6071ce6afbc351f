/*
 * Builds the test restaurant from game.json and hands out its manager singletons by reference,
 * each after an expectation that it exists. Options and GivePieceIcons change the scene's data
 * through Edit, so they count for builds that come after.
 */
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"

namespace fixture {

GameFixture::GameFixture(Options options) : TestScene("game.json", options.language, options.seed) {
    // The scene already lists three movers; for another number the list is replaced, so 2 gives
    // MoverModel0 and MoverModel1.
    if (options.movers == 3) return;
    nlohmann::json movers = nlohmann::json::array();
    for (int i = 0; i < options.movers; ++i) movers.push_back("template:MoverModel" + std::to_string(i));
    Edit("/Game", "GameManager", {{"Movers", movers}});
}

GameManager& GameFixture::gm() {
    EXPECT_NE(GameManager::Instance, nullptr);
    return *GameManager::Instance;
}

void GameFixture::GivePieceIcons() {
    const char* slots[] = {"Inv_Hats", "Inv_Clothes", "Inv_Pants", "Inv_Shoes"};
    nlohmann::json pieces = nlohmann::json::object();
    // Piece 1 of slot 2, for example, gets the icon piece_2_1 and is not owned.
    for (int slot = 0; slot < 4; ++slot)
        for (int i = 0; i < 3; ++i)
            pieces[slots[slot]].push_back({{"Icon", PieceIconName(slot, i)}, {"isGetted", i == 0}});
    Edit("/Game", "GameManager", pieces);
}

std::string PieceIconName(int slot, int piece) { return "piece_" + std::to_string(slot) + "_" + std::to_string(piece); }

StoreManager& GameFixture::store() {
    EXPECT_NE(StoreManager::instance, nullptr);
    return *StoreManager::instance;
}

UIManager& GameFixture::ui() {
    EXPECT_NE(UIManager::Instance, nullptr);
    return *UIManager::Instance;
}

}  // namespace fixture
