#pragma once
#include <nlohmann/json.hpp>

namespace fixture {

// A UIManager scene entry with every reference the validator asks of the hub pointed at
// /Hud: the object itself, its Label (Text), Icon (Image) and Burst (particles); the
// tutorial arrows at /Arrow0..2 and the customer pool at /Customers.
nlohmann::json HudWiredUiManager();
// The /Hud object those references point at, children in the order Label, Icon, Burst.
nlohmann::json HudObject();

}  // namespace fixture
