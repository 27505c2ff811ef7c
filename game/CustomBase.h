#pragma once
// Reading a custom random base typed by the user. No toolkit in here.

#include <optional>
#include <string_view>

namespace tobrel {

// The number that `text` spells, or nothing when it spells none.
std::optional<double> readCustomBase(std::string_view text);

}  // namespace tobrel
