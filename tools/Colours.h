#pragma once
// The colours the game's pictures share: the squares of the boards and the
// backgrounds of the piece pictures that stand on them.

#include <QRgb>

namespace art {

inline constexpr QRgb black = qRgb(0, 0, 0);

// Odd and even squares by board.
inline constexpr QRgb squareColours[2][2] = {
    {qRgb(247, 231, 189), qRgb(181, 247, 156)},
    {qRgb(66, 189, 255), qRgb(239, 247, 165)},
};

// Background of piece pictures A and B by board.
inline constexpr QRgb pieceBackgrounds[2][2] = {
    {qRgb(255, 255, 204), qRgb(204, 255, 153)},
    {qRgb(51, 204, 255), qRgb(255, 255, 153)},
};

}  // namespace art
