#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

// Asks the store's in-app review once, after some minutes of play. The request counts
// as made whatever the store answers: there is no retry.
class ReviewRequestAfterPlaytime : public engine::Component {
    ENGINE_COMPONENT(ReviewRequestAfterPlaytime, engine::Component)
public:
    static void Declare(engine::FieldList<ReviewRequestAfterPlaytime>& f);

    static constexpr const char* KeyEver = "REVIEW_REQUESTED_EVER";
    static constexpr const char* KeyVersion = "REVIEW_REQUESTED_VERSION";

    // Scaled seconds of this launch; they do not add up across launches.
    float requestAfterSeconds = 240.0f;
    bool onlyOnceEver = true;
    bool onlyOncePerVersion = false;

    void Start() override;

private:
    bool AlreadyRequested() const;
    void MarkRequested();
    engine::Routine Co_RequestAfterTime();
    engine::Routine RequestReview();
};
