/*
 * Loads the shipped scene file into a fresh scene on a platform that outlives it, then finds
 * objects by path and steps frames for tests. Load or Open must come before any lookup or tick.
 */
#include "tests/support/ShippedRestaurant.h"

#include "engine/core/Transform.h"

namespace fixture {

// "/UI/Shop/Window" is split into root "UI" and the rest "Shop/Window". If a root of that name
// lacks the rest, the search goes on to the next root with the same name.
engine::GameObject* FindByPath(engine::Scene& scene, std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (engine::GameObject* r : scene.Roots()) {
        if (r->name != root) continue;
        if (slash == std::string_view::npos) return r;
        if (engine::Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// The language is set before the scene is made. Loading again destroys the previous scene, so
// pointers into it become invalid.
engine::SceneLoadResult ShippedRestaurant::Load(const std::string& language, std::uint64_t seed) {
    platform.system.SetLanguage(language);
    scene = std::make_unique<engine::Scene>(&platform, seed);
    return engine::SceneLoader(*scene).LoadFile(DefaultScenePath());
}

::testing::AssertionResult ShippedRestaurant::Open(const std::string& language, std::uint64_t seed) {
    const engine::SceneLoadResult loaded = Load(language, seed);
    if (!loaded) return ::testing::AssertionFailure() << loaded.message;
    return ::testing::AssertionSuccess();
}

engine::GameObject& ShippedRestaurant::At(std::string_view path) const {
    if (engine::GameObject* o = Find(path)) return *o;
    throw std::runtime_error("no object " + std::string(path));
}

void ShippedRestaurant::Tick(int frames) { Step(1.0f / 64, frames); }

void ShippedRestaurant::Step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) scene->Tick(dt);
}

}  // namespace fixture
