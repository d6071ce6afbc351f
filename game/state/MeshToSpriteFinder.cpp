/*
 * Answers every request with an empty list, logging one error if objects were passed in.
 */
#include "game/state/MeshToSpriteFinder.h"

#include "engine/core/Log.h"

std::vector<engine::Sprite*> MeshToSpriteFinder::FindSpritesFromSkinnedMeshes(const std::vector<engine::GameObject*>& objects) {
    if (!objects.empty()) engine::Log::Error("[MeshToSpriteFinder] 이 기능은 에디터에서만 동작합니다.");
    return {};
}
