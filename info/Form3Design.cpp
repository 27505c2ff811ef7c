/*
 * Describes the About window as constant rows plus two lists of names, for what lies on top and
 * how the focus moves, which Form3 hands to the design functions in its constructor.
 */
#include "info/Form3Design.h"

#include <array>

namespace tobrel {

using design::Control;
using design::Kind;

namespace {

constexpr QRgb blue = 0x0000FF;
constexpr QRgb black = 0x000000;

// Adjacent literals join with nothing between them, so each line needs its own line end or it
// would run into the next.
constexpr const char *letter =
    "The Game of Tobrel: made between March 9 and April 27, 2002.\r\n"
    "\r\n"
    "I wrote this game to satisfy my need to program, and to give the young\r\n"
    "children of my household a non-violent substitute for some of the games\r\n"
    "that they play.\r\n"
    "\r\n"
    "This is my third attempt at making a game, and by far the most successful one.\r\n"
    "\r\n"
    "I plan a second version with more squares, so that each game lasts longer.\r\n"
    "\r\n"
    "If you have any suggestions for the game, please send them to me by e-mail:\r\n"
    "\r\n"
    "orrin.quastle@example.org\r\n"
    "\r\n"
    "I will keep on programming, and I will post the sources of my programs\r\n"
    "freely on the internet for anyone to use.\r\n"
    "\r\n"
    "Thank you for trying The Game of Tobrel!\r\n"
    "\r\n"
    "Orrin Quastle, a.k.a. DiceQuill\r\n";

// Form3 looks up Command1 and Text1 by these names, so a rename must be made there too. Label2
// ends at 3465 + 1995 = 5460 twips, 30 past the left edge of List1, which covers that strip
// because it is stacked higher.
const std::array<Control, 5> controls{{
    {.name = "Label1", .kind = Kind::Label, .place = {1545, 105, 4065, 420},
     .caption = "The Game of Tobrel", .font = {"Times New Roman", 18, true}, .color = blue, .align = Qt::AlignHCenter},
    {.name = "Text1", .kind = Kind::TextArea, .place = {420, 630, 6315, 1590},
     .caption = letter},
    {.name = "Command1", .kind = Kind::Button, .place = {420, 2415, 2430, 435},
     .caption = "Click Me to Close", .font = {"MS Sans Serif", 13.5, false}},
    {.name = "Label2", .kind = Kind::Label, .place = {3465, 2415, 1995, 240},
     .caption = "Speacial thanks to:", .font = {"MS Sans Serif", 9.75, true}, .color = black},
    {.name = "List1", .kind = Kind::List, .place = {5430, 2415, 1650, 255},
     .caption = "The List\nNessa Dunmarrow"},
}};

}  // namespace

std::span<const Control> form3Controls() { return controls; }

// The labels lie on the window itself, beneath everything else.
QStringList form3Stacking() { return {"List1", "Command1", "Text1", "Label2", "Label1"}; }

// Starts with Text1, the control Form3 gives the focus when it opens.
QStringList form3TabOrder() { return {"Text1", "Command1", "List1"}; }

// The same text that Text1 shows, so an edit to it reaches both.
const char *aboutText() { return letter; }

}  // namespace tobrel
