/*
 * Reads an amount label back into the range of whole amounts it may stand for. Spaces, sign and
 * unit are stripped first, then the digits are gathered as integers and scaled, and a shortened
 * form is widened by its rounding.
 */
#include "app/autopilot/AmountText.h"

#include <cctype>
#include <cstdlib>

std::optional<ShownAmount> ParseShownAmount(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t scale = 1;
    if (!text.empty()) {
        const char unit = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
        if (unit == 'K') scale = 1000;
        if (unit == 'M') scale = 1000000;
        if (scale != 1) text.remove_suffix(1);
    }

    // Whole part and decimals, kept as integers so "1.50" is exactly 150 hundredths.
    std::int64_t whole = 0;
    std::int64_t decimals = 0;
    int decimalDigits = 0;
    bool anyDigit = false;
    bool point = false;
    for (char c : text) {
        // A second point falls through to the digit test and is refused.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        anyDigit = true;
        if (whole > 1'000'000'000'000LL) return std::nullopt;
        if (point) {
            // Decimals after the sixth are dropped, though they must still be digits.
            if (decimalDigits < 6) {
                decimals = decimals * 10 + (c - '0');
                ++decimalDigits;
            }
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    if (!anyDigit) return std::nullopt;

    // For "1.50K" the last digit is worth 1000 / 10 / 10 = 10.
    std::int64_t unitOfLastDigit = scale;
    for (int i = 0; i < decimalDigits; ++i) unitOfLastDigit /= 10;
    if (unitOfLastDigit < 1) unitOfLastDigit = 1;
    std::int64_t pow10 = 1;
    for (int i = 0; i < decimalDigits; ++i) pow10 *= 10;
    // "1.50K" gives 1 * 1000 + 50 * 1000 / 100 = 1500.
    const std::int64_t value = whole * scale + decimals * scale / pow10;

    // A shortened form was rounded to its last digit: half a digit either way.
    ShownAmount out;
    if (scale == 1) {
        out = {value, value};
    } else {
        const std::int64_t half = unitOfLastDigit / 2;
        // Both ends are inclusive, hence the -1: "1.50K" becomes 1495 to 1504.
        out = {value - half, value + (unitOfLastDigit - half) - 1};
        // "0K" would start at -500; it becomes 0 to 499.
        if (out.low < 0) out.low = 0;
    }
    // Negating swaps the ends: "-1.50K" is -1504 to -1495.
    if (negative) out = {-out.high, -out.low};
    return out;
}
