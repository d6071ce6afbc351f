/*
 * Loads a scene file as JSON, lets a test change that JSON, and builds and runs scenes from it.
 * The Edit methods touch only the data, so they take effect at the next Build, while Set writes to
 * a component of the running scene. Build replaces the scene but keeps the platform, so stored
 * preferences carry over from one run to the next. Set and the free SetFields share one field
 * reader and differ only in how they turn a name into an object. Mistakes in paths, names or
 * fields are reported as test failures, not thrown.
 */
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/AssetDb.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene_data/SceneLoader.h"
#include "tests/support/Finger.h"
#include "tests/support/ShippedRestaurant.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace fixture {

namespace {

using Lookup = std::function<engine::GameObject*(const std::string&)>;

// Reads declared fields as the loader does, with references looked up by the test's names.
class LookupReader : public engine::FieldReader {
public:
    LookupReader(Lookup lookup, engine::AssetDb* assets) : lookup_(std::move(lookup)), assets_(assets) {}

    void Error(std::string_view message) override {
        // Only the first error is kept, since later ones may just follow from it. With the path at
        // field Seats, index 1, it reads "Seats/1: no object X".
        if (!error_.empty()) return;
        std::string where;
        for (auto& p : path_) where += (where.empty() ? "" : "/") + p;
        error_ = where + ": " + std::string(message);
    }
    bool Failed() const override { return !error_.empty(); }
    void EnterField(std::string_view name) override { path_.emplace_back(name); }
    void EnterIndex(std::size_t index) override { path_.push_back(std::to_string(index)); }
    void Leave() override { path_.pop_back(); }

    void ResolveObject(const json& value, std::function<void(engine::GameObject*)> assign) override {
        // An explicit null clears the reference; a name that isn't found records an error and
        // leaves the field unassigned.
        if (value.is_null()) return assign(nullptr);
        if (engine::GameObject* o = Find(value)) assign(o);
    }
    void ResolveComponent(const json& value, const engine::TypeInfo& type,
                          std::function<void(engine::Component*)> assign) override {
        if (value.is_null()) return assign(nullptr);
        engine::GameObject* o = Find(value);
        if (!o) return;
        engine::Component* c = o->GetComponent(type);
        if (!c) return Error("no " + type.Name() + " on " + o->name);
        assign(c);
    }
    engine::Asset* ResolveAsset(const json& value, const engine::TypeInfo& type) override {
        // No asset database, a value that isn't a string and an unknown name all come out as null
        // here and end in the same error.
        engine::Asset* a = assets_ && value.is_string() ? assets_->Find(value.get<std::string>()) : nullptr;
        if (!a || !a->Type().IsA(type)) Error("no " + type.Name() + " asset " + value.dump());
        return a;
    }
    const std::string& error() const { return error_; }

private:
    engine::GameObject* Find(const json& value) {
        if (!value.is_string()) {
            Error("expected an object name");
            return nullptr;
        }
        engine::GameObject* o = lookup_(value.get<std::string>());
        if (!o) Error("no object " + value.get<std::string>());
        return o;
    }

    Lookup lookup_;
    engine::AssetDb* assets_;
    std::vector<std::string> path_;
    std::string error_;
};

void ReadFields(engine::Component& component, const json& fields, Lookup lookup) {
    // The reader takes assets from the component's own scene, so the component must already belong
    // to one.
    LookupReader reader(std::move(lookup), &component.scene().Assets());
    engine::ReadDeclaredFields(component.Type(), static_cast<engine::Object*>(&component), fields, reader);
    if (reader.Failed()) ADD_FAILURE() << component.Type().Name() << ": " << reader.error();
}

// Walks the whole tree below `o` and collects every match instead of stopping at the first, which
// lets Obj notice an ambiguous name.
void CollectNamed(engine::GameObject& o, const std::string& name, std::vector<engine::GameObject*>& found) {
    if (o.name == name) found.push_back(&o);
    for (engine::Transform* child : o.transform().Children()) CollectNamed(child->gameObject(), name, found);
}

// The entry of the object at `path` ("/A/B") among a scene file's objects, or null.
json* EntryAt(json& data, const std::string& path) {
    json* list = data.contains("objects") ? &data["objects"] : nullptr;
    json* entry = nullptr;
    std::size_t at = path.starts_with('/') ? 1 : 0;
    // One round per path segment. For "/A/B" the first round reads "A" from 1 to 2 and moves to
    // its children; the second reads "B" from 3 to 4, the end of the path, and returns that entry.
    // An entry without children makes the list null and ends the search.
    while (list && at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string name = path.substr(at, end - at);
        entry = nullptr;
        // An entry without a name goes by its "instance" value. The loop doesn't stop at a match,
        // so the last of several equal names is taken.
        for (json& e : *list)
            if (e.value("name", e.value("instance", std::string())) == name) entry = &e;
        if (!entry) return nullptr;
        at = end + 1;
        list = entry->contains("children") ? &(*entry)["children"] : nullptr;
        if (end == path.size()) return entry;
    }
    return nullptr;
}

}  // namespace

