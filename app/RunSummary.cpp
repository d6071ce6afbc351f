#include "app/RunSummary.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "game/manager/GameManager.h"

std::string FormatRunSummary(engine::Scene&, double gameSeconds, double wallSeconds) {
    char buf[512];
    std::string out;
    std::snprintf(buf, sizeof buf, "game time: %.1f s\n", gameSeconds);
    out += buf;
    if (GameManager* gm = GameManager::Instance) {
        std::snprintf(buf, sizeof buf, "coins: %d\ngems: %d\nspots bought: %d\ntutorial finished: %s\n",
                      gm->Get_CurMoney(), gm->Get_CurCash(), gm->Get_CurBuyObjectIndex() + 1,
                      gm->Get_TutorialEnd() ? "yes" : "no");
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "wall time: %.2f s\n", wallSeconds);
    out += buf;
    return out;
}
