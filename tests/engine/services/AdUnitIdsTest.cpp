/*
 * Checks which strings count as an ad unit id and how ids are taken from environment variables. A
 * table of near misses goes through IsWellFormed, then FromEnvironment reads one good, one
 * malformed and one unset variable, and the resulting ids and captured log are compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/AdUnitIds.h"
#include "tests/support/ScopedEnv.h"

namespace {

TEST(AdUnitIds, OnlyTheNetworksFormIsAnAdUnitId) {
    struct Case {
        const char* id;
        bool ok;
    };
    for (Case c : {Case{"ca-app-pub-3940256099942544/5224354917", true},
                   Case{"ca-app-pub-394025609994254/5224354917", false},    // 15-digit publisher
                   Case{"ca-app-pub-3940256099942544/522435491", false},    // 9-digit unit
                   Case{"ca-app-pub-3940256099942544-5224354917", false},   // no slash
                   Case{"ca-app-pub-39402560999425x4/5224354917", false},
                   Case{"ca-app-pub-3940256099942544/5224354917 ", false},
                   Case{"ca-app-pub-3940256099942544~5224354917", false},   // an app id, not a unit
                   Case{"", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(engine::AdUnitIds::IsWellFormed(c.id), c.ok);
    }
}

TEST(AdUnitIds, TheEnvironmentOverridesWellFormedIdsAndDropsOthersWithoutLoggingThem) {
    // The capture has to exist before the ids are read, because the warning is raised during that
    // read.
    engine::LogCapture log;
    // The overrides are locals of the lambda, so they end once the ids have been returned.
    const engine::AdUnitIds ids = [] {
        fixture::ScopedEnv banner("BURGER_AD_BANNER_ID", "ca-app-pub-1111222233334444/5555666677");
        fixture::ScopedEnv interstitial("BURGER_AD_INTERSTITIAL_ID", "ca-app-pub-secret/123");
        fixture::ScopedEnv rewarded("BURGER_AD_REWARDED_ID", nullptr);
        return engine::AdUnitIds::FromEnvironment();
    }();

    EXPECT_EQ(ids.banner, "ca-app-pub-1111222233334444/5555666677");
    EXPECT_EQ(ids.interstitial, "");
    EXPECT_EQ(ids.rewarded, "");
    // Only the malformed id is logged; the unset rewarded id becomes empty silently.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("BURGER_AD_INTERSTITIAL_ID", engine::LogLevel::Warning));
    EXPECT_EQ(log.Entries()[0].message.find("secret"), std::string::npos);
}

}  // namespace
