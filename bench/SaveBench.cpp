// The game-state save key set: one SAVE and one LOAD of the default-sized game
// (6 recipes, 40 registry objects). SAVE runs once per collected bill and every 0.3 s,
// so it must stay a cheap in-memory update of the preference store.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"

using nlohmann::json;

namespace {

// Fills declared fields from JSON, references by object name, as the scene loader does.
class NamedReader : public engine::FieldReader {
public:
    explicit NamedReader(const std::map<std::string, engine::GameObject*>& named) : named_(named) {}
    void Error(std::string_view message) override {
        failed_ = true;
        engine::Log::Error(message);
    }
    bool Failed() const override { return failed_; }
    void EnterField(std::string_view) override {}
    void EnterIndex(std::size_t) override {}
    void Leave() override {}
    void ResolveObject(const json& v, std::function<void(engine::GameObject*)> assign) override { assign(named_.at(v)); }
    void ResolveComponent(const json& v, const engine::TypeInfo& type, std::function<void(engine::Component*)> assign) override {
        assign(named_.at(v)->GetComponent(type));
    }
    engine::Asset* ResolveAsset(const json&, const engine::TypeInfo&) override { return nullptr; }

private:
    const std::map<std::string, engine::GameObject*>& named_;
    bool failed_ = false;
};

// The default-sized restaurant: 4 makers, 3 counters and the drive-through, 6 tables,
// 3 staff of each kind, 4 hidden, 3 floor points, 4 floor objects, 5 spots and the
// managed object: 40 registry objects.
class Restaurant {
public:
    engine::Platform platform;
    std::unique_ptr<engine::Scene> scene;

    void Build() {
        scene.reset();
        named_.clear();
        scene = std::make_unique<engine::Scene>(&platform, 1);
        scene->BeginLoad();
        json receipts = json::array();
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* model = scene->CreateTemplate("Ingredient" + std::to_string(i));
            named_[model->name] = model;
            receipts.push_back({{"prefab", model->name}, {"kg", 0.5f}, {"isGetted", i < 3}});
        }
        json pieces = json::array({{{"isGetted", true}}, {{"isGetted", false}}, {{"isGetted", false}}, {{"isGetted", false}}});
        json skins = json::array();
        for (int kind = 0; kind < 3; ++kind)
            skins.push_back({{"PTJ_Skin_Infos", json::array({{{"own", true}}, {{"own", false}}, {{"own", false}}})}});

        Make("UI")->AddComponent<UIManager>();
        auto* face = Make("Face")->AddComponent<FaceChangeManager>();
        Set(*face, {{"Hairs", Row("Hair", 3)}, {"Jaws", Row("Jaw", 3)}, {"Eyes", Row("Eye", 3)}});
        auto* store = Make("Store")->AddComponent<StoreManager>();
        Set(*store, {{"HamburgerMakers", Row<HamburgerMaker>("Maker", 4)},
                     {"Cashiers", Row<Cashier>("Cashier", 3)},
                     {"Drive_Cashier", Row<Cashier>("Drive", 1)[0]},
                     {"Tables", Row<Table>("Table", 6)},
                     {"PTJ_BurgerHand", Row<PartTimeJob_BurgerHand>("Carrier", 3)},
                     {"PTJ_Cashier", Row<PartTimeJob_Cashier>("Counter", 3)},
                     {"PTJ_Cleaner", Row<PartTimeJob_Cleaner>("Cleaner", 3)},
                     {"DisActives", Row("Hidden", 4)},
                     {"Floors", Row("Floor", 3)},
                     {"FloorObjects", Row("FloorObject", 4)},
                     {"BuyObjects", Row<BuyObject>("Buy", 5)},
                     {"ManageObject", Row("Manage", 1)[0]}});
        auto* game = Make("Game")->AddComponent<GameManager>();
        Set(*game, {{"Receipts", receipts},
                    {"Inv_Hats", pieces},
                    {"Inv_Clothes", pieces},
                    {"Inv_Pants", pieces},
                    {"Inv_Shoes", pieces},
                    {"JukeBoxes", json::array({{{"isGetted", true}}, {{"isGetted", false}}, {{"isGetted", false}}})},
                    {"PartTimeJob_Skins", skins},
                    {"Upgrade_Gold_Costs", {100, 200, 300, 400, 500}},
                    {"Upgrade_Cash_Costs", {1, 2, 3, 4, 5}},
                    {"PartTimeJob_Gold_Costs", {0, 300, 600, 900, 1200, 2400}}});
        scene->EndLoad();
    }

    // A finished tutorial with 6 recipes, saved.
    void PlayToSixRecipes() {
        Build();
        scene->Tick(1.0f / 64);
        GameManager& gm = *GameManager::Instance;
        gm.Set_TutorialInt(4);
        for (int r = 1; r < 6; ++r) gm.Add_Burger("Recipe " + std::to_string(r), {r, 0, r + 1, 2}, 0.8f, true);
    }

private:
    engine::GameObject* Make(const std::string& name) {
        engine::GameObject* o = scene->CreateObject(name);
        named_[name] = o;
        return o;
    }
    template <class T = void>
    json Row(const std::string& base, int count) {
        json names = json::array();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* o = Make(base + std::to_string(i));
            if constexpr (!std::is_void_v<T>) o->AddComponent<T>();
            names.push_back(o->name);
        }
        return names;
    }
    void Set(engine::Component& c, const json& fields) {
        NamedReader reader(named_);
        engine::ReadDeclaredFields(c.Type(), static_cast<engine::Object*>(&c), fields, reader);
    }

    std::map<std::string, engine::GameObject*> named_;
};

void BM_Save(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    Restaurant r;
    r.PlayToSixRecipes();
    GameManager& gm = *GameManager::Instance;
    int flip = 0;
    const auto allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        // One value changes per save, as when a bill is collected; the rest rewrite unchanged.
        gm.Set_CurBuyObjectIndex(flip ^= 1);
        gm.OnApplicationPause(true);  // one SAVE of the whole key set
    }
    state.counters["keys"] = static_cast<double>(r.platform.prefs.Keys().size());
    state.counters["allocs/save"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Save);

// The start-up step of a restored game: LOAD, then the start-up's saves and re-applies.
void BM_Load(benchmark::State& state) {
    engine::Log::SetQuietInfo(true);
    Restaurant r;
    r.PlayToSixRecipes();
    for (auto _ : state) {
        state.PauseTiming();
        r.Build();
        state.ResumeTiming();
        r.scene->Tick(1.0f / 64);
    }
    if (!GameManager::Instance || GameManager::Instance->Get_Burger_Information_Count() != 6)
        state.SkipWithError("the saved game was not restored");
}
BENCHMARK(BM_Load);

}  // namespace

BENCHMARK_MAIN();
