#include "game/CustomBase.h"

#include <charconv>
#include <cmath>

namespace tobrel {

std::optional<double> readCustomBase(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace tobrel
