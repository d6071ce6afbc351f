#include "tests/game/support/WidgetsFixture.h"

#include <gtest/gtest.h>

namespace fixture {

ShippedScene::ShippedScene(const std::string& language) {
    const engine::SceneLoadResult loaded = Load(language);
    EXPECT_TRUE(loaded.ok) << loaded.message;
    loaded_ = loaded.ok;
}

}  // namespace fixture
