/*
 * Builds panel text by working on decimal digits rather than on floats. The float Decimal splits
 * its value into an integer mantissa and a power of ten, then passes them to the integer Decimal,
 * which scales, rounds and places the point. The weight forms go through the same path, so they
 * share its rounding.
 */
#include "game/ui/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    // The carry runs from the last digit: "129" becomes "130", while "99" turns to "00" and leaves
    // the loop to gain a leading 1.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string NumberFormat::Decimal(std::int64_t mantissa, int exponent, int decimals) {
    if (decimals < 0) decimals = 0;
    const bool negative = mantissa < 0;
    // Through unsigned, so the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
    std::string digits = std::to_string(magnitude);

    // From here `digits` counts units of the last decimal shown, rounded on the digits
    // themselves: no float and no overflow, whatever the exponent.
    const long long shift = static_cast<long long>(exponent) + decimals;
    if (shift >= 0) {
        digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        // Digits to cut off the end. For 1125 x 10^-3 at 2 decimals the shift is -1: the cut digit
        // is 5, so 112 rounds up to 113 and prints as 1.13.
        const auto drop = static_cast<std::size_t>(-shift);
        // More places cut than there are digits means less than a tenth of the last unit, so it is
        // zero without looking at a digit.
        if (drop > digits.size()) {
            digits = "0";
        } else {
            const bool up = digits[digits.size() - drop] >= '5';
            digits.resize(digits.size() - drop);
            // All digits were cut, but the first may still round up: 7 with one place cut becomes
            // "0", then "1".
            if (digits.empty()) digits = "0";
            if (up) Increment(digits);
        }
    }

    const auto places = static_cast<std::size_t>(decimals);
    // Guarantees a digit before the point: 5 units at 2 decimals are padded to "005" and print as
    // 0.05.
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string out;
    out.reserve(digits.size() + 2);
    // The sign is decided after rounding, so -0.04 at one decimal shows 0.0 and not -0.0.
    if (negative && digits.find_first_not_of('0') != std::string::npos) out += '-';
    out.append(digits, 0, digits.size() - places);
    if (places > 0) {
        out += '.';
        out.append(digits, digits.size() - places, places);
    }
    return out;
}

std::string NumberFormat::Decimal(float value, int decimals) {
    char buffer[64];
    // Infinity and NaN have no digits to round, so they keep the text to_chars gives them, such as
    // "inf".
    if (!std::isfinite(value)) {
        auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, r.ptr);
    }
    // The shortest round-trip form, "d.ddde+XX": at most 9 digits, so they fit an int64.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::int64_t mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    bool negative = false;
    const char* p = buffer;
    // For 1.05f the text is "1.05e+00", giving mantissa 105 with 2 fraction digits, which is 105 x
    // 10^-2.
    for (; p != r.ptr && *p != 'e'; ++p) {
        if (*p == '-') negative = true;
        else if (*p == '.') inFraction = true;
        else {
            mantissa = mantissa * 10 + (*p - '0');
            if (inFraction) ++fractionDigits;
        }
    }
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is skipped, whereas a minus is left for it
    // to read.
    if (p != r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exponent);
    return Decimal(negative ? -mantissa : mantissa, exponent - fractionDigits, decimals);
}

std::string NumberFormat::Weight(float kg) {
    return Decimal(kg, 1) + "KG";
}

std::string NumberFormat::WeightLimit(float kg) {
    return "MAX:" + Weight(kg);
}

// At the top the level number is ignored.
std::string NumberFormat::Level(int level, bool atTop) {
    return atTop ? std::string("MAX") : "LV." + std::to_string(level);
}
