/*
 * Stands in for both steps of a store review, the request and the launch. Each call counts itself,
 * makes a new operation and either finishes it before returning or queues it with a flag for its
 * step. Both routes end in Finish, which reads the scripted error at that moment, so a code set
 * while a step is pending still applies to it.
 */
#include "engine/services/SimulatedReviewService.h"

#include "engine/core/Log.h"

namespace engine {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::Unspecified: return "Unspecified";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    return "Unknown";
}

std::shared_ptr<ReviewOperation> SimulatedReviewService::RequestReviewFlow() {
    ++requestCalls_;
    auto op = std::make_shared<ReviewOperation>();
    if (atOnce_) Finish(*op, false);
    else pending_.push_back({op, false});
    return op;
}

std::shared_ptr<ReviewOperation> SimulatedReviewService::LaunchReviewFlow(const ReviewInfo&) {
    ++launchCalls_;
    auto op = std::make_shared<ReviewOperation>();
    if (atOnce_) Finish(*op, true);
    else pending_.push_back({op, true});
    return op;
}

int SimulatedReviewService::CompletePending() {
    std::vector<Pending> now;
    // Emptying the queue before completing anything leaves a step queued meanwhile for the next
    // call, and keeps the loop off a growing vector.
    now.swap(pending_);
    for (Pending& p : now) Finish(*p.op, p.launch);
    return static_cast<int>(now.size());
}

void SimulatedReviewService::Finish(ReviewOperation& op, bool launch) {
    if (!launch) {
        op.Complete(requestError_, ReviewInfo{requestError_ == ReviewErrorCode::NoError ? "simulated" : ""});
        return;
    }
    if (launchError_ == ReviewErrorCode::NoError)
        Log::Info("[Review] no app store on this device; the review dialog is not shown");
    op.Complete(launchError_);
}

}  // namespace engine
