/*
 * Runs the autopilot's trips through the game's panels as lists of stages, one list at a time.
 * Start() picks the first errand that is due, and its builder passes a list to Begin(). Each
 * Step() then runs the current stage at most once: Next moves on, Wait tries again until the
 * stage's timeout, Stop drops the rest. Stages made by Then() read the open panel only when
 * reached and insert what follows from it right behind themselves. The stages share the clock, the
 * wallet snapshot in before_ and the record of used features, so two errands cannot overlap.
 */
#include "app/autopilot/Errands.h"

#include <algorithm>
#include <cctype>

#include "app/autopilot/AmountText.h"
#include "app/autopilot/PanelCloser.h"
#include "app/autopilot/ScreenHand.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/objects/event_object/ManagerEventObject.h"
#include "game/restaurant/objects/event_object/MusicEventObject.h"
#include "game/restaurant/objects/event_object/ReceiptEventObject.h"
#include "game/services/SequentialFreeRewards.h"
#include "game/services/TRB_Cash.h"
#include "game/services/TRB_Chest.h"
#include "game/services/TimedRewardButton.h"
#include "game/state/GameManager.h"
#include "game/state/Inv_Sort.h"
#include "game/ui/UI_InventoryElement.h"
#include "game/ui/UI_JukeBoxElement.h"
#include "game/ui/UI_ReceiptDetailElement.h"
#include "game/ui/UI_ReceiptElement.h"

namespace {

// Errands leave the floor's work for a while; not more often than this.
constexpr float kErrandGap = 20.0f;
// A tap is let settle (routed, the panel redrawn) before the next step looks.
constexpr float kSettle = 0.15f;
// An ad's reward arrives a few frames after its button is tapped, if an ad was ready.
constexpr float kAdWait = 1.5f;
// Gems kept for the shop's face change and coin pack until each was bought once.
constexpr std::int64_t kGemsForTheShop = 60;
// Prices from this up read as coins where a label shows no currency.
constexpr std::int64_t kLeastCoinPrice = 100;
// How far one swipe moves a list, in screen pixels.
constexpr float kSwipe = 160.0f;
// One matching tag is enough for Start() to treat a collider's object as a gift.
constexpr const char* kPickupTags[] = {"AdVehicle", "AdMoney", "AdCash"};

// Null counts as not shown, so the result of a lookup can be passed in without a check of its own.
bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }

// The cast to unsigned char is needed because tolower() is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Gems or coins, by the icon or price group shown with a price.
bool WantsGems(const engine::GameObject& object) {
    // Searches depth first. A hidden child is skipped with everything under it, so an inactive gem
    // icon beside a visible coin icon does not count. The object's own name is not tested, and
    // with no match the price is taken as coins.
    for (const engine::Transform* t : object.transform().Children()) {
        if (!t->gameObject().ActiveInHierarchy()) continue;
        const std::string name = Lower(t->gameObject().name);
        if (name.find("cash") != std::string::npos || name.find("gem") != std::string::npos) return true;
        if (WantsGems(t->gameObject())) return true;
    }
    return false;
}

// The result holds raw pointers for use within the current step. A stage that runs later should
// capture an engine::Ref instead, as the builders below do.
template <class T>
std::vector<T*> ShownOf(engine::Scene& scene) {
    std::vector<T*> out;
    for (T* c : scene.FindObjectsOfType<T>())
        if (Shown(c)) out.push_back(c);
    return out;
}

}  // namespace

// The stages capture `this`, so the object must stay at its address while an errand runs. The legs
// are not given here: Step() stores them anew on each call, before any stage can use them.
Errands::Errands(engine::Scene& scene, ScreenHand& hand) : scene_(scene), hand_(hand) {}

// ---------------------------------------------------------------- the screen

void Errands::Gather() {
    // The search runs once, so Bound() can find only buttons that existed at the first Start() to
    // come this far. Rows created later have to be reached through their own components.
    if (gathered_) return;
    gathered_ = true;
    // Buttons the scene binds to the game's operations are scene data, loaded once.
    for (engine::Button* b : scene_.FindObjectsOfType<engine::Button>(true))
        if (!b->onClick.bindings.empty()) bound_.emplace_back(b);
}

// A shown button wins over a hidden one with the same binding, and the first hidden match is only
// the fallback. Callers therefore test the result with Shown(). Without an argument any binding of
// the operation matches; with argument 1, a binding carrying 2 is passed over. No match gives
// null.
engine::Button* Errands::Bound(std::string_view operation, std::optional<int> argument) const {
    engine::Button* hidden = nullptr;
    for (const auto& ref : bound_) {
        engine::Button* b = ref.Get();
        // A button may be gone since Gather(), and its reference then comes up empty.
        if (!b) continue;
        for (const engine::UiBinding& binding : b->onClick.bindings) {
            if (binding.operation != operation || (argument && binding.argument != *argument)) continue;
            if (Shown(b)) return b;
            if (!hidden) hidden = b;
        }
    }
    return hidden;
}

// False both for a hidden button and for one that does not exist.
bool Errands::ShownBound(std::string_view operation, std::optional<int> argument) const {
    return Shown(Bound(operation, argument));
}

// True means the button can be tapped in this very step. False means a swipe was started or
// nothing could be done yet; callers answer with Wait and ask again, so a long list is crossed in
// several swipes.
bool Errands::BringIntoReach(engine::Button& button) {
    if (hand_.Reaches(button)) return true;
    // Out of its list's view: swipe the list toward it, as a thumb would.
    engine::ScrollRect* list = button.gameObject().GetComponentInParent<engine::ScrollRect>();
    // A button outside any list cannot be moved into view, and a running swipe must end before
    // another starts.
    if (!list || hand_.Swiping()) return false;
    // A list without a viewport of its own is clipped by its own rectangle.
    engine::RectTransform* view = list->viewport ? list->viewport.Get() : list->gameObject().GetComponent<engine::RectTransform>();
    if (!view) return false;
    const glm::vec2 centre = engine::RectUtility::ScreenBounds(*view).Center();
    // A button below the middle of the view needs the content pushed up, so the swipe goes up, and
    // the other way round.
    const float dy = ScreenHand::CentreOf(button).y < centre.y ? kSwipe : -kSwipe;
    // Starting half a swipe before the centre keeps the stroke in the middle of the view. With the
    // centre at y 900 and dy 160 it runs from 820 to 980.
    hand_.StartSwipe(centre - glm::vec2(0.0f, dy * 0.5f), {0.0f, dy});
    return false;
}

