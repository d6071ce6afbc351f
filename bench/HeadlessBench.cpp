// The headless game of the default restaurant: how many game seconds one wall second
// simulates with the whole chain bought, fresh and after eight game hours (in the same
// run, and loaded from the save that run left), and how much memory a run takes.
//
// Run the peak-memory benchmark first or alone (--benchmark_filter=PeakMemory): the peak
// resident size is the process's, so whatever ran before it counts too. The eight-hour
// rows play eight game hours before they time anything (about a minute of wall time).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
constexpr int kEightHours = 8 * 60 * 60;

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// Resident now, not the peak: a run's own growth shows in it.
double RssMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One headless game in a save folder of its own, stepped as the headless runner steps it.
// Heap allocations and time are counted apart for the game's frame and for the autopilot,
// which stands in for the player's fingers.
class HeadlessGame {
public:
    // A fresh game in a new folder, or (`dir` given) the game saved there.
    HeadlessGame(bool autoplay, std::uint64_t seed, const std::filesystem::path& dir = {}) {
        if (dir.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "burger-bench-XXXXXX").string();
            if (mkdtemp(pattern.data())) dir_ = pattern;
        } else {
            dir_ = dir;
        }
        AppOptions o;
        o.headless = true;
        o.fresh = dir.empty();
        o.seed = seed;
        o.lang = "en";
        o.clock = "2026-05-01T09:00";
        o.saveDir = dir_.string();
        o.autoplay = autoplay;
        if (auto error = session_.Open(o, true)) {
            error_ = *error;
            return;
        }
        // The autopilot's touches, counted apart from the frame they are played in.
        if (Autopilot* pilot = session_.Pilot())
            session_.SetInput([this, pilot] {
                const std::uint64_t before = bench::AllocationCount();
                const auto t0 = std::chrono::steady_clock::now();
                pilot->Step();
                pilotSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                pilotAllocs_ += bench::AllocationCount() - before;
            });
        ok_ = true;
    }
    ~HeadlessGame() {
        std::error_code ec;
        if (!dir_.empty() && !keepDir_) std::filesystem::remove_all(dir_, ec);
    }

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void Frame() {
        const std::uint64_t before = bench::AllocationCount(), pilotBefore = pilotAllocs_;
        const double pilotTimeBefore = pilotSeconds_;
        const auto t0 = std::chrono::steady_clock::now();
        session_.Step(kFrame);
        const double step = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        gameSeconds_ += step - (pilotSeconds_ - pilotTimeBefore);
        tickAllocs_ += bench::AllocationCount() - before - (pilotAllocs_ - pilotBefore);
    }
    void Seconds(int seconds) {
        for (int f = 0; f < seconds * kFramesPerSecond; ++f) Frame();
    }
    std::uint64_t TickAllocations() const { return tickAllocs_; }
    std::uint64_t PilotAllocations() const { return pilotAllocs_; }
    double GameSeconds() const { return gameSeconds_; }

    // The whole chain, bought as a rich player would: standing on each spot until it is paid.
    bool BuyEverything() {
        GameManager* gm = GameManager::Instance;
        StoreManager* store = StoreManager::instance;
        if (!gm || !store || !gm->Get_PlayerObject()) return false;
        gm->Add_Money(100000000);
        gm->Add_Cash(100000);
        for (const auto& ref : store->BuyObjects) {
            BuyObject* spot = ref.Get();
            if (!spot) return false;
            for (int f = 0; f < 30 * kFramesPerSecond && spot->gameObject().ActiveInHierarchy(); ++f) {
                gm->Get_PlayerObject()->transform().SetPosition(spot->transform().Position());
                Frame();
            }
            if (spot->gameObject().ActiveInHierarchy()) return false;
        }
        return true;
    }

    // Bills and gems lying on the restaurant's piles, uncollected.
    int PileItems() {
        int n = 0;
        for (MoneyObject* pile : session_.scene().FindObjectsOfType<MoneyObject>()) n += pile->Get_Count();
        return n;
    }

    // Quits as the runner does at the end of a run (the save written) and keeps the folder.
    std::filesystem::path SaveAndKeep() {
        session_.Finish(0);
        keepDir_ = true;
        return dir_;
    }

private:
    std::filesystem::path dir_;
    bool keepDir_ = false;
    GameSession session_;
    bool ok_ = false;
    std::string error_;
    std::uint64_t tickAllocs_ = 0, pilotAllocs_ = 0;
    double gameSeconds_ = 0.0, pilotSeconds_ = 0.0;
};

