// The headless game of the default restaurant: how many game seconds one wall second
// simulates with the whole chain bought, and how much memory an hour of autoplay takes.
//
// Run the memory benchmark first or alone (--benchmark_filter=PeakMemory): the peak
// resident size is the process's, so whatever ran before it counts too.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/BuyObject.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// One headless game in a save folder of its own, stepped as the headless runner steps it.
class HeadlessGame {
public:
    HeadlessGame(bool autoplay, std::uint64_t seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / "burger-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        AppOptions o;
        o.headless = true;
        o.fresh = true;
        o.seed = seed;
        o.lang = "en";
        o.clock = "2026-05-01T09:00";
        o.saveDir = dir_.string();
        if (auto error = session_.Open(o, true)) {
            error_ = *error;
            return;
        }
        if (autoplay) pilot_ = std::make_unique<Autopilot>(session_.scene());
        ok_ = true;
    }
    ~HeadlessGame() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void Frame() {
        session_.Platform().clock.Advance(kFrame);
        if (pilot_) pilot_->Step();
        session_.scene().Tick(kFrame);
    }
    void Seconds(int seconds) {
        for (int f = 0; f < seconds * kFramesPerSecond; ++f) Frame();
    }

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

private:
    std::filesystem::path dir_;
    GameSession session_;
    std::unique_ptr<Autopilot> pilot_;
    bool ok_ = false;
    std::string error_;
};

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
    const bool autoplay = state.range(0) != 0;
    HeadlessGame game(autoplay, 5);
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    if (!game.BuyEverything()) {
        state.SkipWithError("the chain could not be bought");
        return;
    }
    // Staff hired, customers at their seats: past the rush of the last purchase.
    game.Seconds(120);
    const std::uint64_t allocsBefore = bench::AllocationCount();
    std::int64_t seconds = 0;
    for (auto _ : state) {
        game.Seconds(1);
        ++seconds;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(seconds), benchmark::Counter::kIsRate);
    // Wall seconds per frame, shown in microseconds by the console reporter ("33u").
    state.counters["wall_s_per_frame"] = benchmark::Counter(static_cast<double>(seconds * kFramesPerSecond),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(seconds * kFramesPerSecond));
}
BENCHMARK(BM_FullRestaurantGameSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