// The first label that parses as an amount decides, so the object passed in should hold no other
// number before the price. The high end of the amount is used, which makes the affordability
// checks lean toward not buying.
std::optional<std::int64_t> Errands::PriceOn(const engine::GameObject& object) {
    for (engine::Text* label : object.GetComponentsInChildren<engine::Text>())
        if (auto shown = ParseShownAmount(label->DisplayText())) return shown->high;
    return std::nullopt;
}

// Without a game manager both balances read 0, so no positive price is affordable while the
// reserves are zero or more.
std::int64_t Errands::Coins() const { return GameManager::Instance ? GameManager::Instance->Get_CurMoney() : 0; }
std::int64_t Errands::Gems() const { return GameManager::Instance ? GameManager::Instance->Get_CurCash() : 0; }

// The reserve must still be there after paying. With 500 coins and a reserve of 150, a price of
// 300 leaves 200 and passes, while 400 leaves 100 and fails.
bool Errands::Affords(std::int64_t price, bool gems) const {
    if (!gems) return Coins() - price >= reserveCoins_;
    // Gems are scarce: the shop's own offers come first, the rest only from plenty.
    const bool shopFirst = !record_.used.count("face change") || !record_.used.count("coin pack");
    // With 100 gems, no reserve and a price of 50, the remaining 50 is under the 60 held back, so
    // the purchase is refused until both shop offers are on record.
    return Gems() - price >= reserveGems_ + (shopFirst ? kGemsForTheShop : 0);
}

// Leaves out the extra gems Affords() holds back, because the shop's offers are what they are kept
// for.
bool Errands::AffordsInShop(std::int64_t gems) const { return Gems() - gems >= reserveGems_; }