fs::path TestScenePath(std::string_view file) { return fs::path(BURGER_TEST_DATA_DIR) / "scenes" / file; }

void SetFields(engine::Component& component, const json& fields, const std::map<std::string, engine::GameObject*>& named) {
    ReadFields(component, fields, [&named](const std::string& name) -> engine::GameObject* {
        auto it = named.find(name);
        // Null makes the reader record "no object" with the name, which fails the test.
        return it == named.end() ? nullptr : it->second;
    });
}

TestScene::TestScene(std::string file, std::string lang, std::uint64_t s)
    : audio(std::make_shared<engine::RecordingAudioBackend>()), language(std::move(lang)), seed(s), file_(TestScenePath(file)) {
    platform.audio = audio;
    std::ifstream in(file_);
    // Parsing without exceptions: bad JSON gives a discarded value, and so does a file that
    // couldn't be opened, since its stream yields nothing to parse.
    data_ = json::parse(in, nullptr, false);
    if (data_.is_discarded()) ADD_FAILURE() << file_ << " is not JSON";
}

TestScene::~TestScene() {
    // Printed only when the test has failed; Watchable may write a file at this point.
    if (::testing::Test::HasFailure()) std::printf("The failed test's scene: burger-idle --scene %s\n", Watchable().c_str());
    // The scene holds a pointer to the platform, so it goes while the platform is still alive.
    scene_.reset();
}

void TestScene::Edit(const std::string& path, const std::string& component, const json& fields) {
    json* entry = EntryAt(data_, path);
    if (!entry) {
        ADD_FAILURE() << file_.filename() << " has no object " << path;
        return;
    }
    edited_ = true;
    // An instance's components aren't listed in its entry, so the change goes into the overrides,
    // where "." stands for the instance's root. Missing levels are created on the way, whereas a
    // plain object must already list the component. In both cases update replaces a field's value
    // whole and leaves fields not mentioned alone.
    if (entry->contains("instance")) {
        (*entry)["overrides"]["."]["components"][component].update(fields);
        return;
    }
    if (json* c = ComponentEntry(path, component)) c->update(fields);
}

void TestScene::EditPart(const std::string& path, const std::string& part, const std::string& component,
                         const json& fields) {
    json* entry = EntryAt(data_, path);
    // Parts exist only within an instance; a plain object's child is edited by its own path.
    if (!entry || !entry->contains("instance")) {
        ADD_FAILURE() << file_.filename() << " has no instance " << path;
        return;
    }
    edited_ = true;
    (*entry)["overrides"][part]["components"][component].update(fields);
}

void TestScene::EditObject(const std::string& path, const json& properties) {
    json* entry = EntryAt(data_, path);
    if (!entry) {
        ADD_FAILURE() << file_.filename() << " has no object " << path;
        return;
    }
    edited_ = true;
    entry->update(properties);
}

void TestScene::Edit(const std::string& path, const std::string& component, const std::string& at, const json& value) {
    json* c = ComponentEntry(path, component);
    if (!c) return;
    const json::json_pointer pointer(at);
    // Checked first because writing through a pointer would create a missing member, and a
    // misspelt path would then pass unnoticed.
    if (!c->contains(pointer)) {
        ADD_FAILURE() << path << ": " << component << at << " is not in " << file_.filename();
        return;
    }
    edited_ = true;
    (*c)[pointer] = value;
}

// Finds the first component entry of this type on a plain object. The pointer leads into data_, so
// writing through it edits the scene data.
json* TestScene::ComponentEntry(const std::string& path, const std::string& component) {
    if (json* entry = EntryAt(data_, path); entry && entry->contains("components"))
        for (json& c : (*entry)["components"])
            if (c.value("type", "") == component) return &c;
    ADD_FAILURE() << file_.filename() << ": " << path << " has no " << component << " of its own";
    return nullptr;
}

void TestScene::Build() {
    // The old scene is destroyed before the new one is constructed, so two scenes never share the
    // platform at once.
    scene_.reset();
    platform.system.SetLanguage(language);
    scene_ = std::make_unique<engine::Scene>(&platform, seed);
    // The loader gets the data as edited, but with the original file's name and folder, so
    // messages name that file and relative paths start from its folder.
    const engine::SceneLoadResult loaded =
        engine::SceneLoader(*scene_).LoadString(data_.dump(), file_.string(), file_.parent_path());
    // After a refused load Built is not called, so a fixture's pointers to its parts are not
    // refreshed.
    if (!loaded) {
        ADD_FAILURE() << loaded.message;
        return;
    }
    Built();
}

