#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/CustomerManager.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"

namespace {

constexpr float kDt = 1.0f / 64;
// Two seats a table, six in all: ten walk-in customers can then find every seat taken or dirty.
constexpr int kSeats = 2;

// Stands in for the staff, which come later: a carrier per counter walks its hand between
// a maker and the counter, the counters serve every 0.5 s, dirty seats are cleaned 10 s
// after the customer left (so seats run short at times), and the player goes from pile to
// pile collecting. So every phase of a visit keeps turning: queueing, ordering, waiting for
// a seat, eating, leaving.
class BenchCrew : public engine::Component {
    ENGINE_COMPONENT(BenchCrew, engine::Component)
public:
    std::vector<engine::Ref<Cashier>> counters;
    std::vector<engine::Ref<engine::GameObject>> hands;
    std::vector<glm::vec3> makerSpots, counterSpots;
    std::vector<engine::Ref<Table>> tables;
    std::vector<engine::Ref<MoneyObject>> piles;
    engine::Ref<engine::GameObject> player;

    void Start() override { dirtyFor_.assign(tables.size() * kSeats, 0.0f); }

    void Update() override {
        const float dt = Time().DeltaTime();
        clock_ += dt;
        // 4 s at the maker, 3 s at the counter.
        const bool atMaker = std::fmod(clock_, 7.0f) < 4.0f;
        for (std::size_t i = 0; i < hands.size(); ++i)
            if (hands[i]) hands[i]->transform().SetPosition(atMaker ? makerSpots[i] : counterSpots[i]);

        serve_ += dt;
        if (serve_ > 0.5f) {
            serve_ = 0.0f;
            for (auto& c : counters)
                if (c) c->Order_Process();
        }

        for (std::size_t t = 0; t < tables.size(); ++t) {
            Table* table = tables[t].Get();
            for (int s = 0; table && s < table->Get_IsThereCustomer_Count(); ++s) {
                float& dirty = dirtyFor_[t * kSeats + static_cast<std::size_t>(s)];
                engine::GameObject* trash = table->Get_Trash(s);
                if (!trash || !trash->ActiveInHierarchy()) {
                    dirty = 0.0f;
                    continue;
                }
                dirty += dt;
                if (dirty > 10.0f) table->Clean(s);
            }
        }

        hop_ += dt;
        if (hop_ > 1.2f && !piles.empty() && player) {
            hop_ = 0.0f;
            pile_ = (pile_ + 1) % piles.size();
            if (piles[pile_]) player->transform().SetPosition(piles[pile_]->transform().Position());
        }
    }

private:
    float clock_ = 0.0f;
    float serve_ = 0.0f;
    float hop_ = 0.0f;
    std::size_t pile_ = 0;
    std::vector<float> dirtyFor_;
};
ENGINE_REGISTER_COMPONENT(BenchCrew)

// Where the customers of the pool are in their visit.
struct Phases {
    int queued = 0, ordering = 0, waitingForSeat = 0, atTable = 0, leaving = 0;
};

class World {
public:
    World() {
        engine::Log::SetQuietInfo(true);
        engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadFile(BURGER_TEST_DATA_DIR "/scenes/main_road.json");
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.message.c_str());
            std::abort();
        }
        scene.Tick(kDt);  // start-up: a new game with recipe 0 on every maker
        // Held hidden by the scene, as the game holds it until the save is restored.
        for (engine::GameObject* root : scene.Roots())
            if (root->name == "CustomerManager") root->SetActive(true);

        auto* crew = scene.CreateObject("Crew")->AddComponent<BenchCrew>();
        for (int c = 0; c < 3; ++c) {
            engine::GameObject* counter = scene.Find(c < 2 ? "Counter" + std::to_string(c) : std::string("Drive"));
            crew->counters.emplace_back(counter->GetComponent<Cashier>());
            crew->hands.emplace_back(scene.Find("Crew" + std::to_string(c)));
            // In the counter's volume, in front of its stacks.
            crew->counterSpots.push_back(counter->transform().TransformPoint({0.0f, 0.0f, -0.6f}));
            crew->piles.emplace_back(counter->transform().Find("Pile")->gameObject().GetComponent<MoneyObject>());
            // At the maker's first column, where its newest burger waits.
            glm::vec3 column = scene.Find("Maker" + std::to_string(c))->transform().Find("Pos0")->Position();
            column.y = 0.0f;
            crew->makerSpots.push_back(column);
        }
        for (int t = 0; t < 3; ++t) {
            engine::GameObject* table = scene.Find("Table" + std::to_string(t));
            crew->tables.emplace_back(table->GetComponent<Table>());
            for (const char* pile : {"Coins", "Gems"})
                crew->piles.emplace_back(table->transform().Find(pile)->gameObject().GetComponent<MoneyObject>());
        }
        crew->player = scene.Find("Player");

        // Two minutes of play spread the customers over their visits.
        for (int i = 0; i < 120 * 64; ++i) scene.Tick(kDt);
    }

    Phases Count() const {
        Phases p;
        for (Customer* c : scene.FindObjectsOfType<Customer>()) {
            if (c->Get_IsExitStore()) ++p.leaving;
            else if (c->Get_Table()) ++p.atTable;
            else if (c->Get_CurCashier() && c->Get_CurCashier()->Get_RecentCustomer() == c) {
                engine::Transform* sign = c->transform().Find("NoSeat");
                (sign && sign->gameObject().ActiveSelf() ? p.waitingForSeat : p.ordering)++;
            } else if (c->Get_CurCashier()) ++p.queued;
        }
        return p;
    }

    engine::Scene scene{nullptr, 11};
};

// One frame of the restaurant in play (tests/data/scenes/main_road.json): 2 walk-in
// counters and the drive-through counter of 5 queue slots each, 3 tables of two seats,
// 4 makers and the pool's default 10 walk-in and 5 drive-through customers.
void BM_MainRoadFrame(benchmark::State& state) {
    World world;
    Phases seen;
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        world.scene.Tick(kDt);
        ++frames;
        if (frames % 64 == 0) {
            // Outside the count of allocations: the census allocates its list.
            state.PauseTiming();
            const std::uint64_t mark = bench::AllocationCount();
            Phases p = world.Count();
            seen.queued = std::max(seen.queued, p.queued);
            seen.ordering = std::max(seen.ordering, p.ordering);
            seen.waitingForSeat = std::max(seen.waitingForSeat, p.waitingForSeat);
            seen.atTable = std::max(seen.atTable, p.atTable);
            seen.leaving = std::max(seen.leaving, p.leaving);
            before += bench::AllocationCount() - mark;
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / n);
    // Most customers seen at once in each phase while measuring.
    state.counters["max_queued"] = seen.queued;
    state.counters["max_ordering"] = seen.ordering;
    state.counters["max_no_seat"] = seen.waitingForSeat;
    state.counters["max_at_table"] = seen.atTable;
    state.counters["max_leaving"] = seen.leaving;
    state.counters["objects"] = static_cast<double>(world.scene.ObjectCount());
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_MainRoadFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