// Records everything an ad or a gift may change. A reward is recognised by comparing two of these,
// one from before the tap and one from now. Without a game manager the level list stays empty.
Errands::Snapshot Errands::Take() const {
    Snapshot s;
    s.coins = Coins();
    s.gems = Gems();
    if (GameManager* gm = GameManager::Instance) {
        for (int k = 0; k < 3; ++k) {
            // The two lists are interleaved: upgrade k lands at index 2k and staff kind k at 2k +
            // 1. LevelUp() computes its index from this order, so both must change together.
            s.levels.push_back(gm->Get_Upgrade_Level(k));
            s.levels.push_back(gm->Get_PartTimeJob_Level(k));
        }
        s.mover = gm->Get_CurMover();
        // Adds up the owned flags over the four slots; a chest's reward shows as this sum going
        // up.
        for (int slot = 0; slot < 4; ++slot)
            for (int i = 0; i < gm->Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
                s.pieces += gm->Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted();
    }
    return s;
}

// An errand that has not ended yet is not recent. One that gave up counts like one that finished,
// since Step() stamps both, so a failing errand also waits out its interval.
bool Errands::Recently(const std::string& name, float seconds) const {
    auto it = lastDone_.find(name);
    return it != lastDone_.end() && now_ - it->second < seconds;
}

// Each loop returns on its first pass, so the first object found stands for its kind. An unknown
// kind or a missing object gives null, which Shown() and WalkTo() accept.
engine::GameObject* Errands::SpotOf(const char* kind) const {
    const std::string k = kind;
    if (k == "staff")
        for (ManagerEventObject* s : scene_.FindObjectsOfType<ManagerEventObject>()) return &s->gameObject();
    if (k == "music")
        for (MusicEventObject* s : scene_.FindObjectsOfType<MusicEventObject>()) return &s->gameObject();
    if (k == "recipe")
        for (ReceiptEventObject* s : scene_.FindObjectsOfType<ReceiptEventObject>()) return &s->gameObject();
    return nullptr;
}

// ---------------------------------------------------------------- steps

Errands::Stage Errands::Tap(std::string what, std::function<engine::Button*()> find, float timeout) {
    // The button is looked up again on each try, so the stage can be queued before its panel is
    // open. A button that is hidden, disabled or out of reach only delays the tap; when the
    // timeout passes, Step() drops the whole errand.
    return {std::move(what),
            [this, find = std::move(find)] {
                engine::Button* b = find();
                if (!Shown(b) || !b->IsInteractable() || !BringIntoReach(*b)) return Outcome::Wait;
                hand_.Tap(*b);
                // The stage is over at once, and this time holds back the next one until the
                // screen has settled.
                readyAt_ = now_ + kSettle;
                return Outcome::Next;
            },
            timeout};
}

// The name starts with "tap", which also matters to Step(): only names starting with "walk" keep
// the legs moving.
Errands::Stage Errands::TapBound(std::string_view operation, std::optional<int> argument) {
    std::string what = "tap " + std::string(operation) + (argument ? " " + std::to_string(*argument) : "");
    // The lambda owns a copy of the name because the string_view may point at text that is gone
    // when the stage runs.
    return Tap(std::move(what), [this, op = std::string(operation), argument] { return Bound(op, argument); });
}

// Works like Tap(), but a price that cannot be read or afforded is passed over instead of waited
// for. The stages behind it, such as the one closing the panel, still get their turn.
Errands::Stage Errands::Buy(std::string what, std::function<engine::Button*()> find,
                            std::function<const engine::GameObject*()> priced, std::function<bool(std::int64_t)> affords,
                            std::string use) {
    return {std::move(what),
            [this, find = std::move(find), priced = std::move(priced), affords = std::move(affords), use = std::move(use)] {
                engine::Button* b = find();
                if (!Shown(b)) return Outcome::Wait;
                // The wallet as it is now: an earlier purchase of this visit may have
                // emptied it, and a short purchase would only open the shop over the panel.
                const engine::GameObject* holder = priced();
                const std::optional<std::int64_t> price = holder ? PriceOn(*holder) : std::nullopt;
                // This test comes before the one for interactable, so a button greyed out for lack
                // of money does not hold up the errand.
                if (!price || !affords(*price)) return Outcome::Next;
                if (!b->IsInteractable() || !BringIntoReach(*b)) return Outcome::Wait;
                hand_.Tap(*b);
                // The use is noted at the tap; the stage does not check that the wallet changed.
                record_.used.insert(use);
                readyAt_ = now_ + kSettle;
                return Outcome::Next;
            }};
}

// The price is read from the button and its children, so this fits only buttons that carry their
// own price label.
Errands::Stage Errands::BuyBound(std::string_view operation, std::optional<int> argument, bool gems, std::string use) {
    const std::string op(operation);
    return Buy("buy " + op, [this, op, argument] { return Bound(op, argument); },
               [this, op, argument]() -> const engine::GameObject* {
                   engine::Button* b = Bound(op, argument);
                   return b ? &b->gameObject() : nullptr;
               },
               [this, gems](std::int64_t price) { return Affords(price, gems); }, std::move(use));
}

// The time counts from the start of the stage, so the settling time after a tap lies inside the
// pause: Pause(0.3) after a tap ends 0.3 s after it, not 0.45 s. The timeout is a second longer so
// that the pause ends as Next and not as a failure.
Errands::Stage Errands::Pause(float seconds) {
    return {"pause", [this, seconds] { return now_ - stepBegan_ >= seconds ? Outcome::Next : Outcome::Wait; }, seconds + 1.0f};
}

// Meant for things the rest of the errand depends on: if the time runs out, Step() gives up the
// whole list.
Errands::Stage Errands::WaitFor(std::string what, std::function<bool()> done, float timeout) {
    return {std::move(what), [done = std::move(done)] { return done() ? Outcome::Next : Outcome::Wait; }, timeout};
}

// For popups that may or may not come up. A shown one is tapped away so that it does not cover the
// next button.
Errands::Stage Errands::CloseIfShown(std::string_view operation) {
    return {"close " + std::string(operation),
            [this, op = std::string(operation)] {
                engine::Button* b = Bound(op);
                if (Shown(b)) {
                    if (!BringIntoReach(*b)) return Outcome::Wait;
                    hand_.Tap(*b);
                    readyAt_ = now_ + kSettle;
                    return Outcome::Next;
                }
                // After a second without the popup the errand goes on, well before the 4 s timeout
                // that would end it.
                return now_ - stepBegan_ > 1.0f ? Outcome::Next : Outcome::Wait;
            },
            4.0f};
}

// The name must start with "walk", because Step() halts the legs before any other stage. The place
// is looked up on each try, and if it is gone or hidden the errand stops.
Errands::Stage Errands::WalkTo(std::string what, std::function<engine::GameObject*()> place, float reach) {
    return {std::move(what),
            [this, place = std::move(place), reach] {
                engine::GameObject* p = place();
                if (!Shown(p)) return Outcome::Stop;
                return legs_->WalkTo(p->transform().Position(), reach) ? Outcome::Next : Outcome::Wait;
            },
            45.0f};
}

// Puts off a decision until the panel is open and its rows and prices can be read.
Errands::Stage Errands::Then(std::string what, std::function<std::vector<Stage>()> look) {
    return {std::move(what),
            [this, look = std::move(look)] {
                std::vector<Stage> more = look();
                // at_ still points at this stage, so the new ones go right behind it: with stages
                // A, Then, C and a look that gives X and Y, the list becomes A, Then, X, Y, C.
                // Inserting may move the running stage in memory, so nothing captured may be
                // touched after this line.
                steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at_) + 1, std::make_move_iterator(more.begin()),
                              std::make_move_iterator(more.end()));
                return Outcome::Next;
            },
            1.0f};
}

// Queue it behind the tap it stands for: if that tap times out, the list is dropped and the use is
// not recorded.
Errands::Stage Errands::Use(std::string use) {
    return {"used " + use, [this, use] {
                record_.used.insert(use);
                return Outcome::Next;
            }};
}

// Gives three stages that belong together: note the state, tap, compare. The note must come right
// before the tap, since changes between the two would count toward the reward. All share before_,
// so two of these sets may follow each other but not interleave.
std::vector<Errands::Stage> Errands::WatchAd(std::string what, std::function<engine::Button*()> find, std::string use,
                                             Expect reward) {
    std::vector<Stage> s;
    s.push_back({"before " + what, [this] {
                     before_ = Take();
                     return Outcome::Next;
                 }});
    s.push_back(Tap(what, std::move(find)));
    s.push_back({"reward of " + what,
                 [this, use = std::move(use), reward = std::move(reward)] {
                     // The ad and its use are counted only once the reward shows up in the
                     // snapshot, not when the button is tapped.
                     if (reward(before_, Take())) {
                         ++record_.adsWatched;
                         record_.used.insert(use);
                         return Outcome::Next;
                     }
                     // No ad was ready: nothing comes, and that is no failure.
                     return now_ - stepBegan_ > kAdWait ? Outcome::Next : Outcome::Wait;
                 },
                 kAdWait + 1.0f});
    return s;
}

// For staff kind 2 the index is 2 * 2 + 1 = 5, matching the order in which Take() fills the list.
Errands::Expect Errands::LevelUp(int kind, bool staff) {
    const std::size_t at = static_cast<std::size_t>(kind * 2 + (staff ? 1 : 0));
    return [at](const Snapshot& before, const Snapshot& now) {
        // The size checks cover snapshots taken without a game manager, whose list is empty.
        return at < now.levels.size() && at < before.levels.size() && now.levels[at] > before.levels[at];
    };
}

