/*
 * Holds the layout of the game window as constant tables and turns them into the lists the window
 * is built from. The fixed rows cover frames, boards, buttons, score boxes and labels, while the
 * rows for the pieces are made from the tracks in Tracks.h. Container fields, stacking and tab
 * order all refer to controls by name, so a renamed control has to be renamed in each of them. The
 * functions only read constant data and can be called in any order.
 */
#include "game/TobrelMainDesign.h"

#include <algorithm>
#include <array>

#include "game/Tracks.h"

namespace tobrel {

using design::Control;
using design::Font;
using design::Kind;

namespace {

// The alpha byte is 0 in these colours. QColor built from a QRgb ignores it, but QColor::fromRgba
// would read the same value as fully transparent.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb blue = 0x0000FF;
constexpr QRgb maroon = 0x800000;
constexpr Font sans12Bold{"MS Sans Serif", 12, true};
constexpr Font sans13Regular{"MS Sans Serif", 13.5, false};
constexpr Font sans24Bold{"MS Sans Serif", 24, true};
constexpr auto centred = Qt::AlignHCenter;

// Places are left, top, width and height in twips, 15 to a pixel: Command1 is 1170 by 330, or 78
// by 22 px. Command1 and Command2 share one place, as do Command6 and Command5, so showing both of
// a pair puts one over the other. Player 1's score is in Text1 on map 1 but in Text4 on map 2; the
// table behind rollRows names these boxes too, so a rename must reach it. A size larger than the
// number of rows would leave empty rows at the end.
const std::array<Control, 26> controls{{
    {.name = "Frame2", .kind = Kind::Frame, .place = {0, 0, 8520, 6210}},
    {.name = "Picture32", .kind = Kind::Picture, .container = "Frame2", .place = {0, 105, 8460, 6060},
     .caption = ":/assets/board-map1.png", .border = true},
    {.name = "Frame1", .kind = Kind::Frame, .place = {0, 105, 8520, 6210}, .shown = false},
    {.name = "Picture31", .kind = Kind::Picture, .container = "Frame1", .place = {0, 105, 8460, 6060},
     .caption = ":/assets/board-map2.png", .border = true},

    // Map 1
    {.name = "Command1", .kind = Kind::Button, .container = "Picture32", .place = {5880, 5460, 1170, 330},
     .caption = "Player1 Roll", .backColor = white},
    {.name = "Command2", .kind = Kind::Button, .container = "Picture32", .place = {5880, 5460, 1170, 330},
     .caption = "Player 1 Roll", .shown = false},
    {.name = "Command3", .kind = Kind::Button, .container = "Picture32", .place = {7245, 5460, 1065, 330},
     .caption = "Player 2 Roll", .shown = false},
    {.name = "Text1", .kind = Kind::TextBox, .container = "Picture32", .place = {4410, 105, 435, 420},
     .font = sans12Bold, .color = blue},
    {.name = "Text2", .kind = Kind::TextBox, .container = "Picture32", .place = {4410, 525, 435, 420},
     .font = sans12Bold, .color = blue},
    {.name = "Label5", .kind = Kind::Label, .container = "Picture32", .place = {105, 105, 510, 195},
     .caption = "version"},
    {.name = "Label6", .kind = Kind::Label, .container = "Picture32", .place = {2310, 315, 840, 360},
     .caption = "Score:", .font = sans13Regular, .color = blue, .align = centred},
    {.name = "Label2", .kind = Kind::Label, .container = "Picture32", .place = {3255, 105, 1065, 300},
     .caption = "Player 1:", .font = sans12Bold, .align = centred},
    {.name = "Label1", .kind = Kind::Label, .container = "Picture32", .place = {3255, 630, 630, 300},
     .caption = "CPU:", .font = sans12Bold},
    {.name = "Label3", .kind = Kind::Label, .container = "Picture32", .place = {1890, 5355, 1110, 555},
     .caption = "Start", .font = sans24Bold, .color = maroon, .align = centred},
    {.name = "Label4", .kind = Kind::Label, .container = "Picture32", .place = {6330, 0, 1410, 555},
     .caption = "Finish", .font = sans24Bold, .color = maroon, .align = centred},

    // Map 2
    {.name = "Command6", .kind = Kind::Button, .container = "Picture31", .place = {5985, 5565, 1170, 330},
     .caption = "Player1 Roll", .backColor = white},
    {.name = "Command5", .kind = Kind::Button, .container = "Picture31", .place = {5985, 5565, 1170, 330},
     .caption = "Player 1 Roll", .shown = false},
    {.name = "Command4", .kind = Kind::Button, .container = "Picture31", .place = {7245, 5565, 1065, 330},
     .caption = "Player 2 Roll", .shown = false},
    {.name = "Text4", .kind = Kind::TextBox, .container = "Picture31", .place = {3570, 5145, 435, 420},
     .font = sans12Bold, .color = blue},
    {.name = "Text3", .kind = Kind::TextBox, .container = "Picture31", .place = {3570, 5565, 435, 420},
     .font = sans12Bold, .color = blue},
    {.name = "Label12", .kind = Kind::Label, .container = "Picture31", .place = {120, 120, 2190, 195},
     .caption = "version"},
    {.name = "Label7", .kind = Kind::Label, .container = "Picture31", .place = {2415, 4725, 840, 360},
     .caption = "Score:", .font = sans13Regular, .color = blue, .align = centred},
    {.name = "Label8", .kind = Kind::Label, .container = "Picture31", .place = {2415, 5145, 1065, 300},
     .caption = "Player 1:", .font = sans12Bold, .align = centred},
    {.name = "Label9", .kind = Kind::Label, .container = "Picture31", .place = {2415, 5670, 630, 300},
     .caption = "CPU:", .font = sans12Bold},
    {.name = "Label10", .kind = Kind::Label, .container = "Picture31", .place = {210, 5355, 1110, 555},
     .caption = "Start", .font = sans24Bold, .color = maroon, .align = centred},
    {.name = "Label11", .kind = Kind::Label, .container = "Picture31", .place = {6825, 105, 1410, 555},
     .caption = "Finish", .font = sans24Bold, .color = maroon, .align = centred},
}};

// The piece pictures by board, player and picture A or B.
constexpr const char *piecePictures[2][2][2] = {
    {{":/assets/piece-map1-player1-A.png", ":/assets/piece-map1-player1-B.png"},
     {":/assets/piece-map1-player2-A.png", ":/assets/piece-map1-player2-B.png"}},
    {{":/assets/piece-map2-player1-A.png", ":/assets/piece-map2-player1-B.png"},
     {":/assets/piece-map2-player2-A.png", ":/assets/piece-map2-player2-B.png"}},
};

// In the design only map 2's start pieces are shown.
constexpr std::array<const char *, 2> piecesShownInDesign{"Picture33", "Picture57"};

// The picture numbers run against the map numbers. Any value other than 1 means map 2, the same
// rule track() follows.
const char *boardOf(int map) { return map == 1 ? "Picture32" : "Picture31"; }

// Both ends are included, and the names count down when from is the larger: pictures(80, 33) gives
// 48 names, Picture80 first. Equal ends give one name.
QStringList pictures(int from, int to)
{
    QStringList names;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        names << QStringLiteral("Picture%1").arg(n);
    return names;
}

// Each menu row stands before the rows that name it, so one pass from the top meets every parent
// first. The name of each Item with _Click added is a slot of TobrelMain. The rows checked at the
// start, one player, base 3 and map 1, agree with the controls table, where Frame2 and Command1
// are shown.
const std::array<MenuEntry, 23> menus{{
    {.name = "MenuFile", .kind = MenuEntry::Menu, .caption = "&File"},
    {.name = "MenuNewgame", .kind = MenuEntry::Item, .menu = "MenuFile", .caption = "&New Game", .shortcut = "F2"},
    {.name = "lol2", .kind = MenuEntry::Separator, .menu = "MenuFile", .caption = "-"},
    {.name = "MenuQuit", .kind = MenuEntry::Item, .menu = "MenuFile", .caption = "&Quit", .shortcut = "Ctrl+Q"},
    {.name = "options", .kind = MenuEntry::Menu, .caption = "&Options"},
    {.name = "players", .kind = MenuEntry::Menu, .menu = "options", .caption = "Players"},
    {.name = "play1", .kind = MenuEntry::Item, .menu = "players", .caption = "1", .checkable = true, .checked = true},
    {.name = "play2", .kind = MenuEntry::Item, .menu = "players", .caption = "2", .checkable = true},
    {.name = "rand", .kind = MenuEntry::Menu, .menu = "options", .caption = "Random Base"},
    {.name = "speed2", .kind = MenuEntry::Item, .menu = "rand", .caption = "2", .checkable = true},
    {.name = "speed3", .kind = MenuEntry::Item, .menu = "rand", .caption = "3", .checkable = true, .checked = true},
    {.name = "speed4", .kind = MenuEntry::Item, .menu = "rand", .caption = "4", .checkable = true},
    {.name = "speed5", .kind = MenuEntry::Item, .menu = "rand", .caption = "5", .checkable = true},
    {.name = "speed6", .kind = MenuEntry::Item, .menu = "rand", .caption = "6", .checkable = true},
    {.name = "lol5", .kind = MenuEntry::Separator, .menu = "rand", .caption = "-"},
    {.name = "speed7", .kind = MenuEntry::Item, .menu = "rand", .caption = "Custom", .checkable = true},
    {.name = "Maps", .kind = MenuEntry::Menu, .menu = "options", .caption = "Maps"},
    {.name = "map1", .kind = MenuEntry::Item, .menu = "Maps", .caption = "1", .checkable = true, .checked = true},
    {.name = "map2", .kind = MenuEntry::Item, .menu = "Maps", .caption = "2", .checkable = true},
    {.name = "help", .kind = MenuEntry::Menu, .caption = "&Help"},
    {.name = "Features", .kind = MenuEntry::Item, .menu = "help", .caption = "&Features"},
    {.name = "lol3", .kind = MenuEntry::Separator, .menu = "help", .caption = "-"},
    {.name = "MenuHelp", .kind = MenuEntry::Item, .menu = "help", .caption = "&About"},
}};

}  // namespace

// Map and player count from 1 and the letter from 'A', so each is shifted to an index from 0:
// piecePicture(2, 1, 'B') reads [1][0][1]. The range is not checked, so map and player must be 1
// or 2 and picture 'A' or 'B'.
QString piecePicture(int map, int player, char picture)
{
    return QString::fromLatin1(piecePictures[map - 1][player - 1][picture - 'A']);
}

// Gives 104 rows: the 26 fixed ones, 30 pieces for map 1 (15 track rows, two players) and 48 for
// map 2 (24 track rows). The vector is built anew on each call and belongs to the caller.
std::vector<Control> tobrelMainControls()
{
    // The fixed rows go first because the piece rows name Picture32 or Picture31 as their
    // container.
    std::vector<Control> rows(controls.begin(), controls.end());
    for (int map = 1; map <= 2; ++map) {
        for (const TrackRow &square : track(map)) {
            for (int player = 1; player <= 2; ++player) {
                const PieceBox &box = player == 1 ? square.player1 : square.player2;
                // Names are compared as text, since equal literals need not share an address. The
                // other 76 pieces come out hidden, map 1's start pieces among them.
                const bool shown = std::find_if(piecesShownInDesign.begin(), piecesShownInDesign.end(), [&](const char *name) {
                    return qstrcmp(name, box.name) == 0;
                }) != piecesShownInDesign.end();
                // A picture row carries its image path in caption. Row 4 of map 2, for example,
                // puts player 1's Picture37 at 1680, 1890 inside Picture31, or 112, 126 px, with
                // picture B.
                rows.push_back({.name = box.name, .kind = Kind::Picture, .container = boardOf(map),
                                .place = {box.left, box.top, pieceWidthTwips, pieceHeightTwips},
                                .caption = piecePictures[map - 1][player - 1][square.picture - 'A'], .shown = shown});
            }
        }
    }
    return rows;
}

// Names 100 of the 104 controls; the two frames and two boards are left out. The piece ranges must
// match Tracks.h: 1 to 30 on map 1 and 33 to 80 on map 2, with 31 and 32 being the boards. Map 2
// counts down, which puts player 2's pieces (80 to 57) above player 1's (56 to 33).
QStringList tobrelMainStacking()
{
    return QStringList{"Command1", "Command2", "Command3", "Text1", "Text2"} + pictures(1, 30)
        + QStringList{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}
        + QStringList{"Command5", "Command6"} + pictures(80, 33) + QStringList{"Command4", "Text3", "Text4"}
        + QStringList{"Label7", "Label8", "Label9", "Label10", "Label11", "Label12"};
}

// Labels and frames are left out, which leaves 90 names. Map 1's part is its stacking order
// reversed, from Picture30 back to Command1. Map 2's pieces close the list, apart from their board
// and buttons at its head.
QStringList tobrelMainTabOrder()
{
    return QStringList{"Picture31", "Text4", "Text3", "Command4", "Command5", "Command6", "Picture32"} + pictures(30, 1)
        + QStringList{"Text2", "Text1", "Command3", "Command2", "Command1"} + pictures(33, 80);
}

// The span points into the constant table, so it stays valid after the call.
std::span<const MenuEntry> tobrelMainMenus() { return menus; }

}  // namespace tobrel
