/*
 * Pins the random generator down in two ways: exact outputs for fixed seeds, and properties
 * checked over thousands of draws. The exact tests compare raw 64-bit words, integers and floats,
 * so a change to the algorithm, or to how many words a draw uses up, shows there. The rest check
 * bounds, bias and degenerate ranges. Each generator starts from a fixed seed, so a failure
 * repeats on the next run.
 */
#include "engine/time/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, SeedGivesTheSameGoldenSequenceEverywhere) {
    Random random(42);
    EXPECT_EQ(random.NextUInt64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(random.NextUInt64(), 0x6104d9866d113a7eull);
    EXPECT_EQ(random.NextUInt64(), 0xae17533239e499a1ull);
    EXPECT_EQ(random.NextUInt64(), 0xecb8ad4703b360a1ull);

    random.Seed(42);
    std::vector<int> ints;
    // The first four follow the words above, taken as fractions of 2^64 and scaled by ten: 0.084,
    // 0.379, 0.680 and 0.925 give 0, 3, 6 and 9.
    for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 10));
    EXPECT_EQ(ints, (std::vector<int>{0, 3, 6, 9, 9, 7, 7, 8}));

    random.Seed(42);
    // One call uses one word, and the high bits decide the value: 0x1578 / 65536 is about 0.0839.
    EXPECT_EQ(random.Value(), 0.0838629678f);
    EXPECT_EQ(random.Value(), 0.378980249f);
    EXPECT_EQ(random.Value(), 0.680043459f);
    EXPECT_EQ(random.Value(), 0.924692988f);
}

TEST(RandomTest, ReseedingReplaysAMixedSequence) {
    const auto draw = [](Random& r) {
        std::vector<double> out;
        for (int i = 0; i < 100; ++i) {
            out.push_back(r.Range(-5, 17));
            out.push_back(r.Range(1.0f, 2.0f));
            out.push_back(r.Value());
        }
        return out;
    };
    Random a(2024), b(2024), c(2025);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    a.Seed(2024);
    EXPECT_EQ(draw(a), first);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    struct Case {
        int min, max;
        int lowest, highest;  // what must come out, at both ends
    };
    // An empty or reversed range gives its min: (5, 5) and (5, 2) must both yield 5 on each draw.
    const Case cases[] = {
        {0, 3, 0, 2},     {-2, 2, -2, 1},       {0, 1, 0, 0},
        {5, 5, 5, 5},     {5, 2, 5, 5},         {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 2},
    };
    Random random(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << " .. " << c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(random.Range(c.min, c.max));
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
        if (c.max > c.min) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        // This span is 2^32 - 1, so computing max - min in int would overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, IntegerRangeIsUnbiased) {
    // A span that does not divide 2^32 shows modulo bias if the rejection step is wrong.
    Random random(99);
    const int span = 3;
    std::vector<int> counts(span);
    for (int i = 0; i < 300000; ++i) ++counts.at(random.Range(0, span));
    // The standard deviation of a count is about 258 here and 94 for the eighths, so both
    // tolerances are above five deviations.
    for (int count : counts) EXPECT_NEAR(count, 100000, 1500);

    std::vector<int> eighths(8);
    for (int i = 0; i < 80000; ++i) ++eighths.at(random.Range(0, 8));
    for (int count : eighths) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    // Seeds found to draw exactly 1 and exactly 0 first.
    Random top(8280086);
    EXPECT_EQ(top.Value(), 1.0f);
    top.Seed(8280086);
    EXPECT_EQ(top.Range(2.0f, 3.0f), 3.0f);
    top.Seed(8280086);
    // With ends like these, min + (max - min) can round to a neighbour of max, yet the result must
    // equal max.
    EXPECT_EQ(top.Range(-1e-7f, 0.1f), 0.1f);

    Random bottom(15115159);
    EXPECT_EQ(bottom.Value(), 0.0f);
    bottom.Seed(15115159);
    EXPECT_EQ(bottom.Range(2.0f, 3.0f), 2.0f);
}

TEST(RandomTest, FloatRangeStaysWithinItsBounds) {
    struct Case {
        float a, b;
    };
    // Reversed ends are allowed, and FLT_MAX - (-FLT_MAX) overflows to infinity if computed as a
    // float.
    const Case cases[] = {{0.0f, 1.0f}, {-3.5f, 2.25f}, {5.0f, 1.0f}, {7.0f, 7.0f},
                          {-FLT_MAX, FLT_MAX}, {1e-30f, 2e-30f}};
    Random random(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " .. " << c.b);
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        for (int i = 0; i < 5000; ++i) {
            const float v = random.Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

}  // namespace
}  // namespace engine
