// Any bytes at all as a custom random base: the reader must never crash or
// hang, must accept exactly the plain numbers the C library reads the same
// way within the bound, and every value it accepts must roll by the formula
// with no overflow.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/CustomBase.h"
#include "game/RollSteps.h"

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "custom base fuzz: %s\n", what);
    std::abort();
}

void check(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The C library's reading of a text made of digits, signs and points only:
// the value, when strtod reads all of it.
std::optional<double> strtodReading(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("0123456789.+-") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);
    char *end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

void checkRolls(std::string_view text, double value)
{
    const double base = tobrel::baseNumber(tobrel::RandomBase(std::string(text)));
    const float draws[] = {0.0f, std::numeric_limits<float>::denorm_min(), 1e-7f, 0.5f,
                           std::nextafter(1.0f, 0.0f)};
    for (float r : draws) {
        const std::int64_t roll = tobrel::rollValue(r, base);
        check(std::llabs(roll) <= static_cast<std::int64_t>(tobrel::customBaseLimit), "a roll beyond the bound");
        if (r == 0.0f)
            check(roll == 1, "an exact 0 draw that does not roll 1");
        else if (value < 0)
            check(roll <= 0 && roll >= std::floor(value) + 1, "a negative base rolling out of floor(b) + 1 .. 0");
        else
            check(roll >= 1 && roll <= std::max(1.0, std::ceil(value)), "a base of 0 or more rolling out of 1 .. b");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> value = tobrel::readCustomBase(text);

    const std::optional<double> reference = strtodReading(trimmed(text));
    const bool inBound = reference && std::isfinite(*reference) && std::fabs(*reference) <= tobrel::customBaseLimit;
    check(value.has_value() == inBound, inBound ? "a plain number in the bound refused" : "a text accepted that the C library reads otherwise");
    if (!value)
        return 0;

    check(std::isfinite(*value) && std::fabs(*value) <= tobrel::customBaseLimit, "an accepted value beyond the bound");
    if (*reference == 0 && text.find_first_of("123456789") != std::string_view::npos)
        check(std::fabs(*value) == std::numeric_limits<double>::denorm_min(), "a tiny fraction that did not read as the smallest double");
    else
        check(*value == *reference, "a value other than the C library's");
    check(std::signbit(*value) == (trimmed(text).front() == '-'), "the sign lost");
    checkRolls(text, *value);
    return 0;
}
