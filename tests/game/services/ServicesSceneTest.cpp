/*
 * Loads the default restaurant scene against a simulated ad network and a recording notification
 * scheduler, then checks what the scene's service components did to them. The platform is filled
 * in before the scene is built on it, because the notifications are scheduled during the load
 * itself. Ads, by contrast, are checked only after a few frames have run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/services/RecordingNotificationScheduler.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/services/AdManager.h"
#include "game/services/DailyNotifierManager.h"
#include "game/services/ReviewRequestAfterPlaytime.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

// The default restaurant holds the three services as root objects, live from the first frame.
TEST(ServicesScene, TheDefaultRestaurantRunsTheAdsNotificationsAndReviewServices) {
    engine::Platform platform;
    auto ads = std::make_shared<engine::SimulatedAdNetwork>();
    auto notes = std::make_shared<engine::RecordingNotificationScheduler>();
    // The test keeps its own shared pointers, so it can read the counters and the schedule that
    // the services fill through the platform.
    platform.ads = ads;
    platform.notifications = notes;
    engine::Scene scene(&platform, 1);
    const engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadFile(fixture::DefaultScenePath());
    ASSERT_TRUE(loaded) << loaded.message;

    EXPECT_EQ(notes->ScheduledNotifications().size(), 2u) << "scheduled while the scene is created";
    // Four frames are 4/64 = 0.0625 s of game time, far short of the 240 s review delay checked
    // below.
    for (int i = 0; i < 4; ++i) scene.Tick(1.0f / 64);
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_EQ(AdManager::Instance()->transform().Parent(), nullptr);
    // An exact count: a banner created anew in each of the four frames would give 4.
    EXPECT_EQ(ads->BannersCreated(), 1);
    EXPECT_TRUE(AdManager::Instance()->CanShowRewarded());

    auto* review = scene.FindObjectOfType<ReviewRequestAfterPlaytime>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->requestAfterSeconds, 240.0f);
    EXPECT_TRUE(review->onlyOnceEver);
    EXPECT_FALSE(review->onlyOncePerVersion);

    auto* notifier = scene.FindObjectOfType<DailyNotifierManager>();
    ASSERT_NE(notifier, nullptr);
    EXPECT_EQ(notifier->transform().Parent(), nullptr);
}

// Each daily notification speaks of its own time, in both languages.
TEST(ServicesScene, EachDailyNotificationOfTheDefaultRestaurantNamesItsOwnHour) {
    struct Case {
        const char* language;
        const char* at14;
        const char* at20;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "Come back at 2PM for a login bonus \xF0\x9F\x8E\xAE", "Come back at 8PM for a login bonus \xF0\x9F\x8E\xAE"},
        {"ko_KR.UTF-8", "오후 2시에 접속 보너스를 받아가요 \xF0\x9F\x8E\xAE", "저녁 8시에 접속 보너스를 받아가요 \xF0\x9F\x8E\xAE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A fresh platform, scheduler and scene per language, so entries 0 and 1 belong to this
        // language alone.
        engine::Platform platform;
        // The language has to be set before the load, since the texts are already fixed in the
        // schedule when LoadFile returns.
        platform.system.SetLanguage(c.language);
        auto notes = std::make_shared<engine::RecordingNotificationScheduler>();
        platform.notifications = notes;
        engine::Scene scene(&platform, 1);
        ASSERT_TRUE(engine::SceneLoader(scene).LoadFile(fixture::DefaultScenePath()));
        const auto& scheduled = notes->ScheduledNotifications();
        ASSERT_EQ(scheduled.size(), 2u);
        EXPECT_EQ(scheduled[0].notification.fireTime.hour, 14);
        EXPECT_EQ(scheduled[0].notification.text, c.at14);
        EXPECT_EQ(scheduled[1].notification.fireTime.hour, 20);
        EXPECT_EQ(scheduled[1].notification.text, c.at20);
        // The title does not follow the language: the same Korean text is expected under en_US
        // too.
        EXPECT_EQ(scheduled[0].notification.title, "돌아올 시간!");
    }
}

}  // namespace