// A grant of at least the amount a label shows: bills from a pile may land meanwhile, but
// never that much in the moment an ad takes.
Errands::Expect Errands::Gains(std::int64_t amount, bool gems) {
    return [amount, gems](const Snapshot& before, const Snapshot& now) {
        return gems ? now.gems - before.gems >= amount : now.coins - before.coins >= amount;
    };
}

// ---------------------------------------------------------------- running

void Errands::Begin(const std::string& name, std::vector<Stage> steps) {
    errand_ = name;
    steps_ = std::move(steps);
    at_ = 0;
    stepBegan_ = now_;
    readyAt_ = now_;
    // The gap between errands is measured from this start, not from the end of the errand.
    lastStart_ = now_;
    // Counts starts, whether or not the errand finishes. It happens before any stage runs, so a
    // stage sees its own visit already counted.
    ++visits_[name];
    if (trace_) trace_("errand " + name);
}

// Runs at most one stage per call, and the pointer to the legs is refreshed first because the
// walking stages use it.
void Errands::Step(float now, Legs& legs) {
    now_ = now;
    legs_ = &legs;
    if (steps_.empty()) return;
    // A swipe in progress owns the hand: no stage runs until it ends and the list has settled. The
    // time still counts against the waiting stage's timeout.
    if (hand_.Swiping()) {
        hand_.SwipeStep();
        readyAt_ = now_ + kSettle;
        return;
    }
    if (now_ < readyAt_) return;
    Stage& step = steps_[at_];
    const bool walking = step.what.rfind("walk", 0) == 0;
    // Keeps the autopilot standing at its spot while it works a panel; walking off could take it
    // out of the spot that opened it.
    if (!walking) legs.Halt();
    const Outcome outcome = step.run();
    // `step` may be gone: Then() inserts into the list.
    if (outcome == Outcome::Next) {
        ++at_;
        stepBegan_ = now_;
        if (at_ >= steps_.size()) {
            // The last stage is done, so the errand's interval starts here, and the empty list
            // lets the next one begin.
            lastDone_[errand_] = now_;
            steps_.clear();
        }
        return;
    }
    // The stage ran before this test, so one that succeeds on a late call still counts as done.
    // Stop and timeout end alike: the remaining stages, closing ones included, are dropped.
    if (outcome == Outcome::Stop || now_ - stepBegan_ > steps_[at_].timeout) {
        if (trace_) trace_("errand " + errand_ + " gave up at: " + steps_[at_].what);
        lastDone_[errand_] = now_;
        steps_.clear();
    }
}

// Starts at most one errand and tells whether it did. The order of the checks is the priority, and
// the reserves passed in hold for all purchases of that errand.
bool Errands::Start(float now, std::int64_t reserveCoins, std::int64_t reserveGems) {
    now_ = now;
    if (Busy() || now_ - lastStart_ < kErrandGap) return false;
    Gather();
    // The HUD bar shows once the tutorial is over; until then the floor is all there is.
    if (!ShownBound("Shop_On")) return false;
    reserveCoins_ = reserveCoins;
    reserveGems_ = reserveGems;
    const auto& used = record_.used;
    // Reading the map this way creates a zero entry for a name not seen yet, which is the wanted
    // answer.
    auto first = [&](const char* name) { return visits_[name] == 0; };

    // A pickup on the ground is a free gift.
    for (engine::Collider* col : scene_.FindObjectsOfType<engine::Collider>())
        for (const char* tag : kPickupTags)
            if (col->gameObject().CompareTag(tag) && Shown(&col->gameObject()) && col->transform().Position().y < 1.5f) {
                // Returns on the first match, since a second Begin() would overwrite the first
                // list.
                Pickup(col->gameObject());
                return true;
            }
    // The shop's badge: a reward waits there.
    bool badge = false;
    // Only direct children of the button are looked at; an active one with "alert" in its name, in
    // any case, is the badge.
    if (engine::Button* shop = Bound("Shop_On"))
        for (const engine::Transform* t : shop->transform().Children())
            badge = badge || (t->gameObject().ActiveInHierarchy() && Lower(t->gameObject().name).find("alert") != std::string::npos);
    // If the last visit ended 60 s ago, the shop is due only with a badge; after 240 s it is due
    // either way.
    if (first("shop") || (badge && !Recently("shop", 30.0f)) || !Recently("shop", 240.0f)) {
        Shop();
        return true;
    }
    // A second recipe halves what each maker makes for the orders: once the restaurant is whole.
    const bool whole = reserveCoins == 0 && reserveGems == 0;
    // Done for good once a recipe was made. A visit that ends earlier, for instance because there
    // were enough recipes already, is tried again after 90 s.
    if (whole && Shown(SpotOf("recipe")) && !used.count("recipe made") && !Recently("recipe", 90.0f)) {
        Recipe();
        return true;
    }
    if (first("upgrade") || !Recently("upgrade", 90.0f)) {
        Upgrades();
        return true;
    }
    // The spot must be in view on the floor as well, because this panel is opened by walking there
    // and not by a button.
    if (Shown(SpotOf("staff")) && (first("staff") || !Recently("staff", 150.0f))) {
        Staff();
        return true;
    }
    if (first("vehicle") || !Recently("vehicle", 300.0f)) {
        Vehicles();
        return true;
    }
    if (first("outfit") || !Recently("outfit", 300.0f)) {
        Outfit();
        return true;
    }
    if (Shown(SpotOf("music")) && (first("jukebox") || !Recently("jukebox", 600.0f))) {
        Jukebox();
        return true;
    }
    // Nothing was due. lastStart_ is untouched, so the next call may look again without waiting
    // out the gap.
    return false;
}

// ---------------------------------------------------------------- the errands

