/*
 * Builds the device's repeating daily notifications from a list of times and texts. Awake keeps
 * the object across scene loads and hands over to InitAndScheduleAll, which works in a fixed
 * order: permission, channel, cancellation, then one notification per schedule entry. GetNextTime
 * gives an entry's first firing time, and a one-day repeat interval carries it on from there.
 * Without a notification service the work ends in a warning.
 */
#include "game/services/DailyNotifierManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/services/NotificationScheduler.h"

ENGINE_REGISTER_COMPONENT(DailyNotifierManager)

namespace {
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr std::int64_t kOneDaySeconds = 24 * 60 * 60;
}  // namespace

void DailyNotifierManager::DailySchedule::Declare(engine::FieldList<DailySchedule>& f) {
    f.Field("hour", &DailySchedule::hour).Range(0, 23)
        .Field("minute", &DailySchedule::minute).Range(0, 59)
        .Field("title", &DailySchedule::title)
        .Field("messageKorean", &DailySchedule::messageKorean)
        .Field("messageOther", &DailySchedule::messageOther)
        .Field("identifier", &DailySchedule::identifier);
}

void DailyNotifierManager::Declare(engine::FieldList<DailyNotifierManager>& f) {
    f.Field("schedules", &DailyNotifierManager::schedules)
        .Field("requestPermissionOnStart", &DailyNotifierManager::requestPermissionOnStart);
}

std::vector<DailyNotifierManager::DailySchedule> DailyNotifierManager::DefaultSchedules() {
    DailySchedule afternoon;
    afternoon.hour = 14;
    afternoon.identifier = "daily_14";
    DailySchedule evening;
    evening.hour = 20;
    evening.identifier = "daily_20";
    return {afternoon, evening};
}

void DailyNotifierManager::Awake() {
    scene().DontDestroyOnLoad(&gameObject());
    InitAndScheduleAll();
}

void DailyNotifierManager::InitAndScheduleAll() {
    engine::NotificationScheduler* device = Platform().notifications.get();
    if (!device) {
        engine::Log::Warning("[Notifications] no notification service on this device");
        return;
    }
    // Not awaited: the schedule goes in whatever the player answers.
    if (!device->HasPermission(kPermission)) device->RequestPermission(kPermission);

    engine::NotificationChannel channel;
    channel.id = AndroidChannelId;
    channel.name = "Daily Notifications";
    channel.description = "매일 지정 시간에 오는 알림";
    channel.importance = engine::NotificationImportance::Default;
    // Registered before the loop because the notifications name this channel by id, and Android
    // drops one whose channel is unknown.
    device->RegisterChannel(channel);

    // Must come before the loop: cancelling afterwards would also remove the entries just sent.
    device->CancelAllScheduled();

    const bool korean = Platform().system.IsKorean();
    // Read once, so that all entries are measured from the same moment.
    const engine::DateTime now = Platform().clock.LocalNow();
    for (std::size_t i = 0; i < schedules.size(); ++i) {
        // The loader refuses an hour or minute that is no time of day.
        const DailySchedule& s = schedules[i];
        engine::LocalNotification n;
        n.title = s.title;
        n.text = korean ? s.messageKorean : s.messageOther;
        n.fireTime = GetNextTime(now, s.hour, s.minute);
        n.repeatIntervalSeconds = kOneDaySeconds;
        n.smallIcon = "Crystal";
        n.largeIcon = "Crystal";
        device->SendNotification(n, AndroidChannelId);
    }
}

// Builds today's date at the given time and moves it on one day unless it is still ahead. With now
// at 15:30, 20:00 stays today and 14:00 becomes tomorrow; at exactly 14:00:00 an entry for 14:00
// also goes to tomorrow. Adding the day in ticks lets the conversion back carry over month and
// year ends.
engine::DateTime DailyNotifierManager::GetNextTime(const engine::DateTime& now, int hour, int minute) {
    engine::DateTime candidate{now.year, now.month, now.day, hour, minute, 0, 0};
    const auto candidateTicks = candidate.ToTicks();
    const auto nowTicks = now.ToTicks();
    if (!candidateTicks || !nowTicks) return candidate;
    if (*candidateTicks > *nowTicks) return *engine::DateTime::FromTicks(*candidateTicks);
    // Past the calendar's end there is no next day to give.
    return engine::DateTime::FromTicks(*candidateTicks + engine::DateTime::kTicksPerDay).value_or(candidate);
}
