// Navigation: building the mesh of a restaurant-sized scene, and one frame of walkers.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgentState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"

namespace {

constexpr float kHalfSize = 30.0f;  // 60 x 60 m
constexpr float kUpperFloorY = 6.0f;
constexpr int kObstacles = 40;
constexpr int kAgents = 100;
constexpr float kFrame = 1.0f / 60.0f;

// Sizes are halves here, as NavBox::FromCentre takes them; the scene benchmark doubles them for
// its components.
struct Obstacle {
    glm::vec3 centre;
    glm::vec3 halfExtents;
    float yawDegrees;
};

// 40 table- and counter-sized boxes, some yawed, half on each floor; the same every run.
std::vector<Obstacle> RestaurantObstacles() {
    std::vector<Obstacle> out;
    // A fixed seed and a fixed order of draws give the same boxes on each call, so the builder and
    // the scene benchmark get the same layout.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-1.5f, 1.5f), size(0.4f, 1.6f), yaw(0.0f, 90.0f);
    for (int i = 0; i < kObstacles; ++i) {
        // Even i go to the ground floor, odd i to the upper one, and i / 2 numbers the cells 0 to
        // 19 on both. For i = 13 the box is upstairs in cell 6, column 1 and row 1, so its centre
        // is x = -10, z = -5 before the jitter.
        const float floorY = (i % 2 == 0) ? 0.0f : kUpperFloorY;
        const int cell = i / 2;  // a 5 x 4 grid of 10 m cells on each floor
        // Jitter of 1.5 m plus a yawed box's half diagonal of at most about 2.3 m stays under the
        // 5 m half cell, so neighbouring boxes don't touch.
        const float x = -20.0f + 10.0f * static_cast<float>(cell % 5) + jitter(rng);
        const float z = -15.0f + 10.0f * static_cast<float>(cell / 5) + jitter(rng);
        const float sx = size(rng), sz = size(rng);
        // The centre sits one half height above the floor, so the box stands on it and is 1 m
        // tall. The yaw is drawn for every third box alone; drawing it for the others too would
        // shift the random sequence and change the layout.
        out.push_back({{x, floorY + 0.5f, z}, {sx, 0.5f, sz}, (i % 3 == 0) ? yaw(rng) : 0.0f});
    }
    return out;
}

// Two 60 x 60 m floors and the obstacles.
engine::NavMeshBuilder RestaurantScene(const engine::NavMeshSettings& settings = {}) {
    engine::NavMeshBuilder builder(settings);
    // The slab's centre lies 0.1 m below y with a half height of 0.1 m, which puts its top exactly
    // at 0 or 6 m.
    for (float y : {0.0f, kUpperFloorY})
        builder.AddWalkable(engine::NavBox::FromCentre({0.0f, y - 0.1f, 0.0f}, {kHalfSize, 0.1f, kHalfSize}));
    for (const Obstacle& o : RestaurantObstacles())
        builder.AddObstacle(engine::NavBox::FromCentre(o.centre, o.halfExtents, o.yawDegrees));
    return builder;
}

// Argument: build threads (0 = one per core).
void BM_BuildRestaurantMesh(benchmark::State& state) {
    engine::NavMeshSettings settings;
    settings.buildThreads = static_cast<int>(state.range(0));
    // Filled outside the loop, so the timing covers Build and the release of the mesh, not the
    // gathering of boxes.
    const engine::NavMeshBuilder builder = RestaurantScene(settings);
    int polygons = 0;
    for (auto _ : state) {
        engine::NavMesh mesh = builder.Build();
        polygons = mesh.PolygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
    state.SetLabel("target < 100 ms");
}
// Wall time is what counts here: the CPU time of the calling thread would leave out work done on
// other build threads.
BENCHMARK(BM_BuildRestaurantMesh)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The coarser grid a single-core machine would want: 0.2 m cells, 0.4 m radius.
void BM_BuildRestaurantMeshCoarse(benchmark::State& state) {
    engine::NavMeshSettings settings;
    settings.buildThreads = static_cast<int>(state.range(0));
    settings.cellSize = 0.2f;
    settings.agentRadius = 0.4f;
    const engine::NavMeshBuilder builder = RestaurantScene(settings);
    for (auto _ : state) benchmark::DoNotOptimize(builder.Build());
}
BENCHMARK(BM_BuildRestaurantMeshCoarse)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Walks back and forth between its two ends; heading is the index of the end it is going to.
struct Walker {
    engine::NavAgentState agent;
    glm::vec3 ends[2];
    int heading = 0;
};

// Draws random pairs of points until there are kAgents walkers. The mesh needs walkable ground on
// both floors, otherwise the loop doesn't end.
std::vector<Walker> PlaceWalkers(const engine::NavMesh& mesh) {
    std::vector<Walker> walkers;
    walkers.reserve(kAgents);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-kHalfSize + 1.0f, kHalfSize - 1.0f);
    while (static_cast<int>(walkers.size()) < kAgents) {
        // The floor follows from the number of walkers placed so far, so a rejected pair is
        // redrawn on the same floor. Both ends share that floor, and each floor gets 50 walkers.
        const float y = (walkers.size() % 2 == 0) ? 0.0f : kUpperFloorY;
        const auto a = mesh.SamplePosition({coord(rng), y, coord(rng)}, 1.0f);
        const auto b = mesh.SamplePosition({coord(rng), y, coord(rng)}, 1.0f);
        if (!a || !b) continue;
        // The agent is built on the mesh's address, so the mesh must outlive the walkers. It
        // starts at ends[0], hence the heading of 1.
        Walker w{engine::NavAgentState(&mesh), {*a, *b}, 1};
        w.agent.Warp(*a);
        walkers.push_back(std::move(w));
    }
    return walkers;
}

// Game code re-sends each destination every frame and turns walkers round on arrival,
// so now and then a frame includes a path search, as in play.
void BM_AgentsOneFrame(benchmark::State& state) {
    const engine::NavMesh mesh = RestaurantScene().Build();
    std::vector<Walker> walkers = PlaceWalkers(mesh);
    // 600 frames are 10 s of walking, which keeps the first path searches and early buffer growth
    // out of the measurement.
    for (int warm = 0; warm < 600; ++warm) {
        for (Walker& w : walkers) {
            // HasPath is asked first, so a walker without a path isn't taken for one that has
            // arrived. The XOR swaps heading between 0 and 1.
            if (w.agent.HasPath() && w.agent.RemainingDistance() < 0.1f) w.heading ^= 1;
            w.agent.SetDestination(w.ends[w.heading]);
            w.agent.Step(kFrame);
        }
    }
    // The agents' search counts run on from the warm-up, so their sum is noted here and taken off
    // afterwards.
    const int searchesBefore = [&] { int n = 0; for (auto& w : walkers) n += w.agent.PathComputationCount(); return n; }();
    const auto allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        for (Walker& w : walkers) {
            if (w.agent.HasPath() && w.agent.RemainingDistance() < 0.1f) w.heading ^= 1;
            w.agent.SetDestination(w.ends[w.heading]);
            w.agent.Step(kFrame);
        }
        benchmark::ClobberMemory();
    }
    const auto allocs = bench::AllocationCount() - allocsBefore;
    // Starting from the negative sum leaves the difference: 500 searches before and 530 after give
    // 30, which kAvgIterations then divides by the number of frames.
    int searches = -searchesBefore;
    for (auto& w : walkers) searches += w.agent.PathComputationCount();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["searches_per_frame"] = benchmark::Counter(searches, benchmark::Counter::kAvgIterations);
    state.SetLabel("100 agents, target < 0.3 ms");
}
BENCHMARK(BM_AgentsOneFrame)->Unit(benchmark::kMicrosecond);