void Errands::Shop() {
    record_.used.insert("shop");
    std::vector<Stage> s;
    s.push_back(TapBound("Shop_On"));
    s.push_back(Pause(0.3f));
    s.push_back(Then("look round the shop", [this] {
        std::vector<Stage> more;
        // The daily chain's step that can be claimed now.
        for (SequentialFreeRewards* chain : ShownOf<SequentialFreeRewards>(scene_))
            for (const RewardStep& step : chain->steps) {
                engine::Button* claim = step.claimButton.Get();
                if (!Shown(claim) || !claim->IsInteractable()) continue;
                // The stages run some frames from now, so they hold a Ref and not the raw pointer.
                const engine::Ref<engine::Button> ref(claim);
                more.push_back({"before the daily gift", [this] {
                                    before_ = Take();
                                    return Outcome::Next;
                                }});
                more.push_back(Tap("claim the daily gift", [ref] { return ref.Get(); }));
                more.push_back({"the daily gift's gems", [this] {
                                    // The claim counts only when the gems have risen above the
                                    // snapshot taken just before the tap.
                                    if (Gems() <= before_.gems) return Outcome::Wait;
                                    ++record_.rewardsClaimed;
                                    record_.used.insert("daily chain");
                                    return Outcome::Next;
                                }});
                // The reward popup has to go first, or it would lie over the next button of the
                // shop.
                more.push_back(CloseIfShown("Reward_Off"));
            }
        // Timed buttons that are ready: each a rewarded ad, and its cooldown starts.
        for (TimedRewardButton* timed : scene_.FindObjectsOfType<TimedRewardButton>()) {
            engine::Button* button = timed->rewardButton.Get();
            if (!Shown(button) || !button->IsInteractable()) continue;
            const engine::Ref<engine::Button> ref(button);
            // The chest button's reward is an outfit piece out of the chest; the others show
            // the coins or gems they give.
            const bool chest = engine::ComponentCast<TRB_Chest>(timed) != nullptr;
            // Read now, while the button is ready. If no amount can be read, 1 is used below, so
            // any gain counts as the reward.
            const std::optional<std::int64_t> amount = PriceOn(button->gameObject());
            const Expect reward = chest ? Expect([](const Snapshot& b, const Snapshot& n) { return n.pieces > b.pieces; })
                                        : Gains(amount.value_or(1), engine::ComponentCast<TRB_Cash>(timed) != nullptr);
            for (Stage& step : WatchAd("a timed reward", [ref] { return ref.Get(); }, chest ? "chest" : "rewarded ad", reward))
                more.push_back(std::move(step));
            more.push_back({"the timed reward's cooldown", [this, ref] {
                                // A button that can no longer be tapped is the sign that its
                                // cooldown has begun, and only then is the reward counted.
                                if (!ref || ref->IsInteractable()) return Outcome::Wait;
                                ++record_.rewardsClaimed;
                                record_.used.insert("timed reward");
                                return Outcome::Next;
                            }});
            more.push_back(CloseIfShown("Reward_Off"));
        }
        // Gems the restaurant does not need buy a new face, coins and an outfit piece, one
        // after another: what was never bought first, saving up for it; then again once
        // there is plenty to spare.
        struct Buy {
            const char* operation;
            std::optional<int> argument;
            const char* use;
            // Gems that must remain beyond the reserve before the same thing is bought again. A
            // coin pack priced 20 needs 20 gems over the reserve the first time and 120 after
            // that; the million for the face change practically rules out a repeat.
            std::int64_t spare;
        };
        for (const Buy& buy : {Buy{"Shop_Buy_Face_Change", std::nullopt, "face change", 1000000},
                               Buy{"Shop_Gold_Buy", 0, "coin pack", 100}, Buy{"Shop_Chest_Buy", 0, "chest", 150}}) {
            engine::Button* b = Bound(buy.operation, buy.argument);
            const std::optional<std::int64_t> price = b ? PriceOn(b->gameObject()) : std::nullopt;
            // An offer without a button or a readable price is skipped and does not hold up the
            // others.
            if (!b || !price) continue;
            const bool bought = record_.used.count(buy.use) > 0;
            if (!AffordsInShop(*price + (bought ? buy.spare : 0))) {
                // Something not bought yet is being saved for, so the offers after it are left
                // alone; going on would spend the savings. An offer that was bought before only
                // gives way to the next.
                if (!bought) break;
                continue;
            }
            more.push_back(TapBound(buy.operation, buy.argument));
            more.push_back(Use(buy.use));
            if (std::string_view(buy.use) == "face change") {
                more.push_back(Pause(0.6f));
                // The face editor over the shop: its done mark closes it.
                more.push_back({"close the face editor", [this] {
                                    engine::Button* done = PanelCloser::CloseButtonAt(hand_, hand_.ScreenSize() * 0.5f);
                                    // If the button found is the shop's own, the editor is not up.
                                    // Tapping it would close the shop and leave the later stages
                                    // without their panel.
                                    if (!done || done == Bound("Shop_Off")) return Outcome::Wait;
                                    hand_.Tap(*done);
                                    readyAt_ = now_ + kSettle;
                                    return Outcome::Next;
                                }});
                more.push_back(Pause(0.5f));
            } else {
                more.push_back(CloseIfShown("Reward_Off"));
            }
        }
        more.push_back(TapBound("Shop_Off"));
        return more;
    }));
    Begin("shop", std::move(s));
}

