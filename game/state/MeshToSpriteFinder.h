#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Sprite;
}

// Editor utility that finds the sprites of skinned meshes; the running game has none.
class MeshToSpriteFinder {
public:
    // Always empty outside the editor; logs one error when given any object.
    static std::vector<engine::Sprite*> FindSpritesFromSkinnedMeshes(const std::vector<engine::GameObject*>& objects);
};
