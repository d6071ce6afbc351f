#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/autopilot/AmountText.h"
#include "app/autopilot/PanelCloser.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/Burger.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Cashier_Element.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/StoreManager.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/event_object/CashierEventObject.h"
#include "game/restaurant/objects/event_object/ClearEventObject.h"
#include "game/restaurant/objects/event_object/FloorEventObject.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerJoystick.h"

namespace {

// Two points are on one floor when their heights differ by less than this.
constexpr float kFloorGap = 1.5f;
// Standing this close to a spot's centre keeps the player well inside its radius.
constexpr float kStandReach = 0.3f;
// Piles give to a player within 2.0; stopping at 1.0 leaves room for drift.
constexpr float kPileReach = 1.0f;
// A move this long in one frame is a floor spot's teleport, not a walk.
constexpr float kTeleportJump = 2.5f;
// Makers' stocks are looked up no further than this from the maker.
constexpr float kStockRadius = 3.5f;
constexpr float kReconsiderEvery = 0.5f;
constexpr int kPanelCheckFrames = 10;
constexpr float kTapCooldown = 0.4f;
// The player cleans once no more than this many seats are clean and free, or this many
// are dirty.
constexpr int kCleanSeatsWanted = 1;
constexpr int kDirtySeatsBorne = 8;
constexpr const char* kPickupTags[] = {"AdVehicle", "AdMoney", "AdCash"};

bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }

glm::vec3 PosOf(const engine::Component& c) { return c.transform().Position(); }

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

const char* Autopilot::JobName(Job job) {
    switch (job) {
        case Job::None: return "none";
        case Job::Buy: return "buy";
        case Job::Collect: return "collect";
        case Job::Fetch: return "fetch";
        case Job::Stock: return "stock";
        case Job::Serve: return "serve";
        case Job::Clean: return "clean";
        case Job::DropTrash: return "drop-trash";
    }
    return "?";
}

Autopilot::Autopilot(engine::Scene& scene) : scene_(scene), hand_(scene), errands_(scene, hand_) {}

// ---------------------------------------------------------------- what is seen

void Autopilot::Gather() {
    gathered_ = true;
    counters_.clear();
    makers_.clear();
    piles_.clear();
    spots_.clear();
    seats_.clear();
    stairs_.clear();
    pickups_.clear();

    // The scene's places are loaded once, hidden ones included; purchases only show them,
    // so one look at the start finds every place the game will ever have.
    std::vector<CashierEventObject*> registers = scene_.FindObjectsOfType<CashierEventObject>(true);
    for (Cashier* c : scene_.FindObjectsOfType<Cashier>(true)) {
        CounterView v;
        v.cashier = c;
        for (engine::Collider* col : c->gameObject().GetComponentsInChildren<engine::Collider>(true))
            if (col->gameObject().CompareTag("Cashier")) {
                v.volume = col;
                break;
            }
        counters_.push_back(v);
    }
    // Each register belongs to the counter it stands nearest to.
    for (CashierEventObject* r : registers) {
        CounterView* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (CounterView& v : counters_) {
            const float d = glm::distance(PosOf(*r), PosOf(*v.cashier));
            if (d < best) {
                best = d;
                nearest = &v;
            }
        }
        if (!nearest) continue;
        if (!nearest->registerSpot ||
            glm::distance(PosOf(*r), PosOf(*nearest->cashier)) <
                glm::distance(PosOf(*nearest->registerSpot), PosOf(*nearest->cashier)))
            nearest->registerSpot = r;
    }
    for (HamburgerMaker* m : scene_.FindObjectsOfType<HamburgerMaker>(true)) {
        MakerView v;
        v.maker = m;
        for (engine::Collider* col : m->gameObject().GetComponents<engine::Collider>())
            if (!v.volume || col->gameObject().CompareTag("HBM")) v.volume = col;
        makers_.push_back(v);
    }
    for (MoneyObject* p : scene_.FindObjectsOfType<MoneyObject>(true)) piles_.push_back(p);
    for (BuyObject* b : scene_.FindObjectsOfType<BuyObject>(true)) spots_.push_back({b});
    std::stable_sort(spots_.begin(), spots_.end(),
              [](const SpotView& a, const SpotView& b) { return a.spot->Index < b.spot->Index; });
    for (ClearEventObject* s : scene_.FindObjectsOfType<ClearEventObject>(true)) seats_.push_back(s);
    for (FloorEventObject* s : scene_.FindObjectsOfType<FloorEventObject>(true)) stairs_.push_back(s);
    trashBox_ = scene_.FindObjectOfType<TrashBox>(true);
    trashVolume_ = nullptr;
    if (TrashBox* box = trashBox_.Get()) trashVolume_ = box->gameObject().GetComponent<engine::Collider>();
    for (engine::Collider* col : scene_.FindObjectsOfType<engine::Collider>(true))
        for (const char* tag : kPickupTags)
            if (col->gameObject().CompareTag(tag)) pickups_.push_back(&col->gameObject());
}

