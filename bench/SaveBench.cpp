// The game-state save key set on the shipped restaurant: one SAVE of a grown game, one
// with a long history of deleted recipes, and a restored game's start-up. SAVE runs once
// per collected bill and every 0.3 s, so it must stay a cheap in-memory update of the
// preference store; the file itself is written only between frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/scene_data/SceneLoader.h"
#include "game/state/GameManager.h"

namespace {

// The shipped restaurant on an in-memory store that outlives its launches.
class Restaurant {
public:
    engine::Platform platform;
    std::unique_ptr<engine::Scene> scene;

    void Launch() {
        scene.reset();
        scene = std::make_unique<engine::Scene>(&platform, 1);
        if (!engine::SceneLoader(*scene).LoadFile(DefaultScenePath())) std::abort();
    }
    // A finished tutorial with six live recipes of 12-character names (the most a player
    // can type and keep) and `deleted` recipes deleted before them, saved.
    void Play(int deleted) {
        Launch();
        scene->Tick(1.0f / 64);
        GameManager& gm = *GameManager::Instance;
        gm.Set_TutorialInt(4);
        for (int r = 0; r < deleted; ++r) {
            gm.Add_Burger("Gone Burger " + std::to_string(r % 10), {0, 1, 0}, 0.5f, true);
            gm.Destroy_Burger(gm.Get_Burger_Information_Count() - 1);
        }
        for (int r = 1; r < 6; ++r) gm.Add_Burger("Stack Burg " + std::to_string(r) + "x", {r % 4, 0, 1, 0}, 0.8f, true);
    }
};

void SaveOnce(benchmark::State& state, int deleted) {
    engine::Log::SetQuietInfo(true);
    Restaurant r;
    r.Play(deleted);
    GameManager& gm = *GameManager::Instance;
    int flip = 0;
    const auto allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        // One value changes per save, as when a bill is collected; the rest rewrite unchanged.
        gm.Set_CurBuyObjectIndex(flip ^= 1);
        gm.OnApplicationPause(true);  // one SAVE of the whole key set
    }
    state.counters["keys"] = static_cast<double>(r.platform.prefs.Keys().size());
    state.counters["recipes"] = gm.Get_Burger_Information_Count();
    state.counters["allocs/save"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocsBefore), benchmark::Counter::kAvgIterations);
}

// Target: under 20 us.
void BM_SaveGrownGame(benchmark::State& state) { SaveOnce(state, 0); }
BENCHMARK(BM_SaveGrownGame);

// Target: under 50 us.
void BM_SaveWithHundredDeletedRecipes(benchmark::State& state) { SaveOnce(state, 100); }
BENCHMARK(BM_SaveWithHundredDeletedRecipes);

// The start-up of a restored game: LOAD, then the start-up's saves and re-applies.
void BM_LoadGrownGame(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    Restaurant r;
    r.Play(0);
    for (auto _ : state) {
        state.PauseTiming();
        r.Launch();
        state.ResumeTiming();
        r.scene->Tick(1.0f / 64);
    }
    if (!GameManager::Instance || GameManager::Instance->Get_Burger_Information_Count() != 6)
        state.SkipWithError("the saved game was not restored");
}
BENCHMARK(BM_LoadGrownGame);

}  // namespace

BENCHMARK_MAIN();