// One level of an upgrade or staff kind: for an ad where the row offers one, else for
// coins the wallet spares.
void Errands::OneLevel(std::vector<Stage>& steps, int kind, bool staff) {
    // Call this from a Then() with the panel open: it decides by what is shown at that moment and
    // adds nothing if the row offers neither button. The names are string literals, so the stages
    // can keep the bare pointers.
    const char* ad = staff ? "PTJ_AdClick" : "Upgrade_AdClick";
    const char* gold = staff ? "PTJ_GoldClick" : "Upgrade_GoldClick";
    if (ShownBound(ad, kind)) {
        for (Stage& step : WatchAd("a level for an ad", [this, ad, kind] { return Bound(ad, kind); },
                                   staff ? "staff level" : "upgrade by ad", LevelUp(kind, staff)))
            steps.push_back(std::move(step));
    } else if (ShownBound(gold, kind)) {
        // The price is checked again when the stage runs, so several levels in one visit each see
        // what the earlier ones left.
        steps.push_back(BuyBound(gold, kind, false, staff ? "staff level" : "upgrade by coins"));
    }
}

void Errands::Upgrades() {
    std::vector<Stage> s;
    s.push_back(TapBound("Upgrade_On"));
    s.push_back(Pause(0.3f));
    s.push_back(Then("look at the upgrades", [this] {
        std::vector<Stage> more;
        // Carrying capacity first: bigger hands, bigger orders.
        for (int kind : {1, 2, 0}) OneLevel(more, kind, false);
        // Levels the wallet cannot cover pass as Next, so the panel is closed even when nothing
        // was bought.
        more.push_back(TapBound("Upgrade_Off"));
        return more;
    }));
    Begin("upgrade", std::move(s));
}

void Errands::Staff() {
    std::vector<Stage> s;
    s.push_back(WalkTo("walk to the staff spot", [this] { return SpotOf("staff"); }, 0.3f));
    // The panel's close button being visible is taken as proof that the panel has opened.
    s.push_back(WaitFor("the staff panel", [this] { return ShownBound("PTJ_Off"); }, 5.0f));
    s.push_back(Pause(0.3f));
    s.push_back(Then("look at the staff", [this] {
        std::vector<Stage> more;
        for (int kind = 0; kind < 3; ++kind) OneLevel(more, kind, true);
        // One kind's skins a visit: the next one, bought when the wallet spares it, or worn.
        const int kind = (visits_["staff"] - 1) % 3;
        // Begin() has already counted this visit, so the kinds go round from the first: (1 - 1) %
        // 3 = 0, then 1, 2 and 0 again.
        more.push_back(TapBound("PTJ_SkinClick", kind));
        more.push_back(Pause(0.2f));
        more.push_back(TapBound("PTJ_Skin_Next"));
        more.push_back(Pause(0.2f));
        // A second look is needed because the price belongs to the skin brought up by the taps
        // before it, which was not on screen when this list was built.
        more.push_back(Then("look at the skin", [this] {
            std::vector<Stage> skin;
            engine::Button* buy = Bound("PTJ_Skin_Buy");
            // The price is read only from a visible button, so having a price also means that
            // `buy` is not null in the test below.
            const auto price = Shown(buy) ? PriceOn(buy->gameObject()) : std::nullopt;
            if (price && Affords(*price, WantsGems(buy->gameObject()))) {
                skin.push_back(TapBound("PTJ_Skin_Buy"));
                skin.push_back(Use("staff skin"));
            } else if (ShownBound("PTJ_Skin_Equip")) {
                skin.push_back(TapBound("PTJ_Skin_Equip"));
                skin.push_back(Use("staff skin"));
            }
            return skin;
        }));
        // The skin panel is closed before the staff panel it was opened from.
        more.push_back(TapBound("PTJ_Skin_Off"));
        more.push_back(TapBound("PTJ_Off"));
        return more;
    }));
    Begin("staff", std::move(s));
}

void Errands::Vehicles() {
    std::vector<Stage> s;
    s.push_back(TapBound("Mover_On"));
    s.push_back(Pause(0.35f));
    // With 2 steps left, up to three vehicles are looked at: the one shown on opening and two
    // more.
    for (Stage& step : BrowseVehicles(2)) s.push_back(std::move(step));
    s.push_back(Use("vehicle browser"));
    s.push_back(TapBound("Mover_Exit"));
    s.push_back(Pause(0.35f));
    Begin("vehicle", std::move(s));
}

// Through the catalogue: the first vehicle the wallet spares is bought and ridden.
std::vector<Errands::Stage> Errands::BrowseVehicles(int left) {
    // The recursion is lazy: the inner call happens only when the stage before it has run, so each
    // look sees the vehicle then on screen. The count goes 2, 1, 0 and ends the chain.
    std::vector<Stage> more;
    more.push_back(Then("look at the vehicle", [this, left] {
        std::vector<Stage> next;
        engine::Button* buy = Bound("Mover_Buy");
        // The price is not on the button here but beside it, so the parent that holds both is
        // searched.
        const engine::GameObject* window = buy ? &buy->transform().Parent()->gameObject() : nullptr;
        const auto price = Shown(buy) && window ? PriceOn(*window) : std::nullopt;
        if (price && Affords(*price, WantsGems(*window))) {
            next.push_back(TapBound("Mover_Buy"));
            next.push_back(Use("vehicle bought"));
            // Ends the browsing; the exit stage queued by Vehicles() comes next.
            return next;
        }
        if (left > 0) {
            next.push_back(TapBound("Mover_GoLeft"));
            next.push_back(Pause(0.2f));
            for (Stage& step : BrowseVehicles(left - 1)) next.push_back(std::move(step));
        }
        return next;
    }));
    return more;
}

void Errands::Outfit() {
    std::vector<Stage> s;
    s.push_back(TapBound("Inv_On"));
    s.push_back(Pause(0.3f));
    // Starts at the first tab; the others are added only if no piece was found on the way.
    for (Stage& step : OutfitTab(0)) s.push_back(std::move(step));
    s.push_back(Use("outfit panel"));
    s.push_back(TapBound("Inv_Off"));
    Begin("outfit", std::move(s));
}

