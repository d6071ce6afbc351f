#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/game/support/ShippedRestaurant.h"

namespace fixture {

// The shipped restaurant scene on a fresh device, for the lighting and small widgets'
// scene data: loaded, not yet ticked.
class ShippedScene : private ShippedRestaurant {
public:
    explicit ShippedScene(const std::string& language = "en_US.UTF-8");

    bool Loaded() const { return loaded_; }
    engine::Scene& scene() { return *ShippedRestaurant::scene; }
    // By path from a root, hidden objects included; null when missing.
    engine::GameObject* At(std::string_view path) const { return Find(path); }
    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* o = At(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) ShippedRestaurant::scene->Tick(dt);
    }

    using ShippedRestaurant::platform;

private:
    bool loaded_ = false;
};

}  // namespace fixture
