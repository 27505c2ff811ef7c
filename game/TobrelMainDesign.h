#pragma once
// The design of the game window: its controls, their stacking and focus
// order, and its menu bar.

#include <QStringList>
#include <vector>

#include "game/Design.h"

namespace tobrel {

inline constexpr int clientWidthTwips = 8460;   // 564 px
inline constexpr int clientHeightTwips = 6285;  // 419 px

// Every control of the window, parents before children; the piece boxes come
// from the track tables.
std::vector<design::Control> tobrelMainControls();

// Top first, board by board.
QStringList tobrelMainStacking();
QStringList tobrelMainTabOrder();

// The picture a piece box shows.
QString piecePicture(int map, int player, char picture);

struct MenuEntry {
    enum Kind { Menu, Item, Separator };
    const char *name;
    Kind kind;
    const char *menu = nullptr;  // the menu that holds it; nullptr = the menu bar
    const char *caption;
    const char *shortcut = nullptr;
    bool checkable = false;
    bool checked = false;
};

std::span<const MenuEntry> tobrelMainMenus();

}  // namespace tobrel
