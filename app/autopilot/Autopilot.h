#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "app/autopilot/Errands.h"
#include "app/autopilot/ScreenHand.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Scene;
}  // namespace engine
class BurgerEatObject;
class BuyObject;
class Cashier;
class CashierEventObject;
class ClearEventObject;
class FloorEventObject;
class GameManager;
class HamburgerMaker;
class MoneyObject;
class Player;
class TrashBox;

// Plays the restaurant as a person would: it looks at what is on the screen (where things
// stand, which are shown, what the labels and the hand show) and acts only with pointer
// events on the joystick and on buttons. It waits while the fly-over hides the UI, closes
// panels that cover the screen (the face editor first of all), and otherwise works down a
// list of jobs: empty its trash hand, buy a spot it can pay for, stock a counter, serve at
// a register, collect piles, clean seats, fetch burgers from a maker. With empty hands it
// goes on errands to the panels now and then (Errands), keeping in the wallet the price of
// the next spot.
//
// Call Step() once before every Scene::Tick: the events it pushes are routed at the input
// step of that frame. Its choices depend only on the scene, so a seeded run repeats.
class Autopilot : private Legs {
public:
    enum class Job { None, Buy, Collect, Fetch, Stock, Serve, Clean, DropTrash };

    explicit Autopilot(engine::Scene& scene);

    void Step();

    // What it is doing, for tests and the trace.
    Job CurrentJob() const { return task_.job; }
    static const char* JobName(Job job);
    // Called with a line for every job it takes up and every panel it closes.
    void SetTrace(std::function<void(const std::string&)> trace) {
        trace_ = trace;
        errands_.SetTrace(std::move(trace));
    }
    // Buttons it pressed to close panels, and floor changes it made.
    int PanelsClosed() const { return panelsClosed_; }
    int FloorChanges() const { return floorChanges_; }
    // What it did in the panels: what it used, rewards claimed, ads watched.
    const ErrandRecord& Record() const { return errands_.Record(); }

private:
    struct CounterView {
        engine::Ref<Cashier> cashier;
        engine::Ref<engine::Collider> volume;  // where hands put burgers down
        engine::Ref<CashierEventObject> registerSpot;
    };
    struct MakerView {
        engine::Ref<HamburgerMaker> maker;
        engine::Ref<engine::Collider> volume;
    };
    struct SpotView {
        engine::Ref<BuyObject> spot;
    };
    struct Task {
        Job job = Job::None;
        std::size_t index = 0;  // into the list of its kind
        engine::Ref<engine::GameObject> place;
        float began = 0.0f;
        float lastProgress = 0.0f;
        std::int64_t mark = 0;  // the amount whose change counts as progress
        bool arrived = false;
        float arrivedAt = 0.0f;
        std::int64_t coins = 0, gems = 0;  // the wallet as last seen on this job
    };

    // --- what is seen ---
    void Gather();
    bool SeePlayer();
    glm::vec3 PlayerPos() const;
    int HandBurgers() const;
    int HandTrash() const;
    bool HandFull() const;
    bool TrashFull() const;
    std::int64_t Coins() const;
    std::int64_t Gems() const;
    bool HandMeets(const engine::Collider* volume) const;
    static bool SameFloor(const glm::vec3& a, const glm::vec3& b);
    static float Flat(const glm::vec3& a, const glm::vec3& b);
    int Stock(const CounterView& c) const;
    int StockOf(const CounterView& c, int recipe) const;
    // Whether a burger of the recipe would go onto the counter: its recipe's stack has
    // room, or a stack is free for it.
    bool RoomFor(const CounterView& c, int recipe) const;
    bool Holds(int recipe) const;
    // A front customer waits for burgers of the recipe that its counter does not have.
    bool Wanted(int recipe) const;
    int RecipeCount() const;
    bool Servable(const CounterView& c) const;
    bool Hungry(const CounterView& c) const;
    // The remaining price its label shows (the most it can mean), and whether it wants gems.
    std::optional<std::int64_t> PriceOf(const SpotView& s) const;
    bool WantsGems(const SpotView& s) const;
    bool CanPay(const SpotView& s) const;

