/*
 * Holds the fixed layout of the game window as data and turns it into the lists from which
 * TobrelMain builds itself. The control list starts from the hand-written rows and gains a picture
 * box for both players on each track row, so a change to a track moves its pieces too. Stacking
 * and tab order are lists of the same names, partly made from number ranges. Names tie it
 * together: renaming a control means changing these lists and the window's code as well.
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

constexpr QRgb white = 0xFFFFFF;
constexpr QRgb blue = 0x0000FF;
constexpr QRgb maroon = 0x800000;
constexpr Font sans12Bold{"MS Sans Serif", 12, true};
constexpr Font sans13Regular{"MS Sans Serif", 13.5, false};
constexpr Font sans24Bold{"MS Sans Serif", 24, true};
constexpr auto centred = Qt::AlignHCenter;

// name, kind, container, left, top, width, height, shown, caption, font, colour, back colour, alignment, border
const std::array<Control, 26> controls{{
    {"Frame2", Kind::Frame, nullptr, 0, 0, 8520, 6210, true},
    {"Picture32", Kind::Picture, "Frame2", 0, 105, 8460, 6060, true, ":/assets/board-map1.png", {}, design::defaultColor, design::defaultColor, Qt::AlignLeft, true},
    {"Frame1", Kind::Frame, nullptr, 0, 105, 8520, 6210, false},
    {"Picture31", Kind::Picture, "Frame1", 0, 105, 8460, 6060, true, ":/assets/board-map2.png", {}, design::defaultColor, design::defaultColor, Qt::AlignLeft, true},

    // Map 1
    {"Command1", Kind::Button, "Picture32", 5880, 5460, 1170, 330, true, "Player1 Roll", {}, design::defaultColor, white},
    {"Command2", Kind::Button, "Picture32", 5880, 5460, 1170, 330, false, "Player 1 Roll"},
    {"Command3", Kind::Button, "Picture32", 7245, 5460, 1065, 330, false, "Player 2 Roll"},
    {"Text1", Kind::TextBox, "Picture32", 4410, 105, 435, 420, true, nullptr, sans12Bold, blue},
    {"Text2", Kind::TextBox, "Picture32", 4410, 525, 435, 420, true, nullptr, sans12Bold, blue},
    {"Label5", Kind::Label, "Picture32", 105, 105, 510, 195, true, "version"},
    {"Label6", Kind::Label, "Picture32", 2310, 315, 840, 360, true, "Score:", sans13Regular, blue, design::defaultColor, centred},
    {"Label2", Kind::Label, "Picture32", 3255, 105, 1065, 300, true, "Player 1:", sans12Bold, design::defaultColor, design::defaultColor, centred},
    {"Label1", Kind::Label, "Picture32", 3255, 630, 630, 300, true, "CPU:", sans12Bold},
    {"Label3", Kind::Label, "Picture32", 1890, 5355, 1110, 555, true, "Start", sans24Bold, maroon, design::defaultColor, centred},
    {"Label4", Kind::Label, "Picture32", 6330, 0, 1410, 555, true, "Finish", sans24Bold, maroon, design::defaultColor, centred},

    // Map 2
    {"Command6", Kind::Button, "Picture31", 5985, 5565, 1170, 330, true, "Player1 Roll", {}, design::defaultColor, white},
    {"Command5", Kind::Button, "Picture31", 5985, 5565, 1170, 330, false, "Player 1 Roll"},
    {"Command4", Kind::Button, "Picture31", 7245, 5565, 1065, 330, false, "Player 2 Roll"},
    {"Text4", Kind::TextBox, "Picture31", 3570, 5145, 435, 420, true, nullptr, sans12Bold, blue},
    {"Text3", Kind::TextBox, "Picture31", 3570, 5565, 435, 420, true, nullptr, sans12Bold, blue},
    {"Label12", Kind::Label, "Picture31", 120, 120, 2190, 195, true, "version"},
    {"Label7", Kind::Label, "Picture31", 2415, 4725, 840, 360, true, "Score:", sans13Regular, blue, design::defaultColor, centred},
    {"Label8", Kind::Label, "Picture31", 2415, 5145, 1065, 300, true, "Player 1:", sans12Bold, design::defaultColor, design::defaultColor, centred},
    {"Label9", Kind::Label, "Picture31", 2415, 5670, 630, 300, true, "CPU:", sans12Bold},
    {"Label10", Kind::Label, "Picture31", 210, 5355, 1110, 555, true, "Start", sans24Bold, maroon, design::defaultColor, centred},
    {"Label11", Kind::Label, "Picture31", 6825, 105, 1410, 555, true, "Finish", sans24Bold, maroon, design::defaultColor, centred},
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

// The numbers run against the map order: Picture32 is map 1's board and Picture31 map 2's. A
// number other than 1 counts as map 2, as it does in track().
const char *boardOf(int map) { return map == 1 ? "Picture32" : "Picture31"; }

QStringList pictures(int from, int to)
{
    QStringList names;
    // Both ends are included, and the count runs down when from is the larger: pictures(1, 30)
    // gives 30 names upward, pictures(80, 33) gives 48 from Picture80 down to Picture33.
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        names << QStringLiteral("Picture%1").arg(n);
    return names;
}

// A menu stands above the rows it holds, because buildMenus looks the holder up by name as it
// goes. An item's name also picks its slot: map2 runs map2_Click. The ticks must agree with the
// opening state, such as base 3 from Form_Load and map 1, whose frame is the one shown at first.
const std::array<MenuEntry, 23> menus{{
    {"MenuFile", MenuEntry::Menu, nullptr, "&File"},
    {"MenuNewgame", MenuEntry::Item, "MenuFile", "&New Game", "F2"},
    {"lol2", MenuEntry::Separator, "MenuFile", "-"},
    {"MenuQuit", MenuEntry::Item, "MenuFile", "&Quit", "Ctrl+Q"},
    {"options", MenuEntry::Menu, nullptr, "&Options"},
    {"players", MenuEntry::Menu, "options", "Players"},
    {"play1", MenuEntry::Item, "players", "1", nullptr, true, true},
    {"play2", MenuEntry::Item, "players", "2", nullptr, true},
    {"rand", MenuEntry::Menu, "options", "Random Base"},
    {"speed2", MenuEntry::Item, "rand", "2", nullptr, true},
    {"speed3", MenuEntry::Item, "rand", "3", nullptr, true, true},
    {"speed4", MenuEntry::Item, "rand", "4", nullptr, true},
    {"speed5", MenuEntry::Item, "rand", "5", nullptr, true},
    {"speed6", MenuEntry::Item, "rand", "6", nullptr, true},
    {"lol5", MenuEntry::Separator, "rand", "-"},
    {"speed7", MenuEntry::Item, "rand", "Custom", nullptr, true},
    {"Maps", MenuEntry::Menu, "options", "Maps"},
    {"map1", MenuEntry::Item, "Maps", "1", nullptr, true, true},
    {"map2", MenuEntry::Item, "Maps", "2", nullptr, true},
    {"help", MenuEntry::Menu, nullptr, "&Help"},
    {"Features", MenuEntry::Item, "help", "&Features"},
    {"lol3", MenuEntry::Separator, "help", "-"},
    {"MenuHelp", MenuEntry::Item, "help", "&About"},
}};

}  // namespace

QString piecePicture(int map, int player, char picture)
{
    // Map and player must be 1 or 2 and the letter 'A' or 'B', as they index the table directly:
    // map 2, player 1, 'B' reads [1][0][1].
    return QString::fromLatin1(piecePictures[map - 1][player - 1][picture - 'A']);
}

std::vector<Control> tobrelMainControls()
{
    // The fixed rows go first because they include the boards, which are the parents of the piece
    // boxes. With 15 and 24 track rows for two players, 78 boxes follow the 26 rows, 104 in all.
    std::vector<Control> rows(controls.begin(), controls.end());
    for (int map = 1; map <= 2; ++map) {
        for (const TrackRow &square : track(map)) {
            for (int player = 1; player <= 2; ++player) {
                const PieceBox &box = player == 1 ? square.player1 : square.player2;
                // Compares the text, since equal literals need not share an address. Map 1's start
                // pieces stay hidden until Form_Load shows them.
                const bool shown = std::find_if(piecesShownInDesign.begin(), piecesShownInDesign.end(), [&](const char *name) {
                    return qstrcmp(name, box.name) == 0;
                }) != piecesShownInDesign.end();
                // Left and top are relative to the board picture that contains the box. For a
                // picture the caption field holds the image path.
                rows.push_back({box.name, Kind::Picture, boardOf(map), box.left, box.top, pieceWidthTwips, pieceHeightTwips, shown,
                                piecePictures[map - 1][player - 1][square.picture - 'A']});
            }
        }
    }
    return rows;
}

QStringList tobrelMainStacking()
{
    // Pictures 1 to 30 are map 1's pieces, lowest number on top; map 2's run from 80 down to 33,
    // which puts player 2's above player 1's there. The frames and board pictures are left out.
    return QStringList{"Command1", "Command2", "Command3", "Text1", "Text2"} + pictures(1, 30)
        + QStringList{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}
        + QStringList{"Command5", "Command6"} + pictures(80, 33) + QStringList{"Command4", "Text3", "Text4"}
        + QStringList{"Label7", "Label8", "Label9", "Label10", "Label11", "Label12"};
}

QStringList tobrelMainTabOrder()
{
    // The picture ranges run opposite to the stacking: map 1 from 30 down, map 2 from 33 up, the
    // latter placed after map 1's buttons. Labels and frames are not listed.
    return QStringList{"Picture31", "Text4", "Text3", "Command4", "Command5", "Command6", "Picture32"} + pictures(30, 1)
        + QStringList{"Text2", "Text1", "Command3", "Command2", "Command1"} + pictures(33, 80);
}

std::span<const MenuEntry> tobrelMainMenus() { return menus; }

}  // namespace tobrel
