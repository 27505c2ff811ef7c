// Reading a custom random base: which texts read as which number, and how
// the texts that read roll.

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "game/CustomBase.h"
#include "game/RollSteps.h"

namespace {

using tobrel::readCustomBase;

const std::string tinyFraction = "0." + std::string(99'997, '0') + "5";  // 100,000 characters

struct Reading {
    std::string text;
    std::optional<double> value;  // nothing: refused
};

std::ostream &operator<<(std::ostream &out, const Reading &r)
{
    return out << '"' << r.text.substr(0, 20) << (r.text.size() > 20 ? "...\"" : "\"");
}

TEST(CustomBase, ReadsPlainNumbersAndRefusesTheRest)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::optional<double> refused;
    const Reading cases[] = {
        // Whole and decimal numbers, an optional sign, "." as the decimal mark.
        {"4", 4}, {"0", 0}, {"1", 1}, {"-2", -2}, {"2.5", 2.5}, {"-2.5", -2.5}, {"0.5", 0.5},
        {"3.14159", 3.14159}, {".5", 0.5}, {"5.", 5}, {"-.5", -0.5}, {"007", 7}, {"+3", 3}, {"-0", 0},
        {"0.1", 0.1}, {"0.000001", 0.000001},
        // Blanks around the number are no part of it.
        {" 4", 4}, {"4 ", 4}, {"\t-2\t", -2}, {"  +2.5  ", 2.5},
        // The bound is a million either way.
        {"1000000", 1'000'000}, {"-1000000", -1'000'000}, {"1000000.000", 1'000'000},
        {"0000000000001000000", 1'000'000},
        {"1000000.1", refused}, {"1000001", refused}, {"-1000001", refused}, {"99999999", refused},
        {std::string(100'000, '1'), refused}, {"-" + std::string(400, '9') + ".5", refused},
        // A fraction too small for a double still reads as a fraction, sign and all.
        {tinyFraction, tiny}, {"-" + tinyFraction, -tiny},
        // No number.
        {"", refused}, {"   ", refused}, {"\t", refused}, {std::string(100'000, ' '), refused},
        {"abc", refused}, {"3abc", refused}, {"abc3", refused}, {"4 4", refused}, {"- 4", refused},
        {".", refused}, {"-", refused}, {"+", refused}, {"+-4", refused}, {"--4", refused}, {"1.2.3", refused},
        {"nan", refused}, {"NaN", refused}, {"-nan", refused}, {"inf", refused}, {"-inf", refused},
        {"infinity", refused},
        // Forms left out: exponents, hexadecimal, "," for either mark.
        {"1e3", refused}, {"1e999", refused}, {"-1e999", refused}, {"1e-320", refused}, {"0x10", refused},
        {"1,5", refused}, {"1,000", refused},
        // Digits and blanks of other scripts, and a stray NUL.
        {"\xD9\xA3", refused}, {"\xEF\xBC\x93", refused}, {"4\xC2\xA0", refused}, {std::string("4\0", 2), refused},
    };
    for (const Reading &c : cases)
        EXPECT_EQ(readCustomBase(c.text), c.value) << c;
}

TEST(CustomBase, EveryTextThatReadsRollsByTheFormula)
{
    const float largest = std::nextafter(1.0f, 0.0f);
    const float smallest = std::numeric_limits<float>::denorm_min();
    struct Case {
        std::string text;
        float r;
        std::int64_t roll;
    };
    const Case cases[] = {
        {"3", largest, 3}, {"3", 0.0f, 1},
        {"1", largest, 1}, {"0", largest, 1}, {"0.5", largest, 1}, {"-0", 0.5f, 1}, {tinyFraction, largest, 1},
        {"2.5", 0.79f, 2}, {"2.5", 0.81f, 3}, {"2.5", largest, 3},
        {"-2", 0.0f, 1}, {"-2", 0.25f, 0}, {"-2", largest, -1},
        {"-0.5", smallest, 0}, {"-0.5", largest, 0},
        // However small a negative base, only an exact 0 draw rolls 1.
        {"-" + tinyFraction, smallest, 0}, {"-" + tinyFraction, 0.0f, 1},
        {"1000000", largest, 1'000'000}, {"-1000000", largest, -999'999}, {"-1000000", 0.0f, 1},
    };
    for (const Case &c : cases) {
        const double base = tobrel::baseNumber(tobrel::RandomBase(c.text));
        EXPECT_EQ(tobrel::rollValue(c.r, base), c.roll) << '"' << c.text.substr(0, 12) << "\" with r = " << c.r;
    }
}

}  // namespace