bool Autopilot::SeePlayer() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return false;
    if (!playerObject_) playerObject_ = gm->Get_PlayerObject();
    if (!player_) {
        player_ = gm->Get_Player();
        handVolume_ = nullptr;
        if (::Player* p = player_.Get())
            if (auto* hand = p->gameObject().GetComponentInChildren<BurgerEatObject>(true)) {
                handVolume_ = hand->gameObject().GetComponent<engine::Collider>();
                handStack_ = hand;
            }
    }
    return playerObject_ && player_;
}

glm::vec3 Autopilot::PlayerPos() const { return playerObject_->transform().Position(); }
int Autopilot::HandBurgers() const { return player_->Get_OnHandBurgerCount(); }
int Autopilot::HandTrash() const { return player_->Get_OnHandTrashCount(); }
// The burgers the hand takes: the capacity the upgrades raised, as the hand-full marker shows.
bool Autopilot::HandFull() const {
    const GameManager* gm = GameManager::Instance;
    return gm ? HandBurgers() >= gm->Get_PlayerMaxHand() : player_->Get_CantGrab(false);
}
bool Autopilot::TrashFull() const { return player_->Get_CantGrab(true); }
std::int64_t Autopilot::Coins() const { return GameManager::Instance ? GameManager::Instance->Get_CurMoney() : 0; }
std::int64_t Autopilot::Gems() const { return GameManager::Instance ? GameManager::Instance->Get_CurCash() : 0; }

bool Autopilot::HandMeets(const engine::Collider* volume) const {
    const engine::Collider* hand = handVolume_.Get();
    return hand && volume && hand->IsActiveAndEnabled() && volume->IsActiveAndEnabled() && hand->Overlaps(*volume);
}

bool Autopilot::SameFloor(const glm::vec3& a, const glm::vec3& b) { return std::abs(a.y - b.y) < kFloorGap; }

float Autopilot::Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

int Autopilot::Stock(const CounterView& c) const {
    int n = 0;
    const Cashier* cashier = c.cashier.Get();
    for (int i = 0; cashier && i < cashier->Get_Cashier_Element_Count(); ++i)
        n += cashier->Get_Cashier_Element(i)->Get_Burger_Count();
    return n;
}

int Autopilot::StockOf(const CounterView& c, int recipe) const {
    int n = 0;
    const Cashier* cashier = c.cashier.Get();
    for (int i = 0; cashier && i < cashier->Get_Cashier_Element_Count(); ++i) {
        const Cashier_Element* stack = cashier->Get_Cashier_Element(i);
        const Burger* bottom = stack->Get_Burger(0);
        if (bottom && bottom->Get_Index() == recipe) n += stack->Get_Burger_Count();
    }
    return n;
}

bool Autopilot::RoomFor(const CounterView& c, int recipe) const {
    const int most = GameManager::Instance ? GameManager::Instance->Get_MaxCashierBurger() : 5;
    const Cashier* cashier = c.cashier.Get();
    bool freeStack = false;
    for (int i = 0; cashier && i < cashier->Get_Cashier_Element_Count(); ++i) {
        const Cashier_Element* stack = cashier->Get_Cashier_Element(i);
        const Burger* bottom = stack->Get_Burger(0);
        if (!bottom) {
            freeStack = true;
            continue;
        }
        // The first stack of the recipe decides, as the counter takes them.
        if (bottom->Get_Index() == recipe) return stack->Get_Burger_Count() < most;
    }
    return freeStack;
}

bool Autopilot::Holds(int recipe) const {
    const BurgerEatObject* hand = handStack_.Get();
    return hand && hand->Holds_Burger_Of(recipe);
}

int Autopilot::RecipeCount() const {
    return GameManager::Instance ? GameManager::Instance->Get_Burger_Information_Count() : 0;
}

bool Autopilot::Wanted(int recipe) const {
    for (const CounterView& c : counters_)
        if (Hungry(c) && c.cashier->Get_RecentCustomer()->Get_OrderBurgerIndex() == recipe) return true;
    return false;
}

// A customer at the front shows an order bubble that still counts down, and burgers of
// that recipe lie on the counter.
bool Autopilot::Servable(const CounterView& c) const {
    if (!Shown(c.cashier.Get()) || !Shown(c.registerSpot.Get())) return false;
    const Customer* front = c.cashier->Get_RecentCustomer();
    return front && front->Get_HandBurgerCount() < front->Get_OrderBurgerCount() &&
           StockOf(c, front->Get_OrderBurgerIndex()) > 0;
}

