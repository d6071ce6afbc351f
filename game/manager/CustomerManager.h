#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// The pool of customers. Its object is switched on only once the saved game is restored
// (or at tutorial step 1), so the pool sees the restored counters when it starts.
class CustomerManager : public engine::Component {
    ENGINE_COMPONENT(CustomerManager, engine::Component)
public:
    static inline CustomerManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // The pool itself is filled in with the customers.
};
