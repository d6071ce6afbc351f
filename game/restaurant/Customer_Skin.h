#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

// One look of a customer: model parts shown and hidden together.
class Customer_Skin {
public:
    static void Declare(engine::FieldList<Customer_Skin>& f);

    void Show(bool on) const;

    std::vector<engine::Ref<engine::GameObject>> Skins;
};