// A customer waits for burgers that the counter does not have.
bool Autopilot::Hungry(const CounterView& c) const {
    if (!Shown(c.cashier.Get())) return false;
    const Customer* front = c.cashier->Get_RecentCustomer();
    return front && front->Get_HandBurgerCount() < front->Get_OrderBurgerCount() &&
           StockOf(c, front->Get_OrderBurgerIndex()) == 0;
}

std::optional<std::int64_t> Autopilot::PriceOf(const SpotView& s) const {
    const BuyObject* spot = s.spot.Get();
    if (!spot) return std::nullopt;
    // The remaining price is the label on the spot that reads as an amount.
    for (engine::Text* label : spot->gameObject().GetComponentsInChildren<engine::Text>())
        if (auto shown = ParseShownAmount(label->DisplayText())) return shown->low;
    return std::nullopt;
}

bool Autopilot::WantsGems(const SpotView& s) const {
    const std::uint64_t key = s.spot.Key();
    if (auto it = gemsSpot_.find(key); it != gemsSpot_.end()) return it->second;
    // The icon beside the price: a gem or a coin, going by what the shown icon is called.
    std::vector<const engine::Transform*> open{&s.spot->transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        for (const engine::Transform* child : t->Children()) {
            if (!child->gameObject().ActiveInHierarchy()) continue;
            const std::string name = Lower(child->gameObject().name);
            if (name.find("cash") != std::string::npos || name.find("gem") != std::string::npos) return true;
            open.push_back(child);
        }
    }
    return false;
}

bool Autopilot::CanPay(const SpotView& s) const {
    if (!Shown(s.spot.Get())) return false;
    const std::optional<std::int64_t> price = PriceOf(s);
    if (!price) return false;
    const std::int64_t wallet = WantsGems(s) ? Gems() : Coins();
    if (wallet <= 0 || wallet < *price) return false;
    // A spot that took nothing is tried again once the wallet has changed.
    auto refused = refusedAt_.find(s.spot.Key());
    return refused == refusedAt_.end() || refused->second != std::make_pair(Coins(), Gems());
}

// ---------------------------------------------------------------- choosing

std::optional<std::size_t> Autopilot::SpotToBuy() const {
    // The chain shows one spot at a time, but take the first in chain order if several are.
    for (std::size_t i = 0; i < spots_.size(); ++i)
        if (CanPay(spots_[i])) return i;
    return std::nullopt;
}

// Room on some counter for what some maker makes.
bool Autopilot::CountersHaveRoom() const {
    for (const CounterView& c : counters_) {
        if (!Shown(c.cashier.Get()) || !c.volume) continue;
        if (avoidUntil_.count(c.cashier.Key()) && avoidUntil_.at(c.cashier.Key()) > now_) continue;
        for (const MakerView& m : makers_)
            if (Shown(m.maker.Get()) && RoomFor(c, m.maker->Get_Index())) return true;
    }
    return false;
}

bool Autopilot::CustomerStarved() const {
    for (const CounterView& c : counters_)
        if (Hungry(c)) return true;
    return false;
}

