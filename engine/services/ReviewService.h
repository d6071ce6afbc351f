#pragma once
#include <memory>
#include <string>

namespace engine {

enum class ReviewErrorCode { NoError, Unspecified, PlayStoreNotFound, InvalidRequest, InternalError };

// The code's name as the warnings print it, e.g. "PlayStoreNotFound".
const char* ReviewErrorCodeName(ReviewErrorCode code);

// What the first step hands to the second.
struct ReviewInfo {
    std::string token;
};

// One asynchronous step of the review service; a routine waits for it with co_await.
class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    ReviewErrorCode Error() const { return error_; }
    const ReviewInfo& Result() const { return info_; }

    // The service's side.
    void Complete(ReviewErrorCode error, ReviewInfo info = {}) {
        error_ = error;
        info_ = std::move(info);
        done_ = true;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    ReviewInfo info_;
};

// The app store's in-app review: request the review info, then launch the flow with it.
// Whether a dialog is shown is the store's decision and never reported.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine
