/*
 * Builds the text summary of a finished run from the live scene and the game's global managers.
 * Each block is added only if its source exists, so a scene without a game manager or a customer
 * counter simply yields fewer lines. It must therefore be called while the scene is still alive.
 * Lines of fixed shape go through a small buffer, and lists of open length are built as strings.
 */
#include "app/RunSummary.h"

#include <algorithm>
#include <cstdio>

#include "app/autopilot/Errands.h"
#include "app/autopilot/SeatedCustomers.h"
#include "app/autopilot/ServedCustomers.h"
#include "engine/core/Scene.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/BuyObject.h"

namespace {
// The spot completed last is a plain index that starts at 0, so a game whose first spot
// still waits on the floor has bought none. No more spots are bought than the chain has.
long long SpotsBought(const GameManager& gm) {
    // An index of 4 means five spots, 0 to 4.
    const long long bought = static_cast<long long>(gm.Get_CurBuyObjectIndex()) + 1;
    const StoreManager* store = StoreManager::instance;
    // Without the store the length of the chain is unknown, so the count goes out unclamped.
    if (!store) return bought;
    // Index 0 can mean either no spot or one spot bought; the first spot still being active tells
    // that it is none.
    if (!store->BuyObjects.empty())
        if (const BuyObject* first = store->BuyObjects.front().Get(); first && first->gameObject().ActiveInHierarchy())
            return 0;
    // For a chain of 12 spots, an index of 12 would give 13 and is held at 12.
    return std::clamp(bought, 0LL, static_cast<long long>(store->BuyObjects.size()));
}
}  // namespace

std::string FormatRunSummary(engine::Scene& scene, double gameSeconds, double wallSeconds, const ErrandRecord* autopilot) {
    char buf[512];
    std::string out;
    std::snprintf(buf, sizeof buf, "game time: %.1f s\n", gameSeconds);
    out += buf;
    if (GameManager* gm = GameManager::Instance) {
        // The game's "Money" is printed as coins and its "Cash" as gems.
        std::snprintf(buf, sizeof buf, "coins: %d\ngems: %d\nspots bought: %lld\ntutorial finished: %s\n",
                      gm->Get_CurMoney(), gm->Get_CurCash(), SpotsBought(*gm),
                      gm->Get_TutorialEnd() ? "yes" : "no");
        out += buf;
    }
    if (const ServedCustomers* served = scene.FindSystem<ServedCustomers>()) {
        std::snprintf(buf, sizeof buf, "customers served: %d\ndrive-through cars served: %d\n", served->Count(),
                      served->DriveThroughCount());
        out += buf;
    }
    if (const SeatedCustomers* seated = scene.FindSystem<SeatedCustomers>()) {
        // Each table of the registry, in order: "3 (floor 2)" or "-" while not bought.
        std::string tables;
        // Three tables, the second not bought and the third upstairs, read "5, -, 3 (floor 2)";
        // the dash keeps later tables in their positions.
        for (const SeatedCustomers::TableUse& t : seated->Tables()) {
            if (!tables.empty()) tables += ", ";
            if (!t.bought) {
                tables += "-";
                continue;
            }
            tables += std::to_string(t.seated);
            // Floor 1 goes without a label.
            if (t.floor != 1) tables += " (floor " + std::to_string(t.floor) + ")";
        }
        out += "customers seated by table: " + tables + "\n";
    }
    // Null in a run without the autopilot, which then has no panel lines.
    if (autopilot) {
        std::snprintf(buf, sizeof buf, "rewards claimed: %d\nads watched: %d\n", autopilot->rewardsClaimed,
                      autopilot->adsWatched);
        out += buf;
        std::string used;
        for (const std::string& u : autopilot->used) used += (used.empty() ? "" : ", ") + u;
        out += "panels used: " + used + "\n";
    }
    std::snprintf(buf, sizeof buf, "wall time: %.2f s\n", wallSeconds);
    out += buf;
    return out;
}
