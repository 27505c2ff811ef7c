#include "game/CustomBase.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tobrel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<double> readCustomBase(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Digits, at most one ".", at least one digit; the whole part's leading
    // zeros don't count towards its size.
    std::size_t digits = 0;
    std::size_t wholeDigits = 0;  // significant digits before the "."
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            ++digits;
            if (!point && (wholeDigits > 0 || c != '0'))
                ++wholeDigits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // Eight whole digits are at least ten million: too large, however long.
    if (wholeDigits > 7)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // With at most seven whole digits only a tiny fraction is out of range.
        value = std::numeric_limits<double>::denorm_min();
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    if (negative)
        value = -value;
    if (!std::isfinite(value) || std::fabs(value) > customBaseLimit)
        return std::nullopt;
    return value;
}

}  // namespace tobrel
