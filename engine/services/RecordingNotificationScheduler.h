#pragma once
#include <string>
#include <vector>

#include "engine/services/NotificationScheduler.h"

namespace engine {

// The desktop has no notification service: this one keeps what would be scheduled,
// and logs it, so a run (or a test) can see it. Permissions are denied until granted
// through the script; a request is recorded and answered with the scripted answer.
class RecordingNotificationScheduler : public NotificationScheduler {
public:
    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
        int id = 0;
    };

    // --- script ---
    void SetPermissionGranted(bool granted) { granted_ = granted; }
    // What the player answers to a request.
    void SetAnswerToRequest(bool grant) { answer_ = grant; }

    // --- records ---
    const std::vector<std::string>& PermissionRequests() const { return requests_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // What is scheduled now: cancelled ones are gone.
    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    int CancelAllCalls() const { return cancelAllCalls_; }
    // Every call, in order: "permission?", "request", "channel", "cancel-all", "send".
    const std::vector<std::string>& Calls() const { return calls_; }

    // --- NotificationScheduler ---
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllScheduled() override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;

private:
    bool granted_ = false;
    bool answer_ = true;
    std::vector<std::string> requests_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int cancelAllCalls_ = 0;
    int nextId_ = 1;
    mutable std::vector<std::string> calls_;
};

}  // namespace engine
