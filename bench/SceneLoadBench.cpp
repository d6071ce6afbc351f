/*
 * Times the loading of a scene at several depths, on two kinds of input. The first group works on
 * a generated scene of small probe components: one benchmark loads its text through SceneLoader,
 * one only parses that text, and one builds a like object tree through the Scene API, so parsing
 * and object creation can be set against the whole load. The second group works on the shipped
 * restaurant file: load, load plus first frame, then the check and the navigation mesh rebuild on
 * a scene loaded once beforehand. Benchmarks share no scene; each makes its own, and load failures
 * are reported through SkipWithError.
 */
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene_data/SceneCheck.h"
#include "engine/scene_data/SceneLoader.h"
#include "game/state/GameManager.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

// Smallest component with one plain value and one object reference. Seats, cushions and tables in
// the generated scene carry it, so a table accounts for 1 + 4 * 2 = 9 of them.
class LoadBenchProbe : public Component {
    ENGINE_COMPONENT(LoadBenchProbe, Component)
public:
    int value = 0;
    Ref<GameObject> link;
    static void Declare(engine::FieldList<LoadBenchProbe>& f) {
        // These strings are the keys used in the text from MakeScene, so renaming a field here
        // means changing that text as well.
        f.Field("value", &LoadBenchProbe::value).Field("link", &LoadBenchProbe::link);
    }
};
ENGINE_REGISTER_COMPONENT(LoadBenchProbe)

class LoadBenchSpot : public Component {
    ENGINE_COMPONENT(LoadBenchSpot, Component)
public:
    float price = 0.0f;
    std::string label;
    std::vector<glm::vec3> slots;
    // Refers to a component rather than an object, which is why the scene text writes it as an
    // object path followed by #LoadBenchProbe.
    Ref<LoadBenchProbe> target;
    static void Declare(engine::FieldList<LoadBenchSpot>& f) {
        f.Field("price", &LoadBenchSpot::price)
            .Field("label", &LoadBenchSpot::label)
            .Field("slots", &LoadBenchSpot::slots)
            .Field("target", &LoadBenchSpot::target);
    }
};
ENGINE_REGISTER_COMPONENT(LoadBenchSpot)

constexpr int kTables = 16;  // 17 objects each
constexpr int kSpots = 30;

// A restaurant-sized scene: a hall of table instances (four seat instances each, one
// overridden) and a row of purchase-spot-like objects that refer to the tables.
std::string MakeScene() {
    // Table is itself made of Seat instances, so one Table entry expands through two levels of
    // templates. The "./" links are relative to the object that holds them: each seat points at
    // its own Cushion, each table at the one under Seat0. Seat3 overrides its cushion's value, 3
    // in place of 2.
    std::string s = R"({"templates": [
      {"object": {"name": "Seat", "components": [{"type": "LoadBenchProbe", "value": 1, "link": "./Cushion"}],
        "children": [{"name": "Cushion", "position": [0, 0.5, 0], "components": [{"type": "LoadBenchProbe", "value": 2}]},
                     {"name": "LegL", "position": [-0.2, 0, 0]}, {"name": "LegR", "position": [0.2, 0, 0]}]}},
      {"object": {"name": "Table", "components": [{"type": "LoadBenchProbe", "value": 10, "link": "./Seat0/Cushion"}],
        "children": [
          {"instance": "Seat", "name": "Seat0", "position": [-1, 0, 0]},
          {"instance": "Seat", "name": "Seat1", "position": [1, 0, 0]},
          {"instance": "Seat", "name": "Seat2", "position": [0, 0, -1], "rotation": [0, 90, 0]},
          {"instance": "Seat", "name": "Seat3", "position": [0, 0, 1], "rotation": [0, -90, 0],
           "overrides": {"Cushion": {"components": {"LoadBenchProbe": {"value": 3}}}}}]}}],
      "objects": [{"name": "Hall", "children": [)";
    for (int i = 0; i < kTables; ++i) {
        // JSON allows no trailing comma, so the separator goes before every entry but the first.
        if (i) s += ",";
        s += R"({"instance": "Table", "name": "Table)" + std::to_string(i) + R"(", "position": [)" +
             std::to_string(i * 3) + ", 0, 0]}";
    }
    s += R"(]}, {"name": "Spots", "children": [)";
    for (int i = 0; i < kSpots; ++i) {
        if (i) s += ",";
        // The modulo keeps the path on an existing table when there are more spots than tables:
        // spot 15 refers to Table15, spot 16 to Table0 and spot 29 to Table13.
        s += R"({"name": "Spot)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
             R"(, 0, 4], "components": [{"type": "LoadBenchSpot", "price": 12.5, "label": "spot", "slots": [[0, 0, 1], [0, 0, 2], [0, 0, 3]], "target": "/Hall/Table)" +
             std::to_string(i % kTables) + R"(#LoadBenchProbe"}]})";
    }
    s += "]}]}";
    return s;
}

// Worked out from the constants, not counted in the scene: 16 * 17 + 30 + 2 = 304, the last 2
// being the roots Hall and Spots. A change to the templates in MakeScene has to be carried over to
// the 17 here.
std::size_t ObjectsPerLoad() { return kTables * 17 + kSpots + 2; }

