#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/services/RecordingNotificationScheduler.h"
#include "engine/services/SimulatedReviewService.h"

namespace {

TEST(RecordingNotificationScheduler, CancelAllEmptiesTheScheduleAndAChannelIsRegisteredOncePerId) {
    engine::RecordingNotificationScheduler s;
    engine::NotificationChannel ch;
    ch.id = "daily";
    ch.name = "Old";
    s.RegisterChannel(ch);
    ch.name = "New";
    // The second registration reuses the id, so it replaces the name instead of adding a channel.
    s.RegisterChannel(ch);
    ASSERT_EQ(s.Channels().size(), 1u);
    EXPECT_EQ(s.Channels()[0].name, "New");

    engine::LocalNotification n;
    n.title = "t";
    const int a = s.SendNotification(n, "daily");
    const int b = s.SendNotification(n, "daily");
    // Sending identical content twice still gives two entries with separate ids.
    EXPECT_NE(a, b);
    EXPECT_EQ(s.ScheduledNotifications().size(), 2u);
    s.CancelAllScheduled();
    EXPECT_TRUE(s.ScheduledNotifications().empty());
}

TEST(RecordingNotificationScheduler, APermissionRequestIsAnsweredAsScripted) {
    for (bool answer : {true, false}) {
        engine::RecordingNotificationScheduler s;
        s.SetAnswerToRequest(answer);
        // Nothing is granted before the request, even when the scripted answer is true.
        EXPECT_FALSE(s.HasPermission("p"));
        s.RequestPermission("p");
        EXPECT_EQ(s.HasPermission("p"), answer);
    }
}

TEST(SimulatedReviewService, PendingStepsCompleteWithTheirScriptedCodes) {
    engine::SimulatedReviewService review;
    review.SetCompleteAtOnce(false);
    review.SetLaunchError(engine::ReviewErrorCode::InvalidRequest);
    std::shared_ptr<engine::ReviewOperation> info = review.RequestReviewFlow();
    EXPECT_FALSE(info->IsDone());
    EXPECT_EQ(review.CompletePending(), 1);
    ASSERT_TRUE(info->IsDone());
    // The scripted launch error must not leak into the request step.
    EXPECT_EQ(info->Error(), engine::ReviewErrorCode::NoError);
    std::shared_ptr<engine::ReviewOperation> launch = review.LaunchReviewFlow(info->Result());
    EXPECT_FALSE(launch->IsDone());
    review.CompletePending();
    EXPECT_EQ(launch->Error(), engine::ReviewErrorCode::InvalidRequest);
    EXPECT_STREQ(engine::ReviewErrorCodeName(launch->Error()), "InvalidRequest");
    // Both operations are finished, so nothing is left to complete.
    EXPECT_EQ(review.CompletePending(), 0);
}

}  // namespace
