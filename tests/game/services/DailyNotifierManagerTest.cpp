/*
 * Loads a scene with one DailyNotifierManager and checks what reaches a recording scheduler.
 * Device sets the platform's language and manual clock first; Launch or TryLaunch then builds a
 * new scene on that platform and loads it from JSON. The recorder belongs to the Device and not to
 * a scene, so its calls and pending notifications carry over from one launch to the next. Fire
 * times are compared as local calendar values, in the order in which they were scheduled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/services/RecordingNotificationScheduler.h"
#include "game/services/DailyNotifierManager.h"

namespace {

using engine::DateTime;

constexpr const char* kKorean = "저녁 8시에 접속 보너스를 받아가요 \xF0\x9F\x8E\xAE";
constexpr const char* kOther = "Come back at 8PM for a login bonus \xF0\x9F\x8E\xAE";

// One launch of the game on a device whose local clock reads `local`.
struct Device {
    engine::Platform platform;
    std::shared_ptr<engine::RecordingNotificationScheduler> notes =
        std::make_shared<engine::RecordingNotificationScheduler>();
    std::unique_ptr<engine::Scene> scene;

    // The clock is set once and nothing here advances it, so a second launch on the same Device
    // sees the same local time, by default one minute before 14:00.
    explicit Device(DateTime local = {2027, 3, 10, 13, 59, 0}, std::string language = "en_US.UTF-8") {
        platform.notifications = notes;
        platform.system.SetLanguage(std::move(language));
        platform.clock = *engine::DeviceClock::ManualAtLocal(local, 9 * 3600);
    }
    // The notifier's object is created by the scene load, as in the game.
    engine::SceneLoadResult TryLaunch(const std::string& fields = "") {
        scene = std::make_unique<engine::Scene>(&platform);
        // `fields` is spliced in as raw JSON members without braces. Left empty it adds no comma
        // either, and the component keeps its default entries, unlike an explicit empty list.
        const std::string json = R"({"objects": [{"name": "DailyNotifier", "components": [{"type": "DailyNotifierManager")" +
                                 (fields.empty() ? "" : ", " + fields) + "}]}]}";
        return engine::SceneLoader(*scene).LoadString(json, "notifier.json");
    }
    void Launch(const std::string& fields = "") {
        engine::SceneLoadResult r = TryLaunch(fields);
        ASSERT_TRUE(r) << r.message;
    }
    const std::vector<engine::RecordingNotificationScheduler::Scheduled>& Scheduled() const {
        return notes->ScheduledNotifications();
    }
};

DateTime At(int y, int mo, int d, int h, int mi) { return DateTime{y, mo, d, h, mi, 0, 0}; }

// Compares down to the second and leaves out only the seventh field, the fraction, so 19:59:59 and
// 19:59:00 are different.
bool SameMinute(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

TEST(DailyNotifierManager, TheDefaultTimesAreTheNextTwoAfterTheLaunch) {
    struct Case {
        const char* name;
        DateTime launch;
        DateTime at14, at20;
    };
    // An entry equal to the launch time counts as missed. At 14:00:00 exactly the 14:00 entry
    // moves to 11 March while 20:00 stays on the 10th; at 19:59:59 the 20:00 entry is still one
    // second ahead. The last two rows carry the date over a year's end and into 29 February.
    const std::vector<Case> cases = {
        {"13:59", At(2027, 3, 10, 13, 59), At(2027, 3, 10, 14, 0), At(2027, 3, 10, 20, 0)},
        {"14:00:00 exactly", At(2027, 3, 10, 14, 0), At(2027, 3, 11, 14, 0), At(2027, 3, 10, 20, 0)},
        {"19:59:59", DateTime{2027, 3, 10, 19, 59, 59}, At(2027, 3, 11, 14, 0), At(2027, 3, 10, 20, 0)},
        {"20:00:00 exactly", At(2027, 3, 10, 20, 0), At(2027, 3, 11, 14, 0), At(2027, 3, 11, 20, 0)},
        {"new year's eve", At(2027, 12, 31, 22, 30), At(2028, 1, 1, 14, 0), At(2028, 1, 1, 20, 0)},
        {"into a leap day", At(2028, 2, 28, 21, 0), At(2028, 2, 29, 14, 0), At(2028, 2, 29, 20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device d(c.launch);
        d.Launch();
        // Fatal, since the lines below index the list. Position 0 is the 14:00 entry even when it
        // fires after the 20:00 one: the order follows the entries, not their fire times.
        ASSERT_EQ(d.Scheduled().size(), 2u);
        EXPECT_TRUE(SameMinute(d.Scheduled()[0].notification.fireTime, c.at14));
        EXPECT_TRUE(SameMinute(d.Scheduled()[1].notification.fireTime, c.at20));
    }
}

TEST(DailyNotifierManager, GetNextTimeIsStrictlyAfterNowToTheSecond) {
    // A launch a fraction of a second after the hour already missed it today.
    const DateTime now{2027, 3, 10, 14, 0, 0, 1};
    // Just past 14:00:00, the 14:00 entry is behind and goes to the 11th, 14:01 is still ahead on
    // the 10th, and 0:00 means the coming midnight, which belongs to the 11th.
    EXPECT_TRUE(SameMinute(DailyNotifierManager::GetNextTime(now, 14, 0), At(2027, 3, 11, 14, 0)));
    EXPECT_TRUE(SameMinute(DailyNotifierManager::GetNextTime(now, 14, 1), At(2027, 3, 10, 14, 1)));
    EXPECT_TRUE(SameMinute(DailyNotifierManager::GetNextTime(now, 0, 0), At(2027, 3, 11, 0, 0)));
}

TEST(DailyNotifierManager, TheBodyFollowsTheDeviceLanguageAndTheTitleDoesNot) {
    struct Case {
        const char* language;
        const char* body;
    };
    for (Case c : {Case{"ko_KR.UTF-8", kKorean}, Case{"en_US.UTF-8", kOther}, Case{"ja_JP.UTF-8", kOther},
                   Case{"", kOther}}) {
        SCOPED_TRACE(c.language);
        Device d(At(2027, 3, 10, 9, 0), c.language);
        d.Launch();
        ASSERT_EQ(d.Scheduled().size(), 2u);
        for (const auto& s : d.Scheduled()) {
            EXPECT_EQ(s.notification.title, "돌아올 시간!");
            EXPECT_EQ(s.notification.text, c.body);
        }
    }
}

TEST(DailyNotifierManager, EachLaunchAsksPermissionRegistersTheChannelCancelsAndSchedulesAgain) {
    Device d;
    d.Launch();
    // The order matters: the channel is registered before the sends that name it, and cancel-all
    // precedes them, or it would wipe the entries just scheduled. The permission is queried first
    // and requested only if it is missing.
    EXPECT_EQ(d.notes->Calls(),
              (std::vector<std::string>{"permission?", "request", "channel", "cancel-all", "send", "send"}));
    EXPECT_EQ(d.notes->PermissionRequests(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});

    ASSERT_EQ(d.notes->Channels().size(), 1u);
    const engine::NotificationChannel& ch = d.notes->Channels()[0];
    EXPECT_EQ(ch.id, "daily_multi_channel");
    EXPECT_EQ(ch.name, "Daily Notifications");
    EXPECT_EQ(ch.description, "매일 지정 시간에 오는 알림");
    EXPECT_EQ(static_cast<int>(ch.importance), 3);
    EXPECT_TRUE(ch.group.empty());
    EXPECT_FALSE(ch.canBypassDnd || ch.canShowBadge || ch.enableLights || ch.enableVibration);
    EXPECT_TRUE(ch.vibrationPattern.empty());
    EXPECT_EQ(ch.lockScreenVisibility, 0);

    for (const auto& s : d.Scheduled()) {
        EXPECT_EQ(s.channelId, "daily_multi_channel");
        EXPECT_EQ(s.notification.repeatIntervalSeconds, 24 * 60 * 60);
        EXPECT_EQ(s.notification.smallIcon, "Crystal");
        EXPECT_EQ(s.notification.largeIcon, "Crystal");
    }

    // The permission was granted in between: the next launch does not ask, and
    // replaces the schedule instead of adding to it.
    d.Launch();
    EXPECT_EQ(d.notes->PermissionRequests().size(), 1u);
    EXPECT_EQ(d.notes->CancelAllCalls(), 2);
    EXPECT_EQ(d.Scheduled().size(), 2u);
}

TEST(DailyNotifierManager, ADeniedPermissionStillSchedules) {
    Device d;
    // The refusal leaves the permission missing, so the second launch asks again. Scheduling does
    // not depend on the answer, and cancel-all keeps the count at two instead of four.
    d.notes->SetAnswerToRequest(false);
    d.Launch();
    d.Launch();
    EXPECT_EQ(d.notes->PermissionRequests().size(), 2u);
    EXPECT_EQ(d.Scheduled().size(), 2u);
}

TEST(DailyNotifierManager, TheSceneDataDecidesTheEntries) {
    struct Case {
        const char* name;
        std::string fields;
        std::vector<DateTime> times;
    };
    // The launch is at 13:59, so 13:30 has passed and lands on the 11th, while 23:59 is still due
    // on the 10th. Two entries with the same hour and identifier are both kept.
    const std::vector<Case> cases = {
        {"empty list", R"("schedules": [])", {}},
        {"two at one time", R"("schedules": [{"hour": 18, "identifier": "a"}, {"hour": 18, "identifier": "a"}])",
         {At(2027, 3, 10, 18, 0), At(2027, 3, 10, 18, 0)}},
        {"minutes", R"("schedules": [{"hour": 13, "minute": 30}, {"hour": 23, "minute": 59}])",
         {At(2027, 3, 11, 13, 30), At(2027, 3, 10, 23, 59)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device d;
        d.Launch(c.fields);
        // Holds for the empty list too: the channel is registered and the old schedule cancelled
        // even when nothing is sent.
        EXPECT_EQ(d.notes->Channels().size(), 1u);
        EXPECT_EQ(d.notes->CancelAllCalls(), 1);
        ASSERT_EQ(d.Scheduled().size(), c.times.size());
        for (std::size_t i = 0; i < c.times.size(); ++i)
            EXPECT_TRUE(SameMinute(d.Scheduled()[i].notification.fireTime, c.times[i])) << i;
    }
}

TEST(DailyNotifierManager, ATimeThatIsNoTimeOfDayRefusesTheSceneBeforeAnythingIsScheduled) {
    Device d;
    // Capturing starts before the load so that the final count covers it: the refusal comes back
    // in the result's message, not as a warning.
    engine::LogCapture log;
    const engine::SceneLoadResult r =
        d.TryLaunch(R"("schedules": [{"hour": 14}, {"hour": 24, "identifier": "late"}, {"hour": 20, "minute": 75}])");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "notifier.json: /DailyNotifier: DailyNotifierManager.schedules[1].hour: must be 0 to 23 (is 24)\n"
              "notifier.json: /DailyNotifier: DailyNotifierManager.schedules[2].minute: must be 0 to 59 (is 75)");
    // Not even the good entry: the notifier never woke.
    EXPECT_TRUE(d.notes->Channels().empty());
    EXPECT_TRUE(d.Scheduled().empty());
    EXPECT_EQ(d.notes->CancelAllCalls(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(DailyNotifierManager, TheObjectSurvivesASceneUnload) {
    Device d;
    d.Launch();
    d.scene->UnloadAll();
    d.scene->Tick(1.0f / 64);
    EXPECT_NE(d.scene->FindObjectOfType<DailyNotifierManager>(), nullptr);
}

}  // namespace
