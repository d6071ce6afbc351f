#pragma once
// Start and update order between the game's classes; lower runs first, ties by creation.
// One table, so the order the game relies on is written down in one place.

// The UI hub builds its rows (jukebox, outfit cells, recipe maker cells) in its Start,
// and the game-state hub re-dresses the outfit through those cells in its own Start.
inline constexpr int kOrder_UIManager = -200;
inline constexpr int kOrder_FaceChangeManager = -150;
inline constexpr int kOrder_WhiteEffectManager = -150;
inline constexpr int kOrder_StoreManager = -120;
// After every hub above: its Start reads their instances and restores the saved objects.
inline constexpr int kOrder_GameManager = -100;
// Everything else runs at the default order; the customer manager's object is only
// switched on by the game-state hub, so its Start comes after the restore anyway.
inline constexpr int kOrder_Default = 0;
