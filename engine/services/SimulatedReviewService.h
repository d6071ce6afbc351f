#pragma once
#include <memory>
#include <vector>

#include "engine/services/ReviewService.h"

namespace engine {

// No app store on the desktop: both steps succeed (or end with the scripted error
// codes) and the launch only logs. By default each step completes inside its call;
// with SetCompleteAtOnce(false) the steps stay pending until CompletePending, so a
// test can hold the review between frames.
class SimulatedReviewService : public ReviewService {
public:
    void SetRequestError(ReviewErrorCode code) { requestError_ = code; }
    void SetLaunchError(ReviewErrorCode code) { launchError_ = code; }
    void SetCompleteAtOnce(bool atOnce) { atOnce_ = atOnce; }
    // Completes every pending step with its scripted code; returns how many.
    int CompletePending();

    int RequestCalls() const { return requestCalls_; }
    int LaunchCalls() const { return launchCalls_; }
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    struct Pending {
        std::shared_ptr<ReviewOperation> op;
        bool launch;
    };
    void Finish(ReviewOperation& op, bool launch);

    ReviewErrorCode requestError_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchError_ = ReviewErrorCode::NoError;
    bool atOnce_ = true;
    int requestCalls_ = 0;
    int launchCalls_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace engine
