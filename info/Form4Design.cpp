/*
 * Describes the Features window as one constant table, with headings on the left, their texts
 * beside them and a close button below, which Form4 builds in a single call.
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
constexpr Font sans12Bold{"MS Sans Serif", 12, true};

const std::array<Control, 11> controls{{
    {.name = "Label1", .kind = Kind::LabelOpaque, .place = {315, 210, 960, 300},
     .caption = "Players:", .font = sans12Bold, .color = darkRed},
    {.name = "Label2", .kind = Kind::LabelOpaque, .place = {1680, 210, 2385, 300},
     .caption = "1 && 2 player modes.", .font = sans12Bold, .color = green},
    {.name = "Label3", .kind = Kind::LabelOpaque, .place = {315, 630, 735, 300},
     .caption = "Maps:", .font = sans12Bold, .color = darkRed},
    {.name = "Label4", .kind = Kind::LabelOpaque, .place = {1680, 630, 2250, 300},
     .caption = "2 maps to race on.", .font = sans12Bold, .color = green},
    {.name = "Label5", .kind = Kind::LabelOpaque, .place = {315, 1050, 1050, 300},
     .caption = "Dificulty:", .font = sans12Bold, .color = darkRed},
    {.name = "Label6", .kind = Kind::LabelOpaque, .place = {1680, 1050, 4095, 300},
     .caption = "Several Random Seeds to choose", .font = sans12Bold, .color = green},
    {.name = "Label7", .kind = Kind::LabelOpaque, .place = {1680, 1365, 3510, 300},
     .caption = "from including customization.", .font = sans12Bold, .color = green},
    {.name = "Label8", .kind = Kind::LabelOpaque, .place = {315, 1785, 1185, 300},
     .caption = "Wish List:", .font = sans12Bold, .color = darkRed},
    {.name = "Label9", .kind = Kind::LabelOpaque, .place = {1680, 1785, 4005, 300},
     .caption = "High Scores, Save Feature, More", .font = sans12Bold, .color = green},
    {.name = "Label10", .kind = Kind::LabelOpaque, .place = {1680, 2100, 4095, 300},
     .caption = "Maps, Better way to store images.", .font = sans12Bold, .color = green},
    {.name = "Command1", .kind = Kind::Button, .place = {2310, 2730, 1380, 435},
     .caption = "Close", .font = sans12Bold},
}};

}  // namespace

// Refers to the constant table without copying it, so the rows outlive any window built from them.
std::span<const Control> form4Controls() { return controls; }

}  // namespace tobrel