// Tab by tab until a piece that is owned and not worn shows; it is put on.
std::vector<Errands::Stage> Errands::OutfitTab(int slot) {
    std::vector<Stage> more;
    more.push_back(TapBound("Inv_Sort_Click", slot));
    more.push_back(Pause(0.2f));
    more.push_back(Then("look at the pieces", [this, slot] {
        std::vector<Stage> next;
        for (UI_InventoryElement* cell : ShownOf<UI_InventoryElement>(scene_)) {
            // A visible lock means the piece is not owned, and a visible equip mark means it is
            // already worn.
            if (Shown(cell->LockObject.Get()) || Shown(cell->EquipObject.Get())) continue;
            const engine::Ref<engine::Button> ref(cell->Button.Get());
            next.push_back(Tap("put on a piece", [ref] { return ref.Get(); }));
            next.push_back(Use("outfit"));
            // One piece a visit: no further tab is queued, and the panel is closed next.
            return next;
        }
        // The slots are 0 to 3, the same four Take() counts. After the last one the list stays
        // empty and the errand goes on to close the panel.
        if (slot < 3)
            for (Stage& step : OutfitTab(slot + 1)) next.push_back(std::move(step));
        return next;
    }));
    return more;
}

void Errands::Jukebox() {
    std::vector<Stage> s;
    s.push_back(WalkTo("walk to the jukebox", [this] { return SpotOf("music"); }, 0.3f));
    // The spot opens the panel, so the errand waits here instead of tapping a button.
    s.push_back(WaitFor("the jukebox panel", [this] { return ShownBound("JukeBox_Off"); }, 5.0f));
    s.push_back(Pause(0.3f));
    s.push_back(Then("look at the songs", [this] {
        std::vector<Stage> more;
        engine::Button* equip = nullptr;
        for (UI_JukeBoxElement* row : ShownOf<UI_JukeBoxElement>(scene_)) {
            engine::Button* buy = row->BuyButton.Get();
            const bool gems = Shown(row->CashObject.Get());
            // The currency group that is visible decides which label holds the price and which
            // reserve applies.
            const engine::Text* label = gems ? row->CashText.Get() : row->GoldText.Get();
            const auto price = label ? ParseShownAmount(label->DisplayText()) : std::nullopt;
            if (Shown(buy) && price && Affords(price->high, gems)) {
                const engine::Ref<engine::Button> ref(buy);
                more.push_back(Tap("buy a song", [ref] { return ref.Get(); }));
                more.push_back(Use("jukebox"));
                // Buying goes before playing an owned song, so a candidate remembered from an
                // earlier row is dropped.
                equip = nullptr;
                break;
            }
            // Only the first owned song that can be played is kept, for the case that no row is
            // affordable.
            if (!equip && Shown(row->EquipButton.Get())) equip = row->EquipButton.Get();
        }
        if (more.empty() && equip) {
            const engine::Ref<engine::Button> ref(equip);
            more.push_back(Tap("play a song", [ref] { return ref.Get(); }));
            more.push_back(Use("jukebox"));
        }
        more.push_back(TapBound("JukeBox_Off"));
        return more;
    }));
    Begin("jukebox", std::move(s));
}

