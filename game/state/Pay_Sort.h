#pragma once

// Price kind of a catalogue item. Any other value is valid scene data (its fields take
// AnyValue): such an item is owned from the first run.
enum class Pay_Sort : int {
    AD = 0,    // shown with an ad marker; no purchase path serves it
    GOLD = 1,  // coins
    CASH = 2,  // gems
};
