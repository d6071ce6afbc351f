#pragma once
#include <cstdint>
#include <string>

// The display forms every panel shares. Always '.' as the decimal point, whatever the
// locale, and a tie rounds away from zero on the decimal value: 1125 thousandths show
// as 1.13, where printf (round-half-even on the binary value) would show 1.12.
class NumberFormat {
public:
    // mantissa x 10^exponent with exactly `decimals` decimals (0 or more).
    static std::string Decimal(std::int64_t mantissa, int exponent, int decimals);
    // A float by its shortest decimal form (the digits that read back as the same float),
    // so 1.05f is a tie and shows 1.1, not the 1.0 its binary value 1.04999995 would give.
    static std::string Decimal(float value, int decimals);

    // One decimal, then "KG".
    static std::string Weight(float kg);
    // "MAX:" and the weight form.
    static std::string WeightLimit(float kg);
    // "LV." and the level, or "MAX" at the top level.
    static std::string Level(int level, bool atTop);
};
