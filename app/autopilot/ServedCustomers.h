#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

class Cashier;

// Counts the customers who paid, by watching the counters from outside: a counter's
// running order belongs to its front customer until that customer pays, so every time
// the customer of the running order changes away from someone, someone has paid.
// Created by the headless runner (scene.System<ServedCustomers>()); steps after the
// frame's updates, when payments of the frame are done.
class ServedCustomers : public engine::SceneSystem {
public:
    static constexpr engine::FrameStep kStep = engine::FrameStep::LateUpdate;
    explicit ServedCustomers(engine::Scene& scene);

    void Step(engine::Scene& scene) override;
    void OnSceneUnload(engine::Scene& scene) override;

    int Count() const { return count_; }
    // Of them, the cars served at the drive-through counter.
    int DriveThroughCount() const { return driveThrough_; }

private:
    struct Watch {
        engine::Ref<Cashier> counter;
        std::uint64_t customerKey = 0;  // 0: no running order
        bool driveThrough = false;
    };
    void Gather(engine::Scene& scene);

    std::vector<Watch> watches_;
    bool gathered_ = false;
    int count_ = 0;
    int driveThrough_ = 0;
};