// Game seconds played by the timed loop, as per-frame time and allocation counters.
void TimeGameSeconds(benchmark::State& state, HeadlessGame& game) {
    const std::uint64_t tickBefore = game.TickAllocations(), pilotBefore = game.PilotAllocations();
    const double gameTimeBefore = game.GameSeconds();
    std::int64_t seconds = 0;
    for (auto _ : state) {
        game.Seconds(1);
        ++seconds;
    }
    const double frames = static_cast<double>(seconds * kFramesPerSecond);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(seconds), benchmark::Counter::kIsRate);
    // Wall seconds per frame, shown in microseconds by the console reporter ("33u").
    state.counters["wall_s_per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The game's own frame, without the autopilot's touches.
    state.counters["game_us_per_frame"] = (game.GameSeconds() - gameTimeBefore) * 1e6 / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(game.TickAllocations() - tickBefore) / frames;
    state.counters["pilot_allocs_per_frame"] = static_cast<double>(game.PilotAllocations() - pilotBefore) / frames;
}

// The full restaurant as the fresh rows set it up: every spot bought, then two minutes for
// staff to be hired and customers to reach their seats.
std::unique_ptr<HeadlessGame> FullRestaurant(benchmark::State& state, bool autoplay) {
    auto game = std::make_unique<HeadlessGame>(autoplay, 5);
    if (!game->ok()) {
        state.SkipWithError(game->error().c_str());
        return nullptr;
    }
    if (!game->BuyEverything()) {
        state.SkipWithError("the chain could not be bought");
        return nullptr;
    }
    game->Seconds(120);
    return game;
}

// An hour of a fresh game played by the autopilot, as `--headless --autoplay --minutes 60`.
void BM_SixtyMinuteAutoplayPeakMemory(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    for (auto _ : state) {
        HeadlessGame game(true, 11);
        if (!game.ok()) {
            state.SkipWithError(game.error().c_str());
            return;
        }
        const double loaded = PeakRssMegabytes();
        game.Seconds(60 * 60);
        state.counters["rss_after_load_MB"] = loaded;
    }
    state.counters["max_rss_MB"] = PeakRssMegabytes();
    state.counters["game_s_per_wall_s"] = benchmark::Counter(60.0 * 60.0 * static_cast<double>(state.iterations()),
                                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SixtyMinuteAutoplayPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One game second (60 frames of 1/60 s) of the full restaurant: every spot bought, all
// staff at work, customers at every counter and table. Arg 0: the player stands idle;
// arg 1: the autopilot plays along.
void BM_FullRestaurantGameSecond(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    std::unique_ptr<HeadlessGame> game = FullRestaurant(state, state.range(0) != 0);
    if (!game) return;
    state.counters["rss_MB"] = RssMegabytes();
    state.counters["pile_items"] = game->PileItems();
    TimeGameSeconds(state, *game);
}
BENCHMARK(BM_FullRestaurantGameSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The saves the eight-hour runs left, for the rows that load them.
std::map<bool, std::filesystem::path>& EightHourSaves() {
    static std::map<bool, std::filesystem::path> saves;
    return saves;
}

// The same restaurant after eight game hours more of the same play: an idle player's piles
// have grown all that time, an autoplayed restaurant has been collected.
void BM_FullRestaurantAfterEightHours(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    const bool autoplay = state.range(0) != 0;
    std::unique_ptr<HeadlessGame> game = FullRestaurant(state, autoplay);
    if (!game) return;
    const double rssBefore = RssMegabytes();
    game->Seconds(kEightHours);
    state.counters["rss_before_MB"] = rssBefore;
    state.counters["rss_MB"] = RssMegabytes();
    state.counters["pile_items"] = game->PileItems();
    TimeGameSeconds(state, *game);
    EightHourSaves()[autoplay] = game->SaveAndKeep();
}
BENCHMARK(BM_FullRestaurantAfterEightHours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

// The save of an eight-hour run, loaded as the next launch loads it, played two minutes,
// then timed. Without the row above in this run it plays the eight hours first.
void BM_EightHourSaveGameSecond(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    const bool autoplay = state.range(0) != 0;
    auto& saves = EightHourSaves();
    if (!saves.count(autoplay)) {
        std::unique_ptr<HeadlessGame> run = FullRestaurant(state, autoplay);
        if (!run) return;
        run->Seconds(kEightHours);
        saves[autoplay] = run->SaveAndKeep();
    }
    const std::filesystem::path dir = saves[autoplay];
    {
        HeadlessGame game(autoplay, 6, dir);
        if (!game.ok()) {
            state.SkipWithError(game.error().c_str());
            return;
        }
        game.Seconds(120);
        state.counters["rss_MB"] = RssMegabytes();
        state.counters["pile_items"] = game.PileItems();
        TimeGameSeconds(state, game);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    saves.erase(autoplay);
}
BENCHMARK(BM_EightHourSaveGameSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
