#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using engine::Component;

class NoOpA : public Component {
    ENGINE_COMPONENT(NoOpA, Component)
public:
    void Update() override {}
};
class NoOpB : public Component {
    ENGINE_COMPONENT(NoOpB, Component)
public:
    void Update() override {}
    void LateUpdate() override {}
};
class NoOpC : public Component {
    ENGINE_COMPONENT(NoOpC, Component)
public:
    void Update() override {}
};
ENGINE_REGISTER_COMPONENT(NoOpA)
ENGINE_REGISTER_COMPONENT(NoOpB)
ENGINE_REGISTER_COMPONENT(NoOpC)

// `count` objects with three components each that do nothing.
std::vector<engine::GameObject*> MakeObjects(engine::Scene& scene, int count) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = scene.CreateObject("o" + std::to_string(i));
        o->AddComponent<NoOpA>();
        o->AddComponent<NoOpB>();
        o->AddComponent<NoOpC>();
        made.push_back(o);
    }
    for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60);  // start step and list merges done
    return made;
}

void TimeTicks(benchmark::State& state, engine::Scene& scene) {
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Tick(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::AllocationCount() - before) / double(frames ? frames : 1));
    state.SetItemsProcessed(frames);
}

// One frame of a scene of 1,000 objects with three components each that do nothing:
// the cost of the frame loop itself.
void BM_TickThousandObjects(benchmark::State& state) {
    engine::Scene scene;
    MakeObjects(scene, 1000);
    TimeTicks(state, scene);
}
BENCHMARK(BM_TickThousandObjects)->Unit(benchmark::kMicrosecond);

// The same thousand, among nine thousand more objects that were shown once and are now
// hidden, disabled or asleep: those must cost the frame nothing.
void BM_TickThousandAmongIdleOnes(benchmark::State& state) {
    engine::Scene scene;
    const std::vector<engine::GameObject*> all = MakeObjects(scene, 10000);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i % 10 == 0) continue;
        if (i % 3 == 0) all[i]->SetActive(false);
        else
            for (const auto& c : all[i]->Components()) {
                if (i % 3 == 1) c->SetEnabled(false);
                else c->SetSleeping(true);
            }
    }
    scene.Tick(1.0f / 60);
    TimeTicks(state, scene);
}
BENCHMARK(BM_TickThousandAmongIdleOnes)->Unit(benchmark::kMicrosecond);

// Baseline: the same number of virtual calls in a plain loop.
void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Component>> comps;
    for (int i = 0; i < 1000; ++i) {
        comps.push_back(std::make_unique<NoOpA>());
        comps.push_back(std::make_unique<NoOpB>());
        comps.push_back(std::make_unique<NoOpC>());
    }
    for (auto _ : state) {
        for (auto& c : comps) c->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
