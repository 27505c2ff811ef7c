#pragma once
// The design of the Features window: ten labels in two columns and a close
// button.

#include <span>

#include "game/Design.h"

namespace tobrel {

inline constexpr int form4WidthTwips = 5895;   // 393 px
inline constexpr int form4HeightTwips = 3345;  // 223 px

std::span<const design::Control> form4Controls();

}  // namespace tobrel
