#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// An amount as the game shows it ("999", "1.50K", "2.31M"), read back. The short forms
// drop digits, so the label names a range of amounts, not one.
struct ShownAmount {
    std::int64_t low = 0;
    std::int64_t high = 0;  // inclusive
};

// None for a text that is not an amount (empty, letters, a unit other than K or M).
std::optional<ShownAmount> ParseShownAmount(std::string_view text);
