#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/state/MeshToSpriteFinder.h"

namespace {

TEST(MeshToSpriteFinder, FindsNothingOutsideTheEditorAndSaysSoOnce) {
    engine::Scene scene;
    engine::LogCapture log;
    EXPECT_TRUE(MeshToSpriteFinder::FindSpritesFromSkinnedMeshes({}).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    engine::GameObject* a = scene.CreateObject("a");
    engine::GameObject* b = scene.CreateObject("b");
    EXPECT_TRUE(MeshToSpriteFinder::FindSpritesFromSkinnedMeshes({a, b}).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