void Errands::Recipe() {
    // Read before Begin() counts the visit, hence the + 1: the first visit gives "Pilot 1". The
    // name is typed in one stage and searched for in another, so it is kept in a member.
    recipeName_ = "Pilot " + std::to_string(visits_["recipe"] + 1);
    std::vector<Stage> s;
    s.push_back(WalkTo("walk to the recipe spot", [this] { return SpotOf("recipe"); }, 0.3f));
    s.push_back(WaitFor("the recipe list", [this] { return ShownBound("Receipt_Off"); }, 5.0f));
    s.push_back(Pause(0.3f));
    s.push_back(Use("recipe list"));
    s.push_back(Then("look at the recipes", [this] {
        std::vector<Stage> more;
        // Both counts cover visible objects only. With two makers and one recipe a new one is
        // made; with two and two the list is just closed.
        const auto rows = ShownOf<UI_ReceiptElement>(scene_);
        const auto makers = ShownOf<HamburgerMaker>(scene_);
        // One recipe a maker: "+" with fewer would only toast.
        if (!ShownBound("Receipt_Add") || rows.size() >= makers.size()) {
            more.push_back(TapBound("Receipt_Off"));
            return more;
        }
        more.push_back(TapBound("Receipt_Add"));
        more.push_back(WaitFor("the recipe maker", [this] { return ShownBound("ReceiptM_Make"); }, 2.0f));
        more.push_back(Pause(0.3f));
        more.push_back(Then("look at the ingredients", [this] {
            std::vector<Stage> cells;
            const auto all = ShownOf<UI_ReceiptDetailElement>(scene_);
            // The cells show a price but not its currency: the dearest one the coins cover
            // is taken for a coin price (gem prices are the small ones), bought, and put on
            // once its lock is gone; then an owned one.
            UI_ReceiptDetailElement* pick = nullptr;
            // The comparison below is strict, so among equal prices the first cell is kept.
            std::int64_t pickPrice = 0;
            for (UI_ReceiptDetailElement* cell : all) {
                // A cell without a lock is owned already and has nothing to buy.
                if (!Shown(cell->LockObject.Get())) continue;
                const engine::Text* cost = cell->CostText.Get();
                const auto price = cost ? ParseShownAmount(cost->DisplayText()) : std::nullopt;
                // With 1000 coins and prices of 40, 300 and 800, the 40 is under the least coin
                // price and 800 beats 300. The errand starts only when both reserves are 0, so the
                // whole balance may go.
                if (!price || price->high < kLeastCoinPrice || !Affords(price->high, false) || price->high <= pickPrice) continue;
                pick = cell;
                pickPrice = price->high;
            }
            if (pick) {
                const engine::Ref<engine::Button> ref(pick->Button.Get());
                // Held apart from the button, because the lock disappearing is how the next stage
                // sees that the purchase went through.
                const engine::Ref<engine::GameObject> lock(pick->LockObject.Get());
                cells.push_back(Tap("buy an ingredient", [ref] { return ref.Get(); }));
                cells.push_back({"the ingredient's lock", [this, ref, lock] {
                                     // A lock still there after half a second means nothing was
                                     // bought; the recipe goes on without this ingredient.
                                     if (Shown(lock.Get())) return now_ - stepBegan_ > 0.5f ? Outcome::Next : Outcome::Wait;
                                     record_.used.insert("ingredient bought");
                                     if (!Shown(ref.Get()) || !BringIntoReach(*ref.Get())) return Outcome::Wait;
                                     // The first tap bought the ingredient, and this second one on
                                     // the same cell puts it on.
                                     hand_.Tap(*ref.Get());
                                     readyAt_ = now_ + kSettle;
                                     return Outcome::Next;
                                 }});
            }
            for (UI_ReceiptDetailElement* cell : all)
                if (!Shown(cell->LockObject.Get())) {
                    // The cells were judged before the purchase, when the bought one was still
                    // locked, so this is a different cell.
                    const engine::Ref<engine::Button> ref(cell->Button.Get());
                    cells.push_back(Tap("put an ingredient on", [ref] { return ref.Get(); }));
                    break;
                }
            return cells;
        }));
        more.push_back(TapBound("ReceiptM_Make"));
        more.push_back(Pause(0.3f));
        more.push_back({"name the recipe", [this] {
                            for (engine::InputField* field : ShownOf<engine::InputField>(scene_)) {
                                auto* rt = field->gameObject().GetComponent<engine::RectTransform>();
                                if (!rt) continue;
                                // The field is tapped first to give it the focus; the text typed
                                // next goes there.
                                hand_.Tap(engine::RectUtility::ScreenBounds(*rt).Center());
                                hand_.Type(recipeName_);
                                readyAt_ = now_ + kSettle;
                                return Outcome::Next;
                            }
                            return Outcome::Wait;
                        }});
        // Confirms the name. The stage before it must have typed already, as the row is later
        // found by this text.
        more.push_back(TapBound("ReceiptM_Name_Yes"));
        // From here on Start() no longer picks this errand, even if handing the recipe to the
        // maker fails.
        more.push_back(Use("recipe made"));
        more.push_back(WaitFor("the recipe list again", [this] { return ShownBound("Receipt_Off"); }, 2.0f));
        more.push_back(Pause(0.3f));
        more.push_back(TapBound("Receipt_Off"));
        // The new recipe goes to the last maker, from its popup.
        more.push_back({"walk into the last maker", [this] {
                            const auto shown = ShownOf<HamburgerMaker>(scene_);
                            if (shown.empty()) return Outcome::Stop;
                            engine::Collider* volume = shown.back()->gameObject().GetComponent<engine::Collider>();
                            if (!volume) return Outcome::Stop;
                            // The goal is the maker's collider and not a point, since entering
                            // that volume brings up the popup awaited next.
                            return legs_->WalkInto(*volume) ? Outcome::Next : Outcome::Wait;
                        },
                        30.0f});
        more.push_back(WaitFor("the maker's popup", [this] { return ShownBound("HamburgerChange_Click"); }, 3.0f));
        more.push_back(Pause(0.3f));
        more.push_back(TapBound("HamburgerChange_Click"));
        more.push_back(Pause(0.3f));
        more.push_back(Tap("give the maker the recipe", [this]() -> engine::Button* {
            for (UI_ReceiptElement* row : ShownOf<UI_ReceiptElement>(scene_))
                if (row->NameText && row->NameText->DisplayText() == recipeName_) return row->EquipButton.Get();
            return nullptr;
        }));
        more.push_back(Use("maker recipe"));
        return more;
    }));
    Begin("recipe", std::move(s));
}

void Errands::Pickup(engine::GameObject& pickup) {
    const engine::Ref<engine::GameObject> ref(&pickup);
    // The position is copied because the pickup hides when touched, while the stage still needs
    // the place to walk to.
    const glm::vec3 at = pickup.transform().Position();
    std::vector<Stage> s;
    // Touched on the way, it opens its popup at once and hides.
    s.push_back({"walk into the pickup", [this, at] {
                     // The popup being up ends the walk, wherever the touch happened; reaching the
                     // point alone does not.
                     if (ShownBound("FreeC_Play") || ShownBound("FreeMover_Clicked")) return Outcome::Next;
                     legs_->WalkTo(at, 0.2f);
                     return Outcome::Wait;
                 },
                 40.0f});
    s.push_back(Pause(0.3f));
    s.push_back(Then("look at the gift", [this] {
        std::vector<Stage> more;
        // Two kinds of pickup share this errand, and the popup that came up tells which one it
        // was.
        const bool trial = ShownBound("FreeMover_Clicked");
        const char* play = trial ? "FreeMover_Clicked" : "FreeC_Play";
        // For a vehicle trial the reward is a change of the current vehicle; wallet changes do not
        // matter.
        Expect reward = [](const Snapshot& b, const Snapshot& n) { return n.mover != b.mover; };
        if (!trial) {
            // The popup shows the gift: coins or gems, and how many.
            engine::Button* button = Bound(play);
            const engine::GameObject* window = button ? &button->transform().Parent()->gameObject() : nullptr;
            const std::optional<std::int64_t> amount = window ? PriceOn(*window) : std::nullopt;
            // If no amount can be read, any gain of 1 or more in the currency shown counts.
            reward = Gains(amount.value_or(1), window && WantsGems(*window));
        }
        for (Stage& step : WatchAd("a gift for an ad", [this, play] { return Bound(play); }, trial ? "vehicle trial" : "gift pickup",
                                   std::move(reward)))
            more.push_back(std::move(step));
        // Closes the popup that belongs to this kind, whether or not the ad paid out, since
        // WatchAd() goes on in both cases.
        more.push_back(TapBound(trial ? "FreeMover_Off" : "FreeC_Off"));
        return more;
    }));
    Begin("pickup", std::move(s));
}