void BM_LoadRestaurantSizedScene(benchmark::State& state) {
    const std::string text = MakeScene();
    std::uint64_t allocs = 0;
    std::int64_t loads = 0;
    for (auto _ : state) {
        engine::Scene scene;
        // The count is taken just around LoadString, so allocations made by constructing and
        // destroying the scene stay out of allocs_per_load. The measured time does include both.
        std::uint64_t before = bench::AllocationCount();
        engine::SceneLoadResult r = engine::SceneLoader(scene).LoadString(text, "bench.json");
        allocs += bench::AllocationCount() - before;
        if (!r.ok) state.SkipWithError(r.message.c_str());
        benchmark::DoNotOptimize(scene.Roots().data());
        ++loads;
    }
    state.counters["objects"] = double(ObjectsPerLoad());
    // The fallback to 1 avoids dividing by zero when no load has run.
    state.counters["allocs_per_load"] = double(allocs) / double(loads ? loads : 1);
}
BENCHMARK(BM_LoadRestaurantSizedScene)->Unit(benchmark::kMillisecond);

// Baseline: only parsing the same text.
void BM_ParseOnly(benchmark::State& state) {
    // Built once outside the loop, so generating the text is not part of the parse time.
    const std::string text = MakeScene();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j.size());
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// Baseline: the same objects and components made in code, with no data at all.
void BM_BuildSameObjectsByHand(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene;
        // All objects and components are created between BeginLoad and EndLoad; keep the two
        // paired around any addition.
        scene.BeginLoad();
        GameObject* hall = scene.CreateObject("Hall");
        for (int t = 0; t < kTables; ++t) {
            GameObject* table = scene.CreateObject("Table" + std::to_string(t), &hall->transform());
            auto* tp = table->AddComponent<LoadBenchProbe>();
            for (int k = 0; k < 4; ++k) {
                GameObject* seat = scene.CreateObject("Seat" + std::to_string(k), &table->transform());
                GameObject* cushion = scene.CreateObject("Cushion", &seat->transform());
                scene.CreateObject("LegL", &seat->transform());
                scene.CreateObject("LegR", &seat->transform());
                seat->AddComponent<LoadBenchProbe>()->link = cushion;
                cushion->AddComponent<LoadBenchProbe>()->value = 2;
                // Matches the table template's link to ./Seat0/Cushion.
                if (k == 0) tp->link = cushion;
            }
        }
        GameObject* spots = scene.CreateObject("Spots");
        for (int i = 0; i < kSpots; ++i) {
            GameObject* spot = scene.CreateObject("Spot" + std::to_string(i), &spots->transform());
            // Price and target keep their defaults here, and no object is given a position, so the
            // gap to the loaded scene also covers setting those.
            auto* c = spot->AddComponent<LoadBenchSpot>();
            c->slots = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
            c->label = "spot";
        }
        scene.EndLoad();
        benchmark::DoNotOptimize(scene.Roots().data());
    }
}
BENCHMARK(BM_BuildSameObjectsByHand)->Unit(benchmark::kMillisecond);

}  // namespace

// The shipped restaurant as the game loads it: read, built, checked (the declared rules,
// the game's checks across objects, the navigation mesh its walker points are checked on).
void BM_LoadShippedRestaurant(benchmark::State& state) {
    const std::string path = DefaultScenePath();
    for (auto _ : state) {
        // Declared before the scene, which is given its address, so that the scene is destroyed
        // first at the end of each iteration.
        engine::Platform platform;
        engine::Scene scene(&platform, 1);
        const engine::SceneLoadResult r = engine::SceneLoader(scene).LoadFile(path);
        if (!r) state.SkipWithError(r.message.c_str());
        // The game woke (and its library, with its classes, is part of this program).
        if (!scene.FindObjectOfType<GameManager>()) state.SkipWithError("no game hub");
    }
}
BENCHMARK(BM_LoadShippedRestaurant)->Unit(benchmark::kMillisecond);

// The load and the first frame: without the check the first frame built the navigation
// mesh; now the check has.
void BM_LoadShippedRestaurantAndFirstFrame(benchmark::State& state) {
    const std::string path = DefaultScenePath();
    for (auto _ : state) {
        engine::Platform platform;
        engine::Scene scene(&platform, 1);
        if (!engine::SceneLoader(scene).LoadFile(path)) state.SkipWithError("the shipped scene did not load");
        // One step of a sixtieth of a second, run on a newly loaded scene each time, so it is
        // always the first frame that is measured.
        scene.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(scene.Roots().data());
    }
}
BENCHMARK(BM_LoadShippedRestaurantAndFirstFrame)->Unit(benchmark::kMillisecond);

// The check step alone, run again on the loaded restaurant: its share of
// BM_LoadShippedRestaurant. The navigation mesh its walker points are checked on stays
// built (the load built it, as it did before there was a check).
void BM_CheckShippedRestaurant(benchmark::State& state) {
    engine::Platform platform;
    engine::Scene scene(&platform, 1);
    if (!engine::SceneLoader(scene).LoadFile(DefaultScenePath())) state.SkipWithError("the shipped scene did not load");
    for (auto _ : state) {
        // An empty string means that no problems were found; otherwise the text itself becomes the
        // error message.
        const std::string problems = engine::SceneCheck::CheckPlaced(scene, "restaurant.json");
        if (!problems.empty()) state.SkipWithError(problems.c_str());
    }
}
BENCHMARK(BM_CheckShippedRestaurant)->Unit(benchmark::kMillisecond);

// Its navigation mesh alone.
void BM_NavMeshOfShippedRestaurant(benchmark::State& state) {
    engine::Platform platform;
    engine::Scene scene(&platform, 1);
    if (!engine::SceneLoader(scene).LoadFile(DefaultScenePath())) state.SkipWithError("the shipped scene did not load");
    // The scene does not change between iterations, so each Rebuild starts from the same objects.
    for (auto _ : state) scene.System<engine::NavSystem>().Rebuild();
}
BENCHMARK(BM_NavMeshOfShippedRestaurant)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
