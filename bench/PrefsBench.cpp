// Preferences: the periodic save's key set (set every key again, write only when something
// changed) and the cost of one atomic write.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/prefs/PrefsStore.h"

namespace {

constexpr int kKeysPerType = 40;  // about the size of the game's saved key set

struct KeySet {
    std::vector<std::string> ints, floats, strings;
    std::string text = "20240229";
};

KeySet MakeKeySet() {
    KeySet keys;
    for (int i = 0; i < kKeysPerType; ++i) {
        keys.ints.push_back("Int_Key_" + std::to_string(i));
        keys.floats.push_back("Float_Key_" + std::to_string(i));
        keys.strings.push_back("String_Key_" + std::to_string(i));
    }
    return keys;
}

void SetAll(engine::PrefsStore& store, const KeySet& keys, int value) {
    for (int i = 0; i < kKeysPerType; ++i) {
        store.SetInt(keys.ints[i], value + i);
        store.SetFloat(keys.floats[i], 0.5f * static_cast<float>(i));
        store.SetString(keys.strings[i], keys.text);
    }
}

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The periodic save when nothing changed: every Set finds its value already there.
void BM_SetUnchangedKeySet(benchmark::State& state) {
    const KeySet keys = MakeKeySet();
    engine::PrefsStore store;
    SetAll(store, keys, 1);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        SetAll(store, keys, 1);
        benchmark::DoNotOptimize(store.Save());
    }
    state.counters["allocs_per_save"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetUnchangedKeySet)->Unit(benchmark::kMicrosecond);

// One changed key, so each Save writes, syncs and renames the whole file.
void BM_SaveChangedKeySet(benchmark::State& state) {
    const KeySet keys = MakeKeySet();
    TempDir dir;
    engine::PrefsStore store(dir.path / "prefs.json");
    SetAll(store, keys, 1);
    int coins = 0;
    for (auto _ : state) {
        store.SetInt(keys.ints[0], ++coins);
        benchmark::DoNotOptimize(store.Save());
    }
}
BENCHMARK(BM_SaveChangedKeySet)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Loading that file at start-up.
void BM_OpenKeySet(benchmark::State& state) {
    const KeySet keys = MakeKeySet();
    TempDir dir;
    const auto file = dir.path / "prefs.json";
    {
        engine::PrefsStore store(file);
        SetAll(store, keys, 1);
        store.Save();
    }
    for (auto _ : state) {
        engine::PrefsStore store(file);
        benchmark::DoNotOptimize(store.GetInt(keys.ints[0]));
    }
}
BENCHMARK(BM_OpenKeySet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