std::optional<std::size_t> Autopilot::CounterToStock() const {
    const glm::vec3 p = PlayerPos();
    const int recipes = RecipeCount();
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        const CounterView& c = counters_[i];
        if (!Shown(c.cashier.Get()) || !c.volume) continue;
        if (auto it = avoidUntil_.find(c.cashier.Key()); it != avoidUntil_.end() && it->second > now_) continue;
        // Room for something in the hand, and whether its front customer waits for it.
        bool room = false, feeds = false;
        for (int r = 0; r < recipes; ++r) {
            if (!Holds(r) || !RoomFor(c, r)) continue;
            room = true;
            feeds = feeds || (Hungry(c) && c.cashier->Get_RecentCustomer()->Get_OrderBurgerIndex() == r);
        }
        if (!room) continue;
        // A counter whose customer waits for what the hand holds first, the longest waiting
        // first (the drive-through stands far from the makers), then the emptier, then the nearer.
        const int stock = Stock(c);
        const float score = (feeds ? -FrontWait(c) : 1000.0f) + stock * 100.0f + Flat(p, PosOf(*c.cashier)) +
                            (SameFloor(p, PosOf(*c.cashier)) ? 0.0f : 50.0f);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

std::optional<std::size_t> Autopilot::CounterToServe() const {
    const glm::vec3 p = PlayerPos();
    std::optional<std::size_t> best;
    float bestDist = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        const CounterView& c = counters_[i];
        if (!Servable(c)) continue;
        if (auto it = avoidUntil_.find(c.registerSpot.Key()); it != avoidUntil_.end() && it->second > now_) continue;
        const float d = Flat(p, PosOf(*c.registerSpot)) + (SameFloor(p, PosOf(*c.registerSpot)) ? 0.0f : 50.0f) -
                        FrontWait(c);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

std::optional<std::size_t> Autopilot::PileToCollect() const {
    const glm::vec3 p = PlayerPos();
    std::optional<std::size_t> best;
    float bestScore = 0.0f;
    for (std::size_t i = 0; i < piles_.size(); ++i) {
        const MoneyObject* pile = piles_[i].Get();
        if (!Shown(pile) || pile->Get_Count() <= 0) continue;
        if (auto it = avoidUntil_.find(piles_[i].Key()); it != avoidUntil_.end() && it->second > now_) continue;
        // Many bills nearby beat a few far away; another floor costs a trip on the stairs.
        const float dist = Flat(p, PosOf(*pile)) + (SameFloor(p, PosOf(*pile)) ? 0.0f : 30.0f);
        const float score = static_cast<float>(pile->Get_Count()) / (1.0f + dist / 6.0f);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

std::pair<int, int> Autopilot::SeatsCleanAndDirty() const {
    int clean = 0, dirty = 0;
    if (const StoreManager* store = StoreManager::instance)
        for (int t = 0; t < store->Get_Table_Count(); ++t) {
            const Table* table = store->Get_Table(t);
            if (!Shown(table)) continue;
            for (int k = 0; k < table->Get_IsThereCustomer_Count(); ++k) {
                const engine::GameObject* trash = table->Get_Trash(k);
                if (trash && trash->ActiveInHierarchy()) ++dirty;
                else clean += !table->Get_IsThereCustomer(k);
            }
        }
    return {clean, dirty};
}

std::optional<std::size_t> Autopilot::SeatToClean() const {
    // While seats enough are clean and few are dirty, the floor's other work comes first
    // (the cleaner keeps its own floor clean).
    const auto [clean, dirty] = SeatsCleanAndDirty();
    if (clean > kCleanSeatsWanted && dirty < kDirtySeatsBorne) return std::nullopt;
    const glm::vec3 p = PlayerPos();
    std::optional<std::size_t> best;
    float bestDist = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const ClearEventObject* seat = seats_[i].Get();
        if (!Shown(seat)) continue;
        if (auto it = avoidUntil_.find(seats_[i].Key()); it != avoidUntil_.end() && it->second > now_) continue;
        const float d = Flat(p, PosOf(*seat)) + (SameFloor(p, PosOf(*seat)) ? 0.0f : 30.0f);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

std::optional<std::size_t> Autopilot::MakerToFetch() const {
    const glm::vec3 p = PlayerPos();
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < makers_.size(); ++i) {
        const HamburgerMaker* maker = makers_[i].maker.Get();
        if (!Shown(maker)) continue;
        const float d = Flat(p, PosOf(*maker)) + (SameFloor(p, PosOf(*maker)) ? 0.0f : 30.0f);
        // A full stock is worth a longer walk than an empty one; a recipe a customer waits
        // for is worth more, and one no counter has room for is not worth fetching.
        bool room = false;
        for (const CounterView& c : counters_)
            room = room || (Shown(c.cashier.Get()) && RoomFor(c, maker->Get_Index()));
        const float score = d - 2.0f * static_cast<float>(std::min(maker->Get_Burger_Count(), 10)) +
                            (Wanted(maker->Get_Index()) ? -40.0f : 0.0f) + (room ? 0.0f : 1000.0f);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void Autopilot::Begin(Job job, std::size_t index, engine::GameObject* place, std::int64_t mark) {
    task_ = {};
    task_.job = job;
    task_.index = index;
    task_.place = place;
    task_.began = task_.lastProgress = now_;
    task_.mark = mark;
    task_.coins = Coins();
    task_.gems = Gems();
    lastDecide_ = now_;
    if (trace_) {
        char line[160];
        std::snprintf(line, sizeof line, "%8.2f %-10s %s (hand %d+%d, coins %lld, gems %lld)", now_, JobName(job),
                      place ? place->name.c_str() : "-", HandBurgers(), HandTrash(), static_cast<long long>(Coins()),
                      static_cast<long long>(Gems()));
        trace_(line);
    }
}

void Autopilot::Decide() {
    lastDecide_ = now_;
    const int burgers = HandBurgers();
    const int trash = HandTrash();

    if (trash > 0) {
        if (burgers == 0 && !TrashFull())
            if (auto seat = SeatToClean(); seat && SameFloor(PlayerPos(), PosOf(*seats_[*seat])))
                return Begin(Job::Clean, *seat, &seats_[*seat]->gameObject(), trash);
        if (trashVolume_) return Begin(Job::DropTrash, 0, &trashBox_->gameObject(), trash);
    }
    if (auto spot = SpotToBuy()) return Begin(Job::Buy, *spot, &spots_[*spot].spot->gameObject(), Coins() + Gems());
    // With empty hands the floor can spare a trip to a panel now and then.
    if (burgers == 0 && trash == 0) {
        const auto [coins, gems] = Reserve();
        if (errands_.Start(now_, coins, gems)) {
            task_ = {};
            return;
        }
    }
    if (burgers > 0)
        if (auto counter = CounterToStock())
            return Begin(Job::Stock, *counter, &counters_[*counter].cashier->gameObject(), burgers);
    if (auto counter = CounterToServe()) {
        const CounterView& c = counters_[*counter];
        return Begin(Job::Serve, *counter, &c.registerSpot->gameObject(), Stock(c));
    }
    if (auto pile = PileToCollect())
        return Begin(Job::Collect, *pile, &piles_[*pile]->gameObject(), piles_[*pile]->Get_Count());
    if (burgers == 0 && trash == 0)
        if (auto seat = SeatToClean()) return Begin(Job::Clean, *seat, &seats_[*seat]->gameObject(), 0);
    if (trash == 0 && !HandFull() && CountersHaveRoom())
        if (auto maker = MakerToFetch())
            return Begin(Job::Fetch, *maker, &makers_[*maker].maker->gameObject(), burgers);
    // Nothing to do now: wait by a maker for the next burgers.
    if (trash == 0 && !HandFull())
        if (auto maker = MakerToFetch())
            return Begin(Job::Fetch, *maker, &makers_[*maker].maker->gameObject(), burgers);
    task_ = {};
}

// A quick look around while on a job that can wait: something better may have come up.
bool Autopilot::Preempt() {
    lastDecide_ = now_;
    switch (task_.job) {
        case Job::None: return true;
        case Job::Fetch: {
            if (SpotToBuy()) return true;
            const int burgers = HandBurgers();
            if (HandFull() || HandTrash() > 0) return true;
            // Carry what there is to a customer who waits for food; otherwise fill the hand.
            if (burgers > 0 && CustomerStarved()) return true;
            if (burgers > 0 && Stalled(6.0f)) return true;
            if (burgers == 0 && (CounterToServe() || (PileToCollect() && Stalled(3.0f)))) return true;
            if (burgers == 0 && !CountersHaveRoom()) return true;
            return false;
        }
        case Job::Collect: return SpotToBuy().has_value();
        default: return false;
    }
}

// ---------------------------------------------------------------- acting

void Autopilot::Done() { task_ = {}; }

bool Autopilot::Stalled(float seconds) const { return now_ - task_.lastProgress > seconds; }

void Autopilot::Progress(std::int64_t mark) {
    if (mark != task_.mark) {
        task_.mark = mark;
        task_.lastProgress = now_;
    }
}

void Autopilot::Hold() {
    if (hand_.Holding()) hand_.Push({0.0f, 0.0f}, 0.0f);
}

void Autopilot::Stand() { hand_.Release(); }

std::optional<glm::vec2> Autopilot::ScreenDirection(const glm::vec3& from, const glm::vec3& to) const {
    engine::Camera* cam = engine::Camera::Main(scene_);
    if (!cam && GameManager::Instance) cam = GameManager::Instance->Get_PlayerCamera();
    if (!cam) return std::nullopt;
    glm::vec3 u = to - from;
    u.y = 0.0f;
    const float len = glm::length(u);
    if (len < 1e-4f) return glm::vec2(0.0f);
    // Where the player would be a step ahead, as the camera shows it.
    const glm::vec3 ahead = from + u / len * std::min(len, 1.0f);
    const glm::vec3 a = cam->WorldToScreenPoint(from);
    const glm::vec3 b = cam->WorldToScreenPoint(ahead);
    if (a.z > 0.0f && b.z > 0.0f) {
        const glm::vec2 d(b.x - a.x, b.y - a.y);
        if (glm::length(d) > 1e-3f) return d;
    }
    // Behind the camera or straight below it: the camera's own axes laid on the ground.
    glm::vec3 right = cam->transform().Right();
    glm::vec3 forward = cam->transform().Forward();
    right.y = forward.y = 0.0f;
    if (glm::length(right) < 1e-4f || glm::length(forward) < 1e-4f) return std::nullopt;
    return glm::vec2(glm::dot(u, glm::normalize(right)), glm::dot(u, glm::normalize(forward)));
}

// Ad pickups open a popup at a touch: walk round them.
glm::vec3 Autopilot::AroundPickups(const glm::vec3& from, const glm::vec3& goal) const {
    glm::vec2 a(from.x, from.z), b(goal.x, goal.z);
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-6f) return goal;
    for (const auto& ref : pickups_) {
        const engine::GameObject* pickup = ref.Get();
        if (!pickup || !pickup->ActiveInHierarchy()) continue;
        const glm::vec3 q3 = pickup->transform().Position();
        if (!SameFloor(q3, from)) continue;
        float radius = 1.5f;
        if (auto* col = pickup->GetComponent<engine::Collider>())
            radius += std::max(col->WorldBounds().extents.x, col->WorldBounds().extents.z);
        const glm::vec2 q(q3.x, q3.z);
        const float t = glm::dot(q - a, ab) / len2;
        if (t <= 0.0f || t >= 1.0f) continue;
        const glm::vec2 closest = a + ab * t;
        if (glm::length(q - closest) >= radius) continue;
        // Pass on the side the path already leans to.
        glm::vec2 side(-ab.y, ab.x);
        side = glm::normalize(side);
        if (glm::dot(closest - q, side) < 0.0f) side = -side;
        const glm::vec2 w = q + side * (radius + 0.5f);
        return {w.x, from.y, w.y};
    }
    return goal;
}

void Autopilot::Walk(const glm::vec3& goal, float amount) {
    const glm::vec3 p = PlayerPos();
    const glm::vec3 via = AroundPickups(p, goal);
    std::optional<glm::vec2> dir = ScreenDirection(p, glm::vec3(via.x, p.y, via.z));
    if (!dir) return Stand();
    if (!hand_.Push(*dir, amount)) blocked_ = true;
}

bool Autopilot::GoTo(const glm::vec3& goal, float reach, bool stand) {
    const glm::vec3 p = PlayerPos();
    if (!SameFloor(p, goal)) {
        // Another floor: the stairs of this floor that lead there, learnt by using them.
        FloorEventObject* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (const auto& ref : stairs_) {
            FloorEventObject* s = ref.Get();
            if (!Shown(s) || !SameFloor(PosOf(*s), p)) continue;
            if (auto it = avoidUntil_.find(ref.Key()); it != avoidUntil_.end() && it->second > now_) continue;
            float score = Flat(p, PosOf(*s));
            auto known = stairLanding_.find(ref.Key());
            if (known == stairLanding_.end()) score += 1000.0f;
            else if (!SameFloor(glm::vec3(0.0f, known->second, 0.0f), goal))
                score += (std::abs(known->second - goal.y) < std::abs(p.y - goal.y)) ? 1500.0f : 5000.0f;
            if (score < bestScore) {
                bestScore = score;
                best = s;
            }
        }
        if (!best) {
            if (task_.place) avoidUntil_[task_.place.Key()] = now_ + 10.0f;
            Done();
            return false;
        }
        const glm::vec3 at = PosOf(*best);
        if (Flat(p, at) <= kStandReach) {
            Stand();
            if (lastStair_ != best) {
                lastStair_ = best;
                stairSince_ = now_;
            } else if (now_ - stairSince_ > 4.0f) {
                // Standing on it took us nowhere.
                avoidUntil_[engine::Ref<FloorEventObject>(best).Key()] = now_ + 20.0f;
                lastStair_ = nullptr;
            }
        } else {
            Walk(at, std::clamp(Flat(p, at) / 1.5f, 0.35f, 1.0f));
        }
        return false;
    }
    const float d = Flat(p, goal);
    if (d <= reach) {
        stand ? Stand() : Hold();
        if (!task_.arrived) {
            task_.arrived = true;
            task_.arrivedAt = now_;
        }
        return true;
    }
    Walk(goal, std::clamp(d / 1.5f, 0.35f, 1.0f));
    return false;
}

bool Autopilot::GoToVolume(const engine::Collider* volume, const glm::vec3& fallback) {
    const glm::vec3 p = PlayerPos();
    if (volume && SameFloor(p, fallback) && HandMeets(volume)) {
        Hold();
        if (!task_.arrived) {
            task_.arrived = true;
            task_.arrivedAt = now_;
        }
        return true;
    }
    const glm::vec3 centre = volume ? volume->WorldBounds().center : fallback;
    return GoTo(glm::vec3(centre.x, fallback.y, centre.z), 0.15f, false);
}

void Autopilot::ActBuy() {
    const SpotView& s = spots_[task_.index];
    if (!Shown(s.spot.Get())) return Done();  // bought: the spot hides itself
    Progress(Coins() + Gems());
    if (!GoTo(PosOf(*s.spot), kStandReach, true)) {
        task_.lastProgress = now_;
        return;
    }
    // What the wallet loses tells the spot's currency for sure.
    const std::uint64_t key = s.spot.Key();
    if (Coins() < task_.coins || Gems() < task_.gems) {
        gemsSpot_[key] = Gems() < task_.gems;
        currencyKnown_[key] = true;
    }
    task_.coins = Coins();
    task_.gems = Gems();
    const std::int64_t wallet = WantsGems(s) ? Gems() : Coins();
    if (wallet <= 0 || Stalled(1.5f)) {
        // It took nothing. Unless its currency is known, it may want the other one: try
        // that next time, if that wallet could pay.
        refusedAt_[key] = {Coins(), Gems()};
        const std::optional<std::int64_t> price = PriceOf(s);
        const std::int64_t other = WantsGems(s) ? Coins() : Gems();
        if (!currencyKnown_[key] && price && other > 0 && other >= *price) gemsSpot_[key] = !WantsGems(s);
        Done();
    }
}

void Autopilot::ActCollect() {
    const MoneyObject* pile = piles_[task_.index].Get();
    if (!Shown(pile)) return Done();
    Progress(pile->Get_Count());
    if (!GoTo(PosOf(*pile), kPileReach, false)) {
        task_.lastProgress = now_;
        return;
    }
    // Released bills still fly to the player; stay until the last one has landed.
    if (pile->Get_Count() == 0 && Stalled(0.5f)) return Done();
    if (Stalled(3.0f)) {
        avoidUntil_[piles_[task_.index].Key()] = now_ + 10.0f;
        Done();
    }
}

void Autopilot::ActFetch() {
    const MakerView& m = makers_[task_.index];
    const HamburgerMaker* maker = m.maker.Get();
    if (!Shown(maker) || HandFull() || HandTrash() > 0) return Done();
    Progress(HandBurgers());
    const glm::vec3 p = PlayerPos();
    const glm::vec3 at = PosOf(*maker);
    if (!SameFloor(p, at)) {
        GoTo(at, 0.5f, false);
        task_.lastProgress = now_;
        return;
    }
    // Walk onto the burgers of the stock one after another: the hand takes what it touches.
    if (frame_ - stockSeenFrame_ >= 15) {
        stockSeenFrame_ = frame_;
        stockBurgers_.clear();
        if (maker->Get_Burger_Count() > 0)
            for (Burger* b : scene_.FindObjectsOfType<Burger>())
                if (!b->Get_Claimed() && Flat(PosOf(*b), at) < kStockRadius && SameFloor(PosOf(*b), at))
                    stockBurgers_.push_back(&b->gameObject());
    }
    const engine::GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : stockBurgers_) {
        const engine::GameObject* b = ref.Get();
        if (!b || !b->ActiveInHierarchy()) continue;
        if (const Burger* burger = b->GetComponent<Burger>(); !burger || burger->Get_Claimed()) continue;
        if (auto it = avoidUntil_.find(ref.Key()); it != avoidUntil_.end() && it->second > now_) continue;
        const float d = Flat(p, b->transform().Position());
        if (d < best) {
            best = d;
            target = b;
        }
    }
    if (target) {
        const engine::Ref<engine::GameObject> aimed(const_cast<engine::GameObject*>(target));
        if (aimed != aimedBurger_) {
            aimedBurger_ = aimed;
            aimedSince_ = now_;
        }
        // A burger the hand cannot reach where it lies (high in the stock): try another.
        if (GoTo(target->transform().Position(), 0.1f, false) && now_ - aimedSince_ > 1.5f)
            avoidUntil_[aimed.Key()] = now_ + 10.0f;
        return;
    }
    GoToVolume(m.volume.Get(), at);
}

void Autopilot::ActStock() {
    const CounterView& c = counters_[task_.index];
    if (!Shown(c.cashier.Get()) || HandBurgers() == 0) return Done();
    Progress(HandBurgers());
    if (!GoToVolume(c.volume.Get(), PosOf(*c.cashier))) {
        task_.lastProgress = now_;
        return;
    }
    // The counter hands over one burger every 0.4 s; none for longer means no room.
    if (Stalled(1.5f)) {
        avoidUntil_[c.cashier.Key()] = now_ + 6.0f;
        Done();
    }
}

void Autopilot::ActServe() {
    const CounterView& c = counters_[task_.index];
    if (!Servable(c)) return Done();
    Progress(Stock(c));
    if (!GoTo(PosOf(*c.registerSpot), kStandReach, true)) {
        task_.lastProgress = now_;
        return;
    }
    if (Stalled(4.0f)) {
        avoidUntil_[c.registerSpot.Key()] = now_ + 5.0f;
        Done();
    }
}

void Autopilot::ActClean() {
    const ClearEventObject* seat = seats_[task_.index].Get();
    if (!Shown(seat) || HandBurgers() > 0 || TrashFull()) return Done();
    if (!GoTo(PosOf(*seat), kStandReach, true)) return;
    if (now_ - task_.arrivedAt > 4.0f) {
        avoidUntil_[seats_[task_.index].Key()] = now_ + 10.0f;
        Done();
    }
}

void Autopilot::ActDropTrash() {
    if (HandTrash() == 0 || !trashVolume_) return Done();
    Progress(HandTrash());
    if (!GoToVolume(trashVolume_.Get(), PosOf(*trashBox_))) {
        task_.lastProgress = now_;
        return;
    }
    if (Stalled(3.0f)) Done();
}

void Autopilot::Act() {
    switch (task_.job) {
        case Job::None: Stand(); break;
        case Job::Buy: ActBuy(); break;
        case Job::Collect: ActCollect(); break;
        case Job::Fetch: ActFetch(); break;
        case Job::Stock: ActStock(); break;
        case Job::Serve: ActServe(); break;
        case Job::Clean: ActClean(); break;
        case Job::DropTrash: ActDropTrash(); break;
    }
}

// ---------------------------------------------------------------- the screen

// A panel over the middle of the screen, or over the joystick we could not press: tap its
// close mark. The joystick finger stays where it is; taps use a finger of their own.
bool Autopilot::ClosePanels() {
    if (now_ - lastTap_ < kTapCooldown) return false;
    const glm::vec2 centre = hand_.ScreenSize() * 0.5f;
    std::optional<glm::vec2> points[2] = {centre, blocked_ ? hand_.CoveredPoint() : std::nullopt};
    for (const auto& point : points) {
        if (!point) continue;
        engine::GameObject* hit = hand_.HitAt(*point);
        if (!hit || hit->GetComponentInParent<PlayerJoystick>()) continue;
        if (engine::Button* close = PanelCloser::CloseButtonAt(hand_, *point)) {
            hand_.Tap(*close);
            lastTap_ = now_;
            if (trace_) trace_("tap " + close->gameObject().name);
            ++panelsClosed_;
            return true;
        }
    }
    return false;
}

void Autopilot::LearnStairs() {
    const glm::vec3 p = PlayerPos();
    if (havePos_ && glm::distance(p, lastPos_) > kTeleportJump) {
        // A floor spot sent us: remember where the one we stood on leads.
        FloorEventObject* from = nullptr;
        float best = 1.5f;
        for (const auto& ref : stairs_)
            if (FloorEventObject* s = ref.Get()) {
                const float d = glm::distance(PosOf(*s), lastPos_);
                if (d < best) {
                    best = d;
                    from = s;
                }
            }
        if (from) stairLanding_[engine::Ref<FloorEventObject>(from).Key()] = p.y;
        ++floorChanges_;
        lastStair_ = nullptr;
    }
    lastPos_ = p;
    havePos_ = true;
}

void Autopilot::Step() {
    // Before the first frame nothing is laid out on the screen yet.
    if (scene_.Time().FrameCount() == 0) return;
    ++frame_;
    now_ = scene_.Time().Time();
    if (!SeePlayer()) return;
    if (!gathered_) Gather();
    LearnStairs();

    // A fly-over hides the UI: nothing to touch until it is back.
    if (!hand_.JoystickShown()) return;

    WatchFronts();
    if (errands_.Busy()) {
        errands_.Step(now_, *this);
        if (errands_.Busy()) return;
        // Done: whatever it left open is closed below, then the floor's work goes on.
        blocked_ = true;
    }

    if ((blocked_ || frame_ % kPanelCheckFrames == 0) && ClosePanels()) {
        blocked_ = false;
        return;
    }
    blocked_ = false;

    if (task_.job == Job::None) Decide();
    else if (now_ - lastDecide_ >= kReconsiderEvery && Preempt()) Decide();
    Act();
    if (task_.job == Job::None) {
        // A job that ended this frame: pick the next one at once rather than idle a frame.
        Decide();
        if (task_.job != Job::None) Act();
    }
}

void Autopilot::WatchFronts() {
    for (const CounterView& c : counters_) {
        const Cashier* cashier = c.cashier.Get();
        if (!cashier) continue;
        const Customer* front = Shown(cashier) ? cashier->Get_RecentCustomer() : nullptr;
        const std::uint64_t key = front ? engine::Ref<Customer>(const_cast<Customer*>(front)).Key() : 0;
        auto& seen = fronts_[c.cashier.Key()];
        if (seen.first != key) seen = {key, now_};
    }
}

float Autopilot::FrontWait(const CounterView& c) const {
    auto it = fronts_.find(c.cashier.Key());
    return it == fronts_.end() || it->second.first == 0 ? 0.0f : now_ - it->second.second;
}

std::pair<std::int64_t, std::int64_t> Autopilot::Reserve() const {
    for (const SpotView& s : spots_)
        if (Shown(s.spot.Get()))
            if (const std::optional<std::int64_t> price = PriceOf(s))
                return WantsGems(s) ? std::make_pair(std::int64_t{0}, *price) : std::make_pair(*price, std::int64_t{0});
    return {0, 0};
}

bool Autopilot::WalkInto(const engine::Collider& volume) {
    return GoToVolume(&volume, volume.WorldBounds().center);
}
