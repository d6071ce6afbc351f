#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// A UI background of two tiles that scrolls to the left without end: each tile jumps
// ahead of the other once the other passes its threshold.
class UIBackgroundMover : public engine::Component {
    ENGINE_COMPONENT(UIBackgroundMover, engine::Component)
public:
    static void Declare(engine::FieldList<UIBackgroundMover>& f);

    void Awake() override;
    void Update() override;

    // Entries 0 and 1 leapfrog; further entries only scroll.
    std::vector<engine::Ref<engine::RectTransform>> Mover;
    // UI units per second of scaled time.
    float Speed = 0.0f;
};
