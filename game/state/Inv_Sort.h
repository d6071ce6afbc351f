#pragma once

// Outfit slot; indexes Inv_Selected and picks one of the four outfit lists.
enum class Inv_Sort : int {
    HAT = 0,
    CLOTH = 1,
    PANT = 2,
    SHOE = 3,
};