void TestScene::Launch(float dt) {
    Build();
    Tick(dt);
}

void TestScene::Tick(float dt, int frames) {
    for (int i = 0; i < frames; ++i) scene_->Tick(dt);
}

void TestScene::Tap(const engine::GameObject& button) {
    // The callback runs the frame that the tap needs, at the default step of 1/64 s.
    Finger(*scene_).TapAndRun(button, [this] { Tick(); });
}

void TestScene::Quit() {
    // Quit is raised while the scene still exists to react to it. Afterwards there is no scene
    // until the next Build, so nothing may tick or look up objects in between.
    scene_->RaiseQuit();
    scene_.reset();
}

int PlayCount(const engine::RecordingAudioBackend& audio, const std::string& clip) {
    int n = 0;
    for (auto& call : audio.Calls())
        if (call.kind == engine::RecordingAudioBackend::CallKind::Play && call.clipName == clip) ++n;
    return n;
}

int TestScene::Played(const std::string& clip) const { return PlayCount(*audio, clip); }

std::map<std::string, std::string> TestScene::Snapshot() const {
    std::map<std::string, std::string> out;
    for (const std::string& key : platform.prefs.Keys()) {
        // The key comes from the store's own list, so it has a type to dereference.
        switch (*platform.prefs.TypeOf(key)) {
            case engine::PrefsType::Int: out[key] = std::to_string(platform.prefs.GetInt(key)); break;
            case engine::PrefsType::Float: {
                char text[32];
                // Nine significant digits are enough to tell any two different floats apart.
                std::snprintf(text, sizeof text, "%.9g", platform.prefs.GetFloat(key));
                out[key] = text;
                break;
            }
            // The quotes keep the string "5" distinct from the integer 5.
            case engine::PrefsType::String: out[key] = "\"" + platform.prefs.GetString(key) + "\""; break;
        }
    }
    return out;
}

engine::GameObject* TestScene::Obj(const std::string& name) const {
    std::string path = name;
    // Dots become slashes only in names relative to an object: "BurgerHand0.Skin2" turns into
    // "BurgerHand0/Skin2". Root paths and template names keep their dots.
    if (!path.starts_with("template:") && !path.starts_with('/'))
        for (char& c : path)
            if (c == '.') c = '/';
    engine::GameObject* found = nullptr;
    if (path.starts_with('/')) {
        found = FindByPath(*scene_, path);
    } else {
        const bool isTemplate = path.starts_with("template:");
        // Drops the nine characters of "template:".
        if (isTemplate) path.erase(0, 9);
        const std::size_t slash = path.find('/');
        // Only the first segment is searched for by name; the rest is followed as a path below it.
        // Without a slash the whole text is the first segment.
        const std::string first = path.substr(0, slash);
        std::vector<engine::GameObject*> named;
        if (isTemplate) {
            if (engine::GameObject* t = scene_->FindTemplate(first)) named.push_back(t);
        } else {
            for (engine::GameObject* root : scene_->Roots()) CollectNamed(*root, first, named);
        }
        // Guessing among several would make a test depend on the order of the tree, so this fails
        // and asks for a path instead.
        if (named.size() > 1) {
            ADD_FAILURE() << "the scene has " << named.size() << " objects named " << first;
            return nullptr;
        }
        found = named.empty() ? nullptr : named.front();
        if (found && slash != std::string::npos) {
            engine::Transform* t = found->transform().Find(path.substr(slash + 1));
            found = t ? &t->gameObject() : nullptr;
        }
    }
    if (!found) ADD_FAILURE() << "no object " << name << " in " << file_.filename();
    return found;
}

bool TestScene::Active(const std::string& name) const {
    engine::GameObject* o = Obj(name);
    // Also false when a parent is hidden. A missing object answers false too, but Obj has failed
    // the test by then.
    return o && o->ActiveInHierarchy();
}

void TestScene::Set(engine::Component& component, const json& fields) const {
    ReadFields(component, fields, [this](const std::string& name) { return Obj(name); });
}

void TestScene::Missing(const std::string& name, const std::string& type) { ADD_FAILURE() << name << " has no " << type; }

std::string TestScene::Watchable() const {
    if (!edited_) return file_.string();
    // In the temporary folder, with the template paths made to reach the data from there.
    const fs::path copy = fs::temp_directory_path() / ("burger-scene-" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    // Works on a copy, so data_ keeps the template paths that are relative to the original folder.
    json data = data_;
    for (json& t : data["templates"])
        if (t.is_string()) t = fs::relative(file_.parent_path() / t.get<std::string>(), copy.parent_path()).string();
    // Named after the test, so another failing run of the same test overwrites the earlier copy.
    WriteFile(copy, data.dump(2));
    return copy.string();
}

}  // namespace fixture
