/*
 * Supplies the table of eleven controls from which one window is built, with places and sizes in
 * twips, 15 to the pixel. The labels form two columns, headings at 315 and texts at 1680. A text
 * too long for one label goes on in a second one 315 twips lower, as Label6 at 1050 does in Label7
 * at 1365. A doubled && in a caption shows as a single &.
 */
#include "info/Form4Design.h"

#include <array>

namespace tobrel {

using design::Control;
using design::Font;
using design::Kind;

namespace {

constexpr QRgb darkRed = 0x400000;  // headings
constexpr QRgb green = 0x008000;    // what each heading offers
// The labels and the button share this font.
constexpr Font sans12Bold{"MS Sans Serif", 12, true};
constexpr auto noColor = design::defaultColor;

// name, kind, container, left, top, width, height, shown, caption, font, colour
const std::array<Control, 11> controls{{
    {"Label1", Kind::LabelOpaque, nullptr, 315, 210, 960, 300, true, "Players:", sans12Bold, darkRed},
    {"Label2", Kind::LabelOpaque, nullptr, 1680, 210, 2385, 300, true, "1 && 2 player modes.", sans12Bold, green},
    {"Label3", Kind::LabelOpaque, nullptr, 315, 630, 735, 300, true, "Maps:", sans12Bold, darkRed},
    {"Label4", Kind::LabelOpaque, nullptr, 1680, 630, 2250, 300, true, "2 maps to race on.", sans12Bold, green},
    {"Label5", Kind::LabelOpaque, nullptr, 315, 1050, 1050, 300, true, "Dificulty:", sans12Bold, darkRed},
    {"Label6", Kind::LabelOpaque, nullptr, 1680, 1050, 4095, 300, true, "Several Random Seeds to choose", sans12Bold, green},
    {"Label7", Kind::LabelOpaque, nullptr, 1680, 1365, 3510, 300, true, "from including customization.", sans12Bold, green},
    {"Label8", Kind::LabelOpaque, nullptr, 315, 1785, 1185, 300, true, "Wish List:", sans12Bold, darkRed},
    {"Label9", Kind::LabelOpaque, nullptr, 1680, 1785, 4005, 300, true, "High Scores, Save Feature, More", sans12Bold, green},
    {"Label10", Kind::LabelOpaque, nullptr, 1680, 2100, 4095, 300, true, "Maps, Better way to store images.", sans12Bold, green},
    {"Command1", Kind::Button, nullptr, 2310, 2730, 1380, 435, true, "Close", sans12Bold, noColor},
}};

}  // namespace

// Valid for the whole run, as the array is static.
std::span<const Control> form4Controls() { return controls; }

}  // namespace tobrel
