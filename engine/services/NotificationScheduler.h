#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

// Android's importance levels; 3 is the default.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    // Options the device offers; a channel that sets none keeps these values.
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    int lockScreenVisibility = 0;
};

// A local notification to show at `fireTime` (device local time), repeated every
// `repeatIntervalSeconds` when set.
struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::optional<std::int64_t> repeatIntervalSeconds;
    std::string smallIcon;
    std::string largeIcon;
};

// The device's local notification service and the runtime permission it needs.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // Answered later by the player; nothing waits for it.
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllScheduled() = 0;
    // The id the service gives the scheduled notification.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace engine
