#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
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

using nlohmann::json;
constexpr float kDt = 1.0f / 64;
// One seat a table: ten walk-in customers can then find every seat taken or dirty.
constexpr int kSeats = 1;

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
            if (piles[pile_]) player->transform().SetPosition(piles[pile_]->transform().Position() + glm::vec3(0.0f, -1.0f, 0.0f));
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

json V(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

json Point(const std::string& name, const glm::vec3& at) { return {{"name", name}, {"position", V(at)}}; }

json Pile(const std::string& name, const glm::vec3& local, bool gems) {
    return {{"name", name},
            {"position", V(local)},
            {"components", json::array({{{"type", "MoneyObject"}, {"MoneyPrefab", gems ? "template:Gem" : "template:Bill"}}})}};
}

// The restaurant: 2 walk-in counters and the drive-through counter of 5 queue slots each,
// 6 tables of one seat, 4 makers, and the pool's default 10 walk-in and 5 drive-through
// customers, on one walkable ground.
std::string RestaurantJson() {
    json objects = json::array();
    json assets = json::array();
    for (const char* clip : {"UseMoney", "CashingSound", "GetOnHand", "ToCashierBurger", "MakeBurger", "EarnMoney"})
        assets.push_back({{"type", "AudioClip"}, {"name", clip}});
    json rts = json::array();
    for (int i = 0; i < 6; ++i) {
        assets.push_back({{"type", "RenderTexture"}, {"name", "BurgerRT" + std::to_string(i)}});
        rts.push_back("BurgerRT" + std::to_string(i));
    }

    json templates = json::array();
    templates.push_back({{"object",
                          {{"name", "BurgerRoot"},
                           {"tag", "Burger"},
                           {"components", json::array({{{"type", "Burger"}}, {{"type", "SphereCollider"}, {"radius", 0.2}}})}}}});
    templates.push_back({{"object", {{"name", "BunTop"}}}});
    templates.push_back({{"object", {{"name", "BunBottom"}}}});
    json receipts = json::array();
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Ingredient" + std::to_string(i);
        templates.push_back({{"object",
                              {{"name", name},
                               {"components", json::array({{{"type", "ShapeRenderer"}, {"size", V({0.6f, 0.2f, 0.6f})},
                                                            {"center", V({0.0f, 0.1f, 0.0f})}}})}}}});
        receipts.push_back({{"prefab", "template:" + name}, {"kg", 0.5}, {"isGetted", true}, {"pay_Sort", 1}, {"cost", 10}});
    }
    templates.push_back({{"object", {{"name", "Bill"}, {"components", json::array({{{"type", "MoneyObjectElement"}}})}}}});
    templates.push_back(
        {{"object", {{"name", "Gem"}, {"components", json::array({{{"type", "MoneyObjectElement"}, {"IsCash", true}}})}}}});
    templates.push_back({{"object", {{"name", "Trash"}}}});

    // --- the customer ---
    json children = json::array();
    children.push_back(Point("Hand", {0.0f, 1.0f, 0.4f}));
    json looks = json::array(), carLooks = json::array(), animators = json::array({"."});
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k);
        children.push_back({{"name", "Look" + n}, {"active", false}, {"components", json::array({{{"type", "Animator"}}})}});
        children.push_back({{"name", "Car" + n}, {"active", k == 0}});
        looks.push_back({{"Skins", {"./Look" + n}}});
        carLooks.push_back({{"Skins", {"./Car" + n}}});
        animators.push_back("./Look" + n);
    }
    auto ui = [](const std::string& name, const char* type) {
        return json{{"name", name}, {"components", json::array({{{"type", "RectTransform"}}, {{"type", type}}})}};
    };
    children.push_back({{"name", "Order"},
                        {"active", false},
                        {"position", V({0.0f, 2.6f, 0.0f})},
                        {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"renderMode", 2}}})},
                        {"children", json::array({ui("Bg", "Image"), ui("Icon", "RawImage"), ui("Count", "Text")})}});
    children.push_back({{"name", "NoSeat"},
                        {"active", false},
                        {"position", V({0.0f, 2.6f, 0.0f})},
                        {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"renderMode", 2}}})},
                        {"children", json::array({ui("NoSeatImage", "Image")})}});
    children.push_back({{"name", "Pay0"}, {"components", json::array({{{"type", "VisualEffect"}}})}});
    templates.push_back({{"object",
                          {{"name", "Customer"},
                           {"components", json::array({{{"type", "NavMeshAgent"}, {"speed", 3.5}, {"angularSpeed", 720}},
                                                       {{"type", "Animator"}},
                                                       {{"type", "Customer"},
                                                        {"Customer_Skins", looks},
                                                        {"Customer_CarSkins", carLooks},
                                                        {"Nma", "."},
                                                        {"Hand", "./Hand"},
                                                        {"Animators", animators},
                                                        {"CashierParticles", {"./Pay0"}},
                                                        {"OrderObject", "./Order"},
                                                        {"NoSeatObject", "./NoSeat"},
                                                        {"Bg", "./Order/Bg"},
                                                        {"BurgerIcon", "./Order/Icon"},
                                                        {"BurgerCountText", "./Order/Count"}}})},
                           {"children", children}}}});

    // --- ground, points, hubs ---
    objects.push_back({{"name", "Ground"},
                       {"components", json::array({{{"type", "NavMeshSurface"}, {"center", V({0.0f, -0.1f, 0.0f})},
                                                    {"size", V({64.0f, 0.2f, 44.0f})}}})}});
    objects.push_back({{"name", "Sfx"}, {"components", json::array({{{"type", "AudioSource"}, {"playOnAwake", false}}})}});
    objects.push_back(Point("Departure", {-25.0f, 0.0f, 10.0f}));
    json starts = json::array(), exits = json::array();
    for (int i = 0; i < 3; ++i) {
        objects.push_back(Point("Start" + std::to_string(i), {-25.0f + 25.0f * static_cast<float>(i), 0.0f, -18.0f}));
        starts.push_back("/Start" + std::to_string(i));
    }
    for (int i = 0; i < 2; ++i) {
        objects.push_back(Point("Exit" + std::to_string(i), {-28.0f + 56.0f * static_cast<float>(i), 0.0f, 18.0f}));
        exits.push_back("/Exit" + std::to_string(i));
    }
    objects.push_back(Point("CarStart", {28.0f, 0.0f, -18.0f}));
    objects.push_back(Point("CarEnd", {28.0f, 0.0f, 18.0f}));

    // --- counters: two walk-in, then the drive-through ---
    json cashiers = json::array();
    for (int c = 0; c < 3; ++c) {
        const std::string name = c < 2 ? "Counter" + std::to_string(c) : "Drive";
        const glm::vec3 at{-15.0f + 15.0f * static_cast<float>(c), 0.0f, 8.0f};
        json kids = json::array(), stacks = json::array(), slots = json::array();
        for (int i = 0; i < 6; ++i) {
            kids.push_back(Point("Stack" + std::to_string(i), {-1.25f + 0.5f * static_cast<float>(i), 1.0f, 1.0f}));
            stacks.push_back("./Stack" + std::to_string(i));
        }
        for (int i = 0; i < 5; ++i) {
            kids.push_back(Point("Slot" + std::to_string(i), {0.0f, 0.0f, -1.5f * static_cast<float>(i)}));
            slots.push_back("./Slot" + std::to_string(i));
        }
        kids.push_back({{"name", "Volume"},
                        {"tag", "Cashier"},
                        {"position", V({0.0f, 0.5f, 1.6f})},
                        {"components", json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", V({4.0f, 2.0f, 1.2f})}}})}});
        kids.push_back(Pile("Pile", {2.0f, 1.0f, 1.0f}, false));
        objects.push_back({{"name", name},
                           {"position", V(at)},
                           {"components", json::array({{{"type", "Cashier"},
                                                        {"BurgerPosses", stacks},
                                                        {"WaitingPosses", slots},
                                                        {"MoneyObject", "./Pile"}}})},
                           {"children", kids}});
        if (c < 2) cashiers.push_back("/" + name);
    }

    // --- tables ---
    json tables = json::array();
    for (int t = 0; t < 6; ++t) {
        const std::string name = "Table" + std::to_string(t);
        json kids = json::array();
        json lists = {{"Seats", json::array()}, {"SeatsUsed", json::array()}, {"SeatSitForwards", json::array()},
                      {"FoodTables", json::array()}, {"Trashes", json::array()}};
        for (int s = 0; s < kSeats; ++s) {
            const std::string n = std::to_string(s);
            const glm::vec3 seat{1.5f * static_cast<float>(s), 0.0f, -1.0f};
            kids.push_back(Point("Seat" + n, seat));
            kids.push_back({{"name", "Used" + n}, {"active", false}, {"position", V(seat)}});
            kids.push_back(Point("Forward" + n, seat));
            kids.push_back(Point("Food" + n, seat + glm::vec3(0.0f, 1.0f, 0.8f)));
            kids.push_back({{"name", "Trash" + n}, {"active", false}, {"position", V(seat + glm::vec3(0.0f, 1.0f, 0.8f))}});
            lists["Seats"].push_back("./Seat" + n);
            lists["SeatsUsed"].push_back("./Used" + n);
            lists["SeatSitForwards"].push_back("./Forward" + n);
            lists["FoodTables"].push_back("./Food" + n);
            lists["Trashes"].push_back("./Trash" + n);
        }
        kids.push_back(Pile("Bills", {0.0f, 1.0f, 2.0f}, false));
        kids.push_back(Pile("Gems", {-1.5f, 1.0f, 2.0f}, true));
        json table = lists;
        table["type"] = "Table";
        table["MoneyObject"] = "./Bills";
        table["CashObject"] = "./Gems";
        objects.push_back({{"name", name},
                           {"position", V({-22.0f + 8.0f * static_cast<float>(t), 0.0f, -8.0f})},
                           {"components", json::array({table})},
                           {"children", kids}});
        tables.push_back("/" + name);
    }

    // --- makers ---
    json makers = json::array();
    for (int m = 0; m < 4; ++m) {
        const std::string name = "Maker" + std::to_string(m);
        json kids = json::array(), columns = json::array();
        for (int i = 0; i < 4; ++i) {
            kids.push_back(Point("Column" + std::to_string(i), {0.6f * static_cast<float>(i), 0.3f, 0.8f}));
            columns.push_back("./Column" + std::to_string(i));
        }
        objects.push_back({{"name", name},
                           {"position", V({-15.0f + 10.0f * static_cast<float>(m), 0.0f, 16.0f})},
                           {"components", json::array({{{"type", "HamburgerMaker"}, {"MakePos", columns}}})},
                           {"children", kids}});
        makers.push_back("/" + name);
    }

    // --- the player and the crew's hands ---
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"position", V({0.0f, 0.0f, -30.0f})},
                       {"rotation", V({0.0f, 270.0f, 0.0f})},
                       {"components", json::array({{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.5}},
                                                   {{"type", "PlayerAnimator"}},
                                                   {{"type", "BurgerEatObject"}, {"Hand", "./Hand"}, {"IsPlayer", true}},
                                                   {{"type", "Player"}, {"PlayerAnimator", "."}, {"BurgerEatObject", "."}}})},
                       {"children", json::array({Point("Hand", {0.0f, 1.0f, 0.5f})})}});
    for (int c = 0; c < 3; ++c)
        objects.push_back({{"name", "Crew" + std::to_string(c)},
                           {"position", V({0.0f, 0.0f, -35.0f - 3.0f * static_cast<float>(c)})},
                           {"components", json::array({{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.5}},
                                                       {{"type", "BurgerEatObject"}, {"Hand", "./Hand"}}})},
                           {"children", json::array({Point("Hand", {0.0f, 1.0f, 0.5f})})}});

    objects.push_back({{"name", "UI"}, {"components", json::array({{{"type", "UIManager"}}})}});
    objects.push_back({{"name", "Store"},
                       {"components", json::array({{{"type", "StoreManager"},
                                                    {"HamburgerMakers", makers},
                                                    {"Cashiers", cashiers},
                                                    {"Drive_Cashier", "/Drive"},
                                                    {"Tables", tables},
                                                    {"Floors", {"/Departure"}}}})}});
    objects.push_back({{"name", "CustomerManager"},
                       {"active", false},
                       {"components", json::array({{{"type", "CustomerManager"},
                                                    {"CUSTOMER_PREFAB", "template:Customer"},
                                                    {"AI_ExitObjects", exits},
                                                    {"AI_StartObjects", starts},
                                                    {"Car_AI_Start_Pos", "/CarStart"},
                                                    {"Car_AI_End_Pos", "/CarEnd"}}})}});
    json owned = json::array({{{"isGetted", true}}});
    objects.push_back({{"name", "Game"},
                       {"components", json::array({{{"type", "GameManager"},
                                                    {"AudioSource", "/Sfx"},
                                                    {"UseMoney", "UseMoney"},
                                                    {"CashingSound", "CashingSound"},
                                                    {"GetOnHand", "GetOnHand"},
                                                    {"ToCashierBurger", "ToCashierBurger"},
                                                    {"MakeBurger", "MakeBurger"},
                                                    {"EarnMoney", "EarnMoney"},
                                                    {"BURGER_PREFAB", "template:BurgerRoot"},
                                                    {"BURGER_BOTTOM_PREFAB", "template:BunBottom"},
                                                    {"BURGER_TOP_PREFAB", "template:BunTop"},
                                                    {"BURGER_RT_LIST", rts},
                                                    {"Receipts", receipts},
                                                    {"Inv_Hats", owned},
                                                    {"Inv_Clothes", owned},
                                                    {"Inv_Pants", owned},
                                                    {"Inv_Shoes", owned},
                                                    {"PlayerObject", "/Player"},
                                                    {"Player", "/Player"},
                                                    {"TRASH_OBJECT", "template:Trash"}}})}});

    return json{{"assets", assets}, {"templates", templates}, {"objects", objects}}.dump();
}

// Where the customers of the pool are in their visit.
struct Phases {
    int queued = 0, ordering = 0, waitingForSeat = 0, atTable = 0, leaving = 0;
};

class World {
public:
    World() {
        engine::Log::SetQuietInfo(true);
        engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadString(RestaurantJson(), "MainRoadBench");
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
            crew->counterSpots.push_back(counter->transform().Position() + glm::vec3(0.0f, 0.0f, 1.6f));
            crew->piles.emplace_back(counter->transform().Find("Pile")->gameObject().GetComponent<MoneyObject>());
            // Next to the maker's first column, where its newest burger waits.
            crew->makerSpots.push_back(scene.Find("Maker" + std::to_string(c))->transform().Position() +
                                       glm::vec3(0.3f, 0.0f, 0.8f));
        }
        for (int t = 0; t < 6; ++t) {
            engine::GameObject* table = scene.Find("Table" + std::to_string(t));
            crew->tables.emplace_back(table->GetComponent<Table>());
            for (const char* pile : {"Bills", "Gems"})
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

// One frame of the restaurant in play: 3 counters, 6 tables, 4 makers, 15 customers.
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
