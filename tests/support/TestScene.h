#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace fixture {

// A test scene file under tests/data/scenes/.
std::filesystem::path TestScenePath(std::string_view file);

// A scene file loaded by the game's own loader (its check step included) on a device
// whose platform, and so whose preference store, outlives relaunches: a relaunch is the
// next run of the game on the same device. A test may change the scene data before a
// build, as another scene file would have it; when the test fails, the scene it ran is
// named (written out first when it was changed) so that it can be watched with --scene.
class TestScene {
public:
    explicit TestScene(std::string file, std::string language = "en_US.UTF-8", std::uint64_t seed = 7);
    virtual ~TestScene();
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    // Sets fields of the first `component` on the object at `path` ("/Game", or an
    // instance's root) for the builds that follow; a field's whole value is replaced.
    void Edit(const std::string& path, const std::string& component, const nlohmann::json& fields);
    // Sets fields of the first `component` on `part` ("SeatA/Trash/Clear") of the instance
    // at `path`, as an override of the instance would.
    void EditPart(const std::string& path, const std::string& part, const std::string& component,
                  const nlohmann::json& fields);
    // Sets properties of the object at `path` itself ("active", "position", ...).
    void EditObject(const std::string& path, const nlohmann::json& properties);
    // Sets one value inside a field of a plain (not instanced) object's component: `at`
    // points into the component's entry ("/Receipts/1/kg").
    void Edit(const std::string& path, const std::string& component, const std::string& at, const nlohmann::json& value);

    // Loads the scene anew (the previous one is torn down first) without ticking it; a
    // refused load fails the test with the loader's message.
    void Build();
    // Called after each Build, for a fixture to find its parts in the new scene.
    virtual void Built() {}
    // Build and run the first frame, in which every start-up step runs.
    void Launch(float dt = 1.0f / 64);
    void Tick(float dt = 1.0f / 64, int frames = 1);
    // A player's tap on the button where the layout has put it by now, routed through
    // hit-testing in the frame it takes (which runs); fails the test when something else
    // would take the touch.
    void Tap(const engine::GameObject& button);
    // The previous run ends as the app ends it: quit raised, then the scene torn down.
    void Quit();

    engine::Platform platform;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    std::string language;
    std::uint64_t seed;
    // Voices started with this clip since the last audio->Clear().
    int Played(const std::string& clip) const;
    // Every key of the store with its value as text (floats with 9 digits).
    std::map<std::string, std::string> Snapshot() const;

    engine::Scene& scene() { return *scene_; }
    engine::PrefsStore& prefs() { return platform.prefs; }

    // An object by its name when the scene has one of that name ("Maker1"), by a path
    // below such an object ("BurgerHand0/Skin2", or "BurgerHand0.Skin2"), by a path from a
    // root ("/Hud/UI"), or a template ("template:Burger"); hidden objects included. A
    // missing or ambiguous name fails the test and answers null.
    engine::GameObject* Obj(const std::string& name) const;
    bool Active(const std::string& name) const;
    template <class T>
    T* Get(const std::string& name) const {
        engine::GameObject* o = Obj(name);
        T* c = o ? o->template GetComponent<T>() : nullptr;
        if (o && !c) Missing(name, T::StaticType().Name());
        return c;
    }

    // Declared fields of a live component, as the loader reads them; references name
    // objects as Obj() does.
    void Set(engine::Component& component, const nlohmann::json& fields) const;

private:
    nlohmann::json* ComponentEntry(const std::string& path, const std::string& component);
    static void Missing(const std::string& name, const std::string& type);
    // The scene as it ran, for a failure's message: the file, or a copy with the edits.
    std::string Watchable() const;

    std::filesystem::path file_;
    nlohmann::json data_;
    bool edited_ = false;
    std::unique_ptr<engine::Scene> scene_;
};

// Voices `audio` started with this clip since its last Clear().
int PlayCount(const engine::RecordingAudioBackend& audio, const std::string& clip);

// Fills the declared scene-data fields of a component from JSON, as the scene loader
// does; references are object names looked up in `named` (templates included).
void SetFields(engine::Component& component, const nlohmann::json& fields,
               const std::map<std::string, engine::GameObject*>& named);

}  // namespace fixture
