#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RenderTexture;

struct RenderRecord {
    std::int64_t frame = 0;
    Ref<Camera> camera;
    const RenderTexture* target = nullptr;  // null: the screen
    bool onDemand = false;  // Camera::Render, rather than the frame's own render
};

// Renders of one scene, oldest first, for tests and diagnostics. Bounded: when full,
// the older half is dropped, so a long run neither grows nor allocates per frame.
class RenderLog {
public:
    explicit RenderLog(std::size_t capacity = 1024);

    void Add(const RenderRecord& record);
    const std::vector<RenderRecord>& Records() const { return records_; }
    // Renders ever added, including the ones dropped since.
    std::uint64_t TotalCount() const { return total_; }
    // Among the records kept.
    int CountFor(const Camera* camera) const;
    int CountInFrame(std::int64_t frame) const;
    void Clear() { records_.clear(); }

private:
    std::vector<RenderRecord> records_;
    std::size_t capacity_;
    std::uint64_t total_ = 0;
};

}  // namespace engine
