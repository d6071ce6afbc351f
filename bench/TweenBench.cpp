/*
 * Measures the per-frame cost of tweens and routines, each against a fresh scene of bare objects.
 * The benchmarks share one shape: build the scene, read the allocation counter, run one scene tick
 * per timed iteration, then hand the count and the frame total to a common report. The
 * hand-written loop ticks its scene as well, so its gap to the running-tween figure is what the
 * tween system adds over a plain loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kDt = 1.0f / 60;

class RoutineHost : public engine::Component {
    ENGINE_COMPONENT(RoutineHost, engine::Component)
};
ENGINE_REGISTER_COMPONENT(RoutineHost)

std::vector<engine::GameObject*> MakeObjects(engine::Scene& scene, int n) {
    // Nothing is ticked here, so a caller that wants first-frame work kept out of its figures has
    // to tick before it starts counting.
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(scene.CreateObject("o" + std::to_string(i)));
    return out;
}

// `allocsBefore` has to be read right before the timed loop, since everything allocated after it
// is charged to the frames. Zero frames divide by one instead of by zero. Items are object-frames:
// 200 frames at Arg(1000) report 200,000.
void ReportFrames(benchmark::State& state, std::uint64_t allocsBefore, std::int64_t frames) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::AllocationCount() - allocsBefore) / double(frames ? frames : 1));
    state.SetItemsProcessed(frames * state.range(0));
}

// Steady state: N running moves (long enough never to end) stepped once per frame.
void BM_TweenStepRunning(benchmark::State& state) {
    engine::Scene scene;
    // At 1/60 s a frame, a move of 1.0e6 s needs about 60 million frames to end, so the number of
    // live tweens stays constant.
    for (engine::GameObject* o : MakeObjects(scene, int(state.range(0))))
        engine::Tween::Move(o->transform(), {1.0f, 2.0f, 3.0f}, 1.0e6f);
    for (int i = 0; i < 3; ++i) scene.Tick(kDt);
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Tick(kDt);
        ++frames;
    }
    ReportFrames(state, before, frames);
}
BENCHMARK(BM_TweenStepRunning)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Baseline: the same eased moves written by hand in a plain loop, plus the empty frame.
void BM_PlainEasedMoveLoop(benchmark::State& state) {
    engine::Scene scene;
    std::vector<engine::GameObject*> objects = MakeObjects(scene, int(state.range(0)));
    std::vector<glm::vec3> from(objects.size(), glm::vec3(0.0f));
    const glm::vec3 to(1.0f, 2.0f, 3.0f);
    float clock = 0.0f;
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Tick(kDt);
        clock += kDt;
        float t = clock / 1.0e6f;
        // Quadratic ease-out: t = 0.5 gives 0.5 * 1.5 = 0.75, and t = 1 gives 1.
        float eased = t * (2.0f - t);
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i]->transform().SetPosition(from[i] + (to - from[i]) * eased);
        ++frames;
    }
    ReportFrames(state, before, frames);
}
BENCHMARK(BM_PlainEasedMoveLoop)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Pop-ins every frame: kill, reset and start a scale tween on N objects (creation cost).
void BM_TweenPopInChurn(benchmark::State& state) {
    engine::Scene scene;
    std::vector<engine::GameObject*> objects = MakeObjects(scene, int(state.range(0)));
    for (int i = 0; i < 3; ++i) scene.Tick(kDt);
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (engine::GameObject* o : objects) {
            // A 0.1 s tween spans about six frames, so last frame's is still running here. Without
            // the kill, old tweens would overlap the new one on the same scale.
            engine::Tween::Kill(o->transform());
            o->transform().SetLocalScale(glm::vec3(1.5f));
            engine::Tween::Scale(o->transform(), glm::vec3(1.0f), 0.1f);
        }
        scene.Tick(kDt);
        ++frames;
    }
    ReportFrames(state, before, frames);
}
BENCHMARK(BM_TweenPopInChurn)->Arg(100)->Unit(benchmark::kMicrosecond);

// Never finishes by itself; each resume adds one and suspends again. `counter` is held as a raw
// pointer, so it must stay valid for as long as the routine can be resumed.
engine::Routine EveryFrame(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame{};
    }
}

// Steady state: N routines that each resume every frame.
void BM_RoutineEveryFrame(benchmark::State& state) {
    engine::Scene scene;
    int counter = 0;
    for (engine::GameObject* o : MakeObjects(scene, int(state.range(0))))
        engine::StartRoutine(*o->AddComponent<RoutineHost>(), EveryFrame(&counter));
    for (int i = 0; i < 3; ++i) scene.Tick(kDt);
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Tick(kDt);
        ++frames;
    }
    // Makes the count an observed result, so the increments can't be discarded as unused.
    benchmark::DoNotOptimize(counter);
    ReportFrames(state, before, frames);
}
BENCHMARK(BM_RoutineEveryFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
