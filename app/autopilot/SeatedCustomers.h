#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

class Table;

// Counts, for every table of the registry, the customers who took one of its seats, by
// watching the seats from outside: a seat that turns taken has a new customer.
// Created by the headless runner next to ServedCustomers.
class SeatedCustomers : public engine::SceneSystem {
public:
    static constexpr engine::FrameStep kStep = engine::FrameStep::LateUpdate;
    explicit SeatedCustomers(engine::Scene&) {}

    void Step(engine::Scene& scene) override;
    void OnSceneUnload(engine::Scene& scene) override;

    struct TableUse {
        int floor = 1;
        bool bought = false;  // shown now
        int seated = 0;
    };
    // In the registry's order.
    const std::vector<TableUse>& Tables() const { return uses_; }

private:
    void Gather();

    std::vector<engine::Ref<Table>> tables_;
    std::vector<std::vector<bool>> taken_;
    std::vector<TableUse> uses_;
    bool gathered_ = false;
};
