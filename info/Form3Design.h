#pragma once
// The design of the About window: its controls, their stacking and focus
// order, and the letter its text box shows.

#include <QStringList>
#include <span>

#include "game/Design.h"

namespace tobrel {

inline constexpr int form3WidthTwips = 7170;   // 478 px
inline constexpr int form3HeightTwips = 3015;  // 201 px
inline constexpr const char *form3Background = ":/assets/board-map1.png";

std::span<const design::Control> form3Controls();
QStringList form3Stacking();  // top first
QStringList form3TabOrder();

// The letter from the game's maker, with Windows line ends.
const char *aboutText();

}  // namespace tobrel
