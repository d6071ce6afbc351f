#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Collider;
class GameObject;
class Scene;
}  // namespace engine
class ScreenHand;

// How an errand moves the player: the autopilot's own walking, through the joystick.
class Legs {
public:
    virtual ~Legs() = default;
    virtual glm::vec3 Where() const = 0;
    // Walks toward a point, taking the stairs to another floor; true once within `reach`,
    // standing still.
    virtual bool WalkTo(const glm::vec3& at, float reach) = 0;
    // Walks until the hand meets the volume; true once it does.
    virtual bool WalkInto(const engine::Collider& volume) = 0;
    virtual void Halt() = 0;
};

// What the errands did, for the run summary.
struct ErrandRecord {
    // What was used, by name: "shop", "coin pack", "upgrade by ad", "recipe made", ...
    std::set<std::string> used;
    // Daily chain steps and timed reward buttons claimed.
    int rewardsClaimed = 0;
    // Rewarded ads whose reward arrived.
    int adsWatched = 0;
};

// The autopilot's visits to the panels: the shop and its rewards, upgrades, staff and
// their skins, vehicles, the outfit, the jukebox, recipes and the ad pickups. Each errand
// is a short script of steps, every one done through the screen: a button is found by
// what it is bound to (or by the row it belongs to), tapped where it is drawn once a
// press there reaches it, after swiping its list when it lies out of view. A step that
// does not come to pass in time ends the errand; the autopilot closes what stays open.
class Errands {
public:
    Errands(engine::Scene& scene, ScreenHand& hand);

    bool Busy() const { return !steps_.empty(); }
    // Starts the errand most worth a trip now, if any. The wallet keeps `reserveCoins`
    // and `reserveGems` (the next purchase spot's price) for the restaurant.
    bool Start(float now, std::int64_t reserveCoins, std::int64_t reserveGems);
    // One frame of the errand under way.
    void Step(float now, Legs& legs);
    const ErrandRecord& Record() const { return record_; }
    void SetTrace(std::function<void(const std::string&)> trace) { trace_ = std::move(trace); }

private:
    enum class Outcome { Wait, Next, Stop };
    struct Stage {
        std::string what;
        std::function<Outcome()> run;
        float timeout = 8.0f;
    };
    // What a rewarded ad may have granted: a change shows that its reward arrived.
    struct Snapshot {
        std::int64_t coins = 0, gems = 0;
        std::vector<int> levels;
        int mover = -1;
        int pieces = 0;
        bool operator==(const Snapshot&) const = default;
    };

    // --- errands ---
    void Begin(const std::string& name, std::vector<Stage> steps);
    void Shop();
    void Upgrades();
    void OneLevel(std::vector<Stage>& steps, int kind, bool staff);
    void Staff();
    void Vehicles();
    std::vector<Stage> BrowseVehicles(int left);
    void Outfit();
    std::vector<Stage> OutfitTab(int slot);
    void Jukebox();
    void Recipe();
    void Pickup(engine::GameObject& pickup);

    // --- steps ---
    Stage Tap(std::string what, std::function<engine::Button*()> find, float timeout = 4.0f);
    Stage TapBound(std::string_view operation, std::optional<int> argument = std::nullopt);
    // A purchase, tapped only if the wallet pays the price shown on `priced` when its turn
    // comes (else skipped); recorded as `use`.
    Stage Buy(std::string what, std::function<engine::Button*()> find, std::function<const engine::GameObject*()> priced,
              std::function<bool(std::int64_t)> affords, std::string use);
    Stage BuyBound(std::string_view operation, std::optional<int> argument, bool gems, std::string use);
    Stage Pause(float seconds);
    Stage WaitFor(std::string what, std::function<bool()> done, float timeout = 4.0f);
    // Taps the popup's button bound to `operation` if the popup comes up within a moment.
    Stage CloseIfShown(std::string_view operation);
    Stage WalkTo(std::string what, std::function<engine::GameObject*()> place, float reach);
    // Runs `look` once and puts the steps it returns right after this one.
    Stage Then(std::string what, std::function<std::vector<Stage>()> look);
    // Whether a rewarded ad's reward came, from what changed since the tap.
    using Expect = std::function<bool(const Snapshot& before, const Snapshot& now)>;
    static Expect LevelUp(int kind, bool staff);
    static Expect Gains(std::int64_t amount, bool gems);
    // A rewarded ad behind `find`: tapped, then counted as watched if its reward arrives.
    std::vector<Stage> WatchAd(std::string what, std::function<engine::Button*()> find, std::string use, Expect reward);
    Stage Use(std::string use);

    // --- the screen ---
    void Gather();
    engine::Button* Bound(std::string_view operation, std::optional<int> argument = std::nullopt) const;
    bool ShownBound(std::string_view operation, std::optional<int> argument = std::nullopt) const;
    // Whether the tap can land; swipes the button's list toward it when it lies outside.
    bool BringIntoReach(engine::Button& button);
    // The amount a button's price label shows (the most it can mean), if it has one.
    static std::optional<std::int64_t> PriceOn(const engine::GameObject& object);
    bool Affords(std::int64_t price, bool gems) const;
    bool AffordsInShop(std::int64_t gems) const;
    std::int64_t Coins() const;
    std::int64_t Gems() const;
    Snapshot Take() const;
    bool Recently(const std::string& name, float seconds) const;
    engine::GameObject* SpotOf(const char* kind) const;

    engine::Scene& scene_;
    ScreenHand& hand_;
    Legs* legs_ = nullptr;
    std::vector<engine::Ref<engine::Button>> bound_;
    bool gathered_ = false;

    std::vector<Stage> steps_;
    std::size_t at_ = 0;
    std::string errand_;
    float now_ = 0.0f;
    float stepBegan_ = 0.0f;
    float readyAt_ = 0.0f;
    float lastStart_ = -1000.0f;
    std::int64_t reserveCoins_ = 0, reserveGems_ = 0;
    Snapshot before_;
    std::map<std::string, float> lastDone_;
    std::map<std::string, int> visits_;
    std::string recipeName_;

    ErrandRecord record_;
    std::function<void(const std::string&)> trace_;
};
