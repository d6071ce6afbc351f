/*
 * Checks the text produced for weights, scaled decimals and levels, with tables of inputs and
 * expected strings. Ties round away from zero on the decimal digits, and the global locale has no
 * influence on the result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "game/ui/NumberFormat.h"

namespace {

TEST(NumberFormat, WeightsShowOneDecimalOfTheirShortestFormAndKG) {
    struct Case {
        float kg;
        const char* text;
    };
    // A negative weight that rounds to zero loses its sign, as -0.04 does, while -0.25 keeps it.
    const Case cases[] = {
        {0.0f, "0.0KG"},
        {1.5f, "1.5KG"},
        {1.8f, "1.8KG"},
        {0.25f, "0.3KG"},  // a tie rounds away from zero
        {1.05f, "1.1KG"},  // 1.05f is 1.04999995 in binary; the digits it reads as are a tie
        {0.35f, "0.4KG"},
        {1.04f, "1.0KG"},
        {9.96f, "10.0KG"},
        {0.04f, "0.0KG"},
        {1e-7f, "0.0KG"},
        {-0.25f, "-0.3KG"},
        {-0.04f, "0.0KG"},
        {0.5f + 0.3f + 0.5f, "1.3KG"},
        {123456.0f, "123456.0KG"},
        {3e20f, "300000000000000000000.0KG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::Weight(c.kg), c.text);
    }
    EXPECT_EQ(NumberFormat::WeightLimit(1.8f), "MAX:1.8KG");
}

TEST(NumberFormat, DecimalRoundsTiesAwayFromZeroOnTheDigits) {
    struct Case {
        std::int64_t mantissa;
        int exponent;
        int decimals;
        const char* text;
    };
    // The value is the mantissa times ten to the exponent: {1125, -3, 2} is 1.125 and its last
    // digit carries it to 1.13. The smallest 64-bit integer is listed because its magnitude does
    // not fit the signed type.
    const Case cases[] = {
        {1125, -3, 2, "1.13"},
        {-1125, -3, 2, "-1.13"},
        {1124, -3, 2, "1.12"},
        {9995, -3, 2, "10.00"},
        {5, -3, 2, "0.01"},
        {4, -3, 2, "0.00"},
        {5, -4, 2, "0.00"},  // the rounding digit is one of the zeros before it
        {12, 0, 2, "12.00"},
        {12, 3, 0, "12000"},
        {15, -1, 0, "2"},
        {std::numeric_limits<std::int64_t>::min(), 0, 0, "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), -18, 1, "9.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::Decimal(c.mantissa, c.exponent, c.decimals), c.text);
    }
}

// A locale whose decimal point is a comma.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberFormat, APointWhateverTheLocale) {
    // The new locale takes ownership of the facet, so nothing deletes it here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string weight = NumberFormat::Weight(1.5f);
    const std::string decimal = NumberFormat::Decimal(1125, -3, 2);
    // Put back before the checks, so later tests run under the former locale.
    std::locale::global(previous);
    EXPECT_EQ(weight, "1.5KG");
    EXPECT_EQ(decimal, "1.13");
}

TEST(NumberFormat, LevelsShowLVOrMAX) {
    EXPECT_EQ(NumberFormat::Level(3, false), "LV.3");
    EXPECT_EQ(NumberFormat::Level(5, true), "MAX");
}

}  // namespace
