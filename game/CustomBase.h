#pragma once
// Reading a custom random base typed by the user. No toolkit in here.
//
// What reads as a number: an optional sign ("-" or "+"), digits with at most
// one "." as the decimal mark (whatever the locale), at least one digit, and
// blanks (spaces, tabs) around it: "4", "-2", "2.5", ".5", "5.", " +3 ".
// Everything else is refused: letters, the empty text, "," (a decimal mark
// in some places and a thousands mark in others, so it can't be read without
// guessing), exponents ("1e3"), hexadecimal, NaN, infinity, digits of other
// scripts, and any value beyond customBaseLimit either way.

#include <optional>
#include <string_view>

namespace tobrel {

// The largest size of a custom base. A roll is then at most a million
// squares either way, so neither floor(r × base) + 1 nor a square that adds
// up rolls press after press can overflow a 64-bit whole number.
inline constexpr double customBaseLimit = 1'000'000;

// The number that `text` spells, or nothing when it spells none or is too
// large. A fraction too small for a double reads as the smallest double of
// its sign, never as 0, so it rolls as the fraction it is.
std::optional<double> readCustomBase(std::string_view text);

}  // namespace tobrel
