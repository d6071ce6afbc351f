#pragma once
#include <cstdint>
#include <string>

#include "tests/support/TestScene.h"

class GameManager;
class StoreManager;
class UIManager;

namespace fixture {

// The device the game runs on, and how many of the test restaurant's four vehicles it
// sells (three by default; the fourth is a kart of its own).
struct Options {
    std::string language = "en_US.UTF-8";
    std::uint64_t seed = 7;
    int movers = 3;
};

// The restaurant of tests/data/scenes/game.json: every hub of the game state, its
// registry (4 makers, 3 counters and the drive-through counter, 6 tables, 3 staff of
// each kind, a chain of 5 purchase spots along -X from the player), the HUD and the
// face editor; above the ground, walkable slabs for floors 2 and 3 (each on its own
// layer, joined to the ground only by the transfer points "Floor0" .. "Floor2") with one
// hidden table each, outside the registry.
class GameFixture : public TestScene {
public:
    explicit GameFixture(Options options = {});

    GameManager& gm();
    StoreManager& store();
    UIManager& ui();

    // For the builds that follow, outfit piece i of slot s shows the scene's sprite
    // PieceIconName(s, i); piece 0 of each slot owned, as the scene has it.
    void GivePieceIcons();
};

// "piece_s_i": the test scene's sprite for outfit piece i of slot s.
std::string PieceIconName(int slot, int piece);

}  // namespace fixture