// The same walk through the scene: NavMeshAgent components on objects, moved at the
// frame's navigation step, with their transforms written back.
void BM_SceneAgentsOneFrame(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    engine::Scene scene;
    // Serves to pick the same starts and ends as the benchmark above. The agent states in plan are
    // not stepped here; just their ends and headings are used.
    const engine::NavMesh reference = RestaurantScene().Build();
    std::vector<Walker> plan = PlaceWalkers(reference);
    scene.BeginLoad();
    for (float y : {0.0f, kUpperFloorY}) {
        engine::GameObject* floor = scene.CreateObject("Floor");
        floor->transform().SetPosition({0.0f, y - 0.1f, 0.0f});
        // The component takes full sizes, so this is the 60 x 0.2 x 60 m slab that the builder
        // gets as half extents.
        floor->AddComponent<engine::NavMeshSurface>()->size = {2 * kHalfSize, 0.2f, 2 * kHalfSize};
    }
    for (const Obstacle& o : RestaurantObstacles()) {
        engine::GameObject* box = scene.CreateObject("Table");
        box->transform().SetPosition(o.centre);
        box->transform().SetRotation(glm::angleAxis(glm::radians(o.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
        box->AddComponent<engine::NavObstacle>()->size = 2.0f * o.halfExtents;
    }
    std::vector<engine::NavMeshAgent*> agents;
    // Agents are added in the order of plan, so agents[i] belongs to plan[i] in the frame lambda.
    for (const Walker& w : plan) {
        engine::GameObject* o = scene.CreateObject("Walker");
        o->transform().SetPosition(w.ends[0]);
        agents.push_back(o->AddComponent<engine::NavMeshAgent>());
    }
    scene.EndLoad();
    // Destinations are set before the tick, so the navigation step inside it already works with
    // this frame's targets.
    auto frame = [&] {
        for (size_t i = 0; i < agents.size(); ++i) {
            Walker& w = plan[i];
            if (agents[i]->HasPath() && agents[i]->RemainingDistance() < 0.1f) w.heading ^= 1;
            agents[i]->SetDestination(w.ends[w.heading]);
        }
        scene.Tick(kFrame);
    };
    for (int warm = 0; warm < 600; ++warm) frame();
    // Read after the warm-up, so the allocations of loading and of the first frames don't count.
    const auto allocsBefore = bench::AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - allocsBefore), benchmark::Counter::kAvgIterations);
    state.SetLabel("100 agents + Scene::Tick, target < 0.3 ms");
}
BENCHMARK(BM_SceneAgentsOneFrame)->Unit(benchmark::kMicrosecond);

// Baseline: 100 points moved straight at the same speed, no mesh.
void BM_StraightLineBaseline(benchmark::State& state) {
    std::vector<glm::vec3> points(kAgents, glm::vec3(0.0f)), targets(kAgents, glm::vec3(20.0f, 0.0f, 5.0f));
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            const glm::vec3 d = targets[i] - points[i];
            const float len = glm::length(d);
            // One step is 3.5 / 60, about 0.058 m. A point within a step of its target is put
            // right on it, which prevents overshooting, avoids a division by a zero length and
            // lets the next line compare for exact equality.
            points[i] = len <= 3.5f * kFrame ? targets[i] : points[i] + d * (3.5f * kFrame / len);
            // Negating the target sends the point from (20, 0, 5) to (-20, 0, -5) and back, so it
            // never comes to rest.
            if (points[i] == targets[i]) targets[i] = -targets[i];
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StraightLineBaseline)->Unit(benchmark::kMicrosecond);

// One path search corner to corner across a floor, for a sense of a search's cost.
void BM_FindPathAcrossFloor(benchmark::State& state) {
    const engine::NavMesh mesh = RestaurantScene().Build();
    std::vector<glm::vec3> corners;
    // The same vector serves all the searches, and the room reserved up front keeps its growth out
    // of the timing for paths of up to 64 corners.
    corners.reserve(64);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindPath({-28.0f, 0.0f, -28.0f}, {28.0f, 0.0f, 28.0f}, corners));
    }
    // This is the length of the last path found; start and goal are the same in each iteration.
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_FindPathAcrossFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
