#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "app/GameSession.h"
#include "engine/scene_data/SceneLoader.h"

namespace fixture {

// The shipped restaurant's scene file, as the game finds it.
using ::DefaultScenePath;

// By path from a root ("UI/Shop/Window", or as scene data writes it, "/UI/Shop/Window"),
// hidden objects included; null when missing.
engine::GameObject* FindByPath(engine::Scene& scene, std::string_view path);

// The shipped restaurant on a fresh device (nothing saved), loaded by the game's own loader.
// Load again to start the game anew on the same device: the platform, and its prefs, stay.
class ShippedRestaurant {
public:
    engine::SceneLoadResult Load(const std::string& language = "en_US.UTF-8", std::uint64_t seed = 11);
    // Load, as a test asserts it: a refusal fails with the loader's message.
    ::testing::AssertionResult Open(const std::string& language = "en_US.UTF-8", std::uint64_t seed = 11);

    engine::GameObject* Find(std::string_view path) const { return FindByPath(*scene, path); }
    // As Find, but a missing object or component throws, which fails the test with its path.
    engine::GameObject& At(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        T* c = At(path).GetComponent<T>();
        if (!c) throw std::runtime_error(std::string(path) + " has no " + T::StaticType().Name());
        return *c;
    }
    // Frames of 1/64 s, exact in binary.
    void Tick(int frames = 1);
    // Frames of `dt`.
    void Step(float dt, int frames = 1);

    engine::Platform platform;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace fixture
