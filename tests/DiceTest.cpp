// The die: the roll formula's spread and the clock-seeded generator.

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "game/Dice.h"
#include "game/RollSteps.h"

namespace {

// Tests the way from a clock reading to a roll: the reading seeds a generator, random bits become
// a draw from 0 up to but not including 1, and a draw and a base give the roll. The clock is
// passed in as a function, so each test fixes its reading and repeats exactly. Every generator is
// reseeded before its first draw.
TEST(Dice, ReseedsWithTheSameClockReadingStartNewSequences)
{
    tobrel::ClockSeededRandom dice([] { return std::uint64_t{1234567}; });
    dice.reseed();
    const float first = dice.next();
    dice.reseed();
    EXPECT_NE(dice.next(), first);
}

// Every launch of the game must roll its own sequence: the clock reading is
// in the seed, all 64 bits of it.
TEST(Dice, ReseedsWithDifferentClockReadingsStartDifferentSequences)
{
    auto firstDraws = [](std::uint64_t reading) {
        tobrel::ClockSeededRandom dice([reading] { return reading; });
        dice.reseed();
        // Four draws are compared, so one chance match does not make two sequences equal.
        std::vector<float> draws(4);
        for (float &draw : draws)
            draw = dice.next();
        return draws;
    };
    // The pairs differ in bit 0, bit 32 and bit 63. A seed cut to 32 bits would confuse the last
    // two.
    const std::pair<std::uint64_t, std::uint64_t> readings[] = {
        {1000, 1001},
        {1000, 1000 + (std::uint64_t{1} << 32)},
        {0, std::uint64_t{1} << 63},
    };
    for (const auto &[one, other] : readings)
        EXPECT_NE(firstDraws(one), firstDraws(other)) << "readings " << one << " and " << other;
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

// A float holds 24 bits: a conversion of more of them rounds the top values up to 1.0.
TEST(Dice, TheTopRandomBitsStillDrawBelowOne)
{
    EXPECT_EQ(tobrel::unitDraw(0), 0.0f);
    EXPECT_EQ(tobrel::unitDraw(0xFFFFFFFFu), std::nextafter(1.0f, 0.0f));
    // Covers the top 65,536 values.
    for (std::uint32_t bits = 0xFFFFFFFFu; bits >= 0xFFFF0000u; --bits)
        ASSERT_LT(tobrel::unitDraw(bits), 1.0f) << std::hex << bits;
}

TEST(Roll, TheLargestDrawNeverPassesAWholeBase)
{
    const float largest = std::nextafter(1.0f, 0.0f);
    for (int base = 1; base <= 6; ++base)
        EXPECT_EQ(tobrel::rollValue(largest, base), base);
    EXPECT_EQ(tobrel::rollValue(0.0f, -2), 1) << "an exact 0 draw rolls 1 whatever the base";
}

TEST(Roll, SpreadsAsTheBaseSays)
{
    struct Case {
        double base;
        std::map<std::int64_t, double> chances;
    };
    // With base 2.5, draws below 0.4 roll 1, those below 0.8 roll 2 and the last fifth rolls 3.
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
        // Catches a roll outside the table, which the loop below would never look up.
        ASSERT_EQ(counts.size(), c.chances.size()) << "base " << c.base;
        // For a chance of one half the standard deviation is about 0.0011, so 0.01 leaves ample
        // room.
        for (const auto &[roll, chance] : c.chances)
            EXPECT_NEAR(counts[roll] / double(draws), chance, 0.01) << "base " << c.base << ", roll " << roll;
    }
}

}  // namespace
