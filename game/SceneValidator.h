#pragma once

namespace engine {
class SceneCheck;
}

// The game's checks across objects, run by the scene loader's check step after the rules
// each component declares with its fields (which it takes as holding) and before anything
// of the load wakes: the purchase chain, floors and their layers, what the hands and the
// player find by tag, the drive-through's capacity, catalogue lists that panels and models
// index alike, and the points walkers must reach on the navigation mesh. Only what the
// scene holds is checked, so a scene without the game's classes passes. The loader runs it
// for every load once the game library is in the program.
class SceneValidator {
public:
    static void Check(engine::SceneCheck& check);
};
