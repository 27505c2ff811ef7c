// The die: the roll formula's spread and the clock-seeded generator.

#include <gtest/gtest.h>
#include <map>
#include <random>

#include "game/Dice.h"
#include "game/RollSteps.h"

namespace {

// The clock is stuck at one reading, so the second reseed() has to differ by something other than
// the time.
TEST(Dice, ReseedsWithTheSameClockReadingStartNewSequences)
{
    tobrel::ClockSeededRandom dice([] { return std::uint64_t{1234567}; });
    dice.reseed();
    const float first = dice.next();
    dice.reseed();
    EXPECT_NE(dice.next(), first);
}

TEST(Dice, DrawsStayBelowOne)
{
    tobrel::ClockSeededRandom dice([] { return std::uint64_t{42}; });
    dice.reseed();
    for (int i = 0; i < 100000; ++i) {
        const float r = dice.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// The expected rolls fit floor(r * base) + 1. With base 3 a draw just below 1 gives 2 + 1 = 3, and
// a draw of 1 would give 4, which is why DrawsStayBelowOne matters.
TEST(Roll, TheLargestDrawNeverPassesAWholeBase)
{
    const float largest = std::nextafter(1.0f, 0.0f);
    for (int base = 1; base <= 6; ++base)
        EXPECT_EQ(tobrel::rollValue(largest, base), base);
    EXPECT_EQ(tobrel::rollValue(0.0f, -2), 1) << "an exact 0 draw rolls 1 whatever the base";
}

// With base 2.5 a draw below 0.4 rolls 1, one below 0.8 rolls 2 and the rest roll 3, so 3 gets
// only 0.2 of them.
TEST(Roll, SpreadsAsTheBaseSays)
{
    struct Case {
        double base;
        std::map<std::int64_t, double> chances;
    };
    const Case cases[] = {
        {3, {{1, 1 / 3.0}, {2, 1 / 3.0}, {3, 1 / 3.0}}},
        {2.5, {{1, 0.4}, {2, 0.4}, {3, 0.2}}},
        {1, {{1, 1.0}}},
        {0, {{1, 1.0}}},
        {-2, {{-1, 0.5}, {0, 0.5}}},
    };
    constexpr int draws = 200000;
    for (const Case &c : cases) {
        tobrel::ClockSeededRandom dice([] { return std::uint64_t{20261226}; });
        dice.reseed();
        std::map<std::int64_t, int> counts;
        for (int i = 0; i < draws; ++i)
            ++counts[tobrel::rollValue(dice.next(), c.base)];
        // Catches rolls outside the table, which the loop below would not visit.
        ASSERT_EQ(counts.size(), c.chances.size()) << "base " << c.base;
        for (const auto &[roll, chance] : c.chances)
            EXPECT_NEAR(counts[roll] / double(draws), chance, 0.01) << "base " << c.base << ", roll " << roll;
    }
}

}  // namespace
