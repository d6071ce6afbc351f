#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// A table with its seats and its pile of bills.
class Table : public engine::Component {
    ENGINE_COMPONENT(Table, engine::Component)
public:
    // Filled in with the tables.
};
