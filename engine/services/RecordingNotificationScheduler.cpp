/*
 * Stands in for a device's notification service by writing each call into in-memory records. Calls
 * append a tag to one shared list, which shows their order across methods, while channels and
 * scheduled notifications keep only the current state.
 */
#include "engine/services/RecordingNotificationScheduler.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string When(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}
}  // namespace

bool RecordingNotificationScheduler::HasPermission(const std::string&) const {
    calls_.push_back("permission?");
    return granted_;
}

void RecordingNotificationScheduler::RequestPermission(const std::string& permission) {
    calls_.push_back("request");
    requests_.push_back(permission);
    // The answer comes later on a device; here it is known at once, and nobody reads it.
    if (answer_) granted_ = true;
}

void RecordingNotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    calls_.push_back("channel");
    // Channels are unique by id: registering "a" twice leaves one entry, in its first position,
    // with the second call's settings.
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != channels_.end()) *same = channel;
    else channels_.push_back(channel);
}

void RecordingNotificationScheduler::CancelAllScheduled() {
    calls_.push_back("cancel-all");
    ++cancelAllCalls_;
    // Channels and nextId_ stay as they are: after ids 1 and 2 and a cancel, the next notification
    // gets 3, so ids are not reused.
    scheduled_.clear();
}

int RecordingNotificationScheduler::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    calls_.push_back("send");
    const int id = nextId_++;
    scheduled_.push_back({notification, channelId, id});
    Log::Info("[Notifications] no notification service on this device; would show \"" + notification.title + "\" at " +
              When(notification.fireTime) + (notification.repeatIntervalSeconds ? ", repeating" : "") + " on " + channelId);
    return id;
}

}  // namespace engine
