#include "engine/platform/Platform.h"

#include "engine/core/Scene.h"
#include "engine/services/RecordingNotificationScheduler.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/services/SimulatedReviewService.h"

namespace engine {

// 2027-01-01 00:00:00 UTC: a fixed day, so runs without a real clock repeat.
constexpr std::int64_t kDefaultStartTicks = 639343584000000000LL;

Platform::Platform()
    : clock(DeviceClock::Manual(kDefaultStartTicks, 0)),
      system("en", BURGER_VERSION),
      ads(std::make_shared<SimulatedAdNetwork>()),
      notifications(std::make_shared<RecordingNotificationScheduler>()),
      review(std::make_shared<SimulatedReviewService>()) {}

Platform::~Platform() = default;

namespace {
// A scene made without a platform owns one of these.
[[maybe_unused]] const bool kDefaultInstalled = (Scene::InstallDefaultPlatform([] {
    return Scene::OwnedPlatform(new Platform(), [](Platform* p) { delete p; });
}), true);
}  // namespace

}  // namespace engine
