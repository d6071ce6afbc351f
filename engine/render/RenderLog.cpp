/*
 * Keeps a bounded list of renders; the counts scan the records still held, while the total goes on
 * growing.
 */
#include "engine/render/RenderLog.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

// At least 2, so half the capacity is never zero and dropping always makes room.
RenderLog::RenderLog(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 2)) { records_.reserve(capacity_); }

void RenderLog::Add(const RenderRecord& record) {
    // At capacity 1024 the oldest 512 go, leaving 513 after the push.
    if (records_.size() == capacity_) records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(capacity_ / 2));
    records_.push_back(record);
    ++total_;
}

int RenderLog::CountFor(const Camera* camera) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [camera](const RenderRecord& r) { return r.camera == camera; }));
}

int RenderLog::CountInFrame(std::int64_t frame) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [frame](const RenderRecord& r) { return r.frame == frame; }));
}

}  // namespace engine