    // --- choosing ---
    void Decide();
    bool Preempt();
    void Begin(Job job, std::size_t index, engine::GameObject* place, std::int64_t mark);
    std::optional<std::size_t> SpotToBuy() const;
    std::optional<std::size_t> CounterToStock() const;
    std::optional<std::size_t> CounterToServe() const;
    std::optional<std::size_t> PileToCollect() const;
    std::optional<std::size_t> SeatToClean() const;
    // Seats of the bought tables that are free and clean, and those that are dirty.
    std::pair<int, int> SeatsCleanAndDirty() const;
    std::optional<std::size_t> MakerToFetch() const;
    bool CountersHaveRoom() const;
    bool CustomerStarved() const;

    // --- acting ---
    void Act();
    void ActBuy();
    void ActCollect();
    void ActFetch();
    void ActStock();
    void ActServe();
    void ActClean();
    void ActDropTrash();
    // Walks toward a point of the player's floor (or to stairs for another floor); true
    // once within `reach`. With `stand`, the finger is lifted there.
    bool GoTo(const glm::vec3& goal, float reach, bool stand);
    bool GoToVolume(const engine::Collider* volume, const glm::vec3& fallback);
    void Walk(const glm::vec3& goal, float amount);
    void Hold();
    void Stand();
    glm::vec3 AroundPickups(const glm::vec3& from, const glm::vec3& goal) const;
    std::optional<glm::vec2> ScreenDirection(const glm::vec3& from, const glm::vec3& to) const;
    void Done();
    bool Stalled(float seconds) const;
    void Progress(std::int64_t mark);

    // --- the screen ---
    bool ClosePanels();
    void LearnStairs();
    // How long each counter's front customer has waited, as its order bubble shows.
    void WatchFronts();
    float FrontWait(const CounterView& c) const;
    // The next purchase spot's price: what errands leave in the wallet.
    std::pair<std::int64_t, std::int64_t> Reserve() const;

    // --- Legs, for the errands ---
    glm::vec3 Where() const override { return PlayerPos(); }
    bool WalkTo(const glm::vec3& at, float reach) override { return GoTo(at, reach, true); }
    bool WalkInto(const engine::Collider& volume) override;
    void Halt() override { Stand(); }

    engine::Scene& scene_;
    ScreenHand hand_;
    Errands errands_;

    engine::Ref<engine::GameObject> playerObject_;
    engine::Ref<::Player> player_;
    engine::Ref<engine::Collider> handVolume_;
    engine::Ref<BurgerEatObject> handStack_;

    std::vector<CounterView> counters_;
    std::vector<MakerView> makers_;
    std::vector<engine::Ref<MoneyObject>> piles_;
    std::vector<SpotView> spots_;
    std::vector<engine::Ref<ClearEventObject>> seats_;
    std::vector<engine::Ref<FloorEventObject>> stairs_;
    std::vector<engine::Ref<engine::GameObject>> pickups_;
    engine::Ref<TrashBox> trashBox_;
    engine::Ref<engine::Collider> trashVolume_;
    // Burgers lying in makers' stocks, looked up now and then while fetching.
    std::vector<engine::Ref<engine::GameObject>> stockBurgers_;
    long long stockSeenFrame_ = -1000;

    Task task_;
    long long frame_ = 0;
    float now_ = 0.0f;
    float lastDecide_ = 0.0f;
    float lastTap_ = -10.0f;
    bool gathered_ = false;
    bool blocked_ = false;
    glm::vec3 lastPos_{0.0f};
    bool havePos_ = false;

    // Things learnt by trying, keyed by handle: where each stair spot leads, until when a
    // place is left alone, the wallet with which a spot took nothing, and which currency
    // a spot wants (guessed from its icon until a payment shows it).
    std::map<std::uint64_t, float> stairLanding_;
    std::map<std::uint64_t, float> avoidUntil_;
    std::map<std::uint64_t, std::pair<std::int64_t, std::int64_t>> refusedAt_;
    std::map<std::uint64_t, bool> gemsSpot_;
    std::map<std::uint64_t, bool> currencyKnown_;
    engine::Ref<FloorEventObject> lastStair_;
    float stairSince_ = 0.0f;
    engine::Ref<engine::GameObject> aimedBurger_;
    float aimedSince_ = 0.0f;

    // Per counter: the front customer seen last and since when.
    std::map<std::uint64_t, std::pair<std::uint64_t, float>> fronts_;

    std::function<void(const std::string&)> trace_;
    int panelsClosed_ = 0;
    int floorChanges_ = 0;
};
