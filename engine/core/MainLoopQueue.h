#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks posted from any thread, run on the main loop at the first step of a frame.
class MainLoopQueue {
public:
    void Post(std::function<void()> callback) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(callback));
    }
    void RunAll() {
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            running_.swap(pending_);
        }
        for (auto& cb : running_) cb();
        running_.clear();
    }
    bool Empty() {
        std::lock_guard lock(mutex_);
        return pending_.empty();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
