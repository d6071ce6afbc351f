/*
 * Waits out a stretch of play, then runs the store's two-stage review flow and records it in the
 * preferences. Start launches Co_RequestAfterTime only if AlreadyRequested finds no record; the
 * routine checks again after the wait, awaits RequestReview and then calls MarkRequested. The two
 * option flags decide both which records are read and which are written, so these methods must
 * stay in step.
 */
#include "game/services/ReviewRequestAfterPlaytime.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/services/ReviewService.h"

ENGINE_REGISTER_COMPONENT(ReviewRequestAfterPlaytime)

void ReviewRequestAfterPlaytime::Declare(engine::FieldList<ReviewRequestAfterPlaytime>& f) {
    f.Field("requestAfterSeconds", &ReviewRequestAfterPlaytime::requestAfterSeconds)
        .Field("onlyOnceEver", &ReviewRequestAfterPlaytime::onlyOnceEver)
        .Field("onlyOncePerVersion", &ReviewRequestAfterPlaytime::onlyOncePerVersion);
}

void ReviewRequestAfterPlaytime::Start() {
    if (!AlreadyRequested()) engine::StartRoutine(*this, Co_RequestAfterTime());
}

// The "ever" record is tested first and settles the matter when set. With both flags off no record
// counts, so the answer is false and each launch may ask again.
bool ReviewRequestAfterPlaytime::AlreadyRequested() const {
    const engine::Platform& p = Platform();
    if (onlyOnceEver && p.prefs.GetInt(KeyEver, 0) == 1) return true;
    if (!onlyOncePerVersion) return false;
    return p.prefs.GetString(KeyVersion, "") == p.system.AppVersion();
}

void ReviewRequestAfterPlaytime::MarkRequested() {
    engine::Platform& p = Platform();
    if (onlyOnceEver) p.prefs.SetInt(KeyEver, 1);
    if (onlyOncePerVersion) p.prefs.SetString(KeyVersion, p.system.AppVersion());
    p.prefs.RequestSave();
}

engine::Routine ReviewRequestAfterPlaytime::Co_RequestAfterTime() {
    co_await engine::WaitForSeconds(requestAfterSeconds);
    // Another copy, or another launch on the same store, may have asked meanwhile.
    if (AlreadyRequested()) co_return;
    // RequestReview reports nothing back, so the mark below follows its early exits as well as a
    // full run.
    co_await RequestReview();
    MarkRequested();
}

engine::Routine ReviewRequestAfterPlaytime::RequestReview() {
    std::shared_ptr<engine::ReviewService> service = Platform().review;
    if (!service) {
        engine::Log::Warning("[Review] no review service on this device");
        co_return;
    }
    // Two stages: the first operation yields the result that the second needs for the launch. The
    // local shared pointers live in the coroutine's frame and so hold both operations across the
    // awaits.
    std::shared_ptr<engine::ReviewOperation> info = service->RequestReviewFlow();
    if (!info) co_return;
    co_await info;
    if (info->Error() != engine::ReviewErrorCode::NoError) {
        engine::Log::Warning(std::string("[Review] RequestReviewFlow error: ") + engine::ReviewErrorCodeName(info->Error()));
        co_return;
    }
    std::shared_ptr<engine::ReviewOperation> launch = service->LaunchReviewFlow(info->Result());
    if (!launch) co_return;
    co_await launch;
    if (launch->Error() != engine::ReviewErrorCode::NoError)
        engine::Log::Warning(std::string("[Review] LaunchReviewFlow error: ") + engine::ReviewErrorCodeName(launch->Error()));
}
