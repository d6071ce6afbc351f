#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "tests/support/TestScene.h"

class GameManager;
class StoreManager;
class UIManager;
class FaceChangeManager;

namespace fixture {

// Sizes of the fixture restaurant. The defaults are the default-sized game: 6 recipe
// slots and 40 registry objects.
struct HandWiredOptions {
    int makers = 4;
    int cashiers = 3;
    int tables = 6;
    int staffPerKind = 3;  // carriers, counter staff, cleaners
    int disActives = 4;
    int floors = 3;
    int floorObjects = 4;
    int buyObjects = 5;
    // Model height of each ingredient; its weight is 0.5 kg unless `kgs` says otherwise.
    std::vector<float> ingredientHeights = {0.2f, 0.3f, 0.25f, 0.15f, 0.4f};
    std::vector<float> kgs;
    int hairs = 3, jaws = 2, eyes = 4;
    int movers = 3;
    int songs = 3;
    int piecesPerSlot = 3;
    int skinsPerKind = 3;
    std::string language = "en_US.UTF-8";
    std::uint64_t seed = 7;
};

// A small restaurant scene with every hub of the game state and its registry, built the
// way the loader builds a scene (objects and fields first, then creation in execution
// order). The platform, and so the preference store, outlives relaunches: a relaunch is
// the next run of the game on the same device.
class HandWiredRestaurant {
public:
    explicit HandWiredRestaurant(HandWiredOptions options = {});
    ~HandWiredRestaurant();

    // Builds the scene anew (the previous one is torn down first) without ticking it.
    void Build();
    // Build and run the first frame, in which every start-up step runs.
    void Launch(float dt = 1.0f / 64);
    void Tick(float dt = 1.0f / 64, int frames = 1);
    // The previous run ends as the app ends it: quit raised, then the scene torn down.
    void Quit();

    engine::Platform platform;
    HandWiredOptions options;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    // Voices started with this clip since the last audio->Clear().
    int Played(const std::string& clip) const;

    engine::Scene& scene() { return *scene_; }
    engine::PrefsStore& prefs() { return platform.prefs; }
    GameManager& gm();
    StoreManager& store();
    // By name, templates included; fails the test when missing.
    engine::GameObject* Obj(const std::string& name) const;
    bool Active(const std::string& name) const { return Obj(name)->ActiveInHierarchy(); }

private:
    engine::GameObject* Make(const std::string& name, bool active = true, engine::GameObject* parent = nullptr);
    engine::GameObject* Template(const std::string& name, engine::GameObject* parent = nullptr);
    std::vector<std::string> Row(const std::string& base, int count, bool active, bool withSkins = false);

    std::unique_ptr<engine::Scene> scene_;
    std::map<std::string, engine::GameObject*> named_;
};

}  // namespace fixture
