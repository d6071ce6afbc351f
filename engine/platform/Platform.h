#pragma once
#include <memory>

#include "engine/prefs/PrefsStore.h"
#include "engine/services/AdUnitIds.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/SystemInfo.h"

namespace engine {

class AudioBackend;
class AdNetwork;
class NotificationScheduler;
class ReviewService;

// The device the game runs on: clock, language and version, the preference store,
// and the backends of the platform services. The app fills it in; tests and a scene
// made without one get a manual clock, an in-memory store and recording backends, and
// simulated services: an ad network that fills every load and earns every reward, a
// notification scheduler that records (and logs) what it would schedule, and a review
// service whose steps succeed.
class Platform {
public:
    Platform();
    ~Platform();

    DeviceClock clock;
    SystemInfo system;
    PrefsStore prefs;
    // Null until a backend is installed; the audio module falls back to silence.
    std::shared_ptr<AudioBackend> audio;
    // Never null by default (a SimulatedAdNetwork); a component picks it up at its
    // start, so install another before the first frame.
    std::shared_ptr<AdNetwork> ads;
    // Overrides of the game's ad unit ids; empty ones keep the game's.
    AdUnitIds adUnits;
    // Never null by default (a RecordingNotificationScheduler, a SimulatedReviewService).
    std::shared_ptr<NotificationScheduler> notifications;
    std::shared_ptr<ReviewService> review;
};

}  // namespace engine
