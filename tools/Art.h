#pragma once
// The game's art, drawn from code: both boards, the eight piece pictures and
// the window icon. drawart writes these into assets/; the tests draw them
// again and compare.

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct Picture {
    QString fileName;  // as in assets/, e.g. "board-map1.png"
    QImage image;      // indexed, with at most maxColours colours
    int maxColours;
};

// Every picture of assets/, in a fixed order.
std::vector<Picture> drawAll();

QImage drawBoard(int map);                          // 560 x 400, 256 colours
QImage drawPiece(int map, int player, char picture);  // 29 x 26, 256 colours
QImage drawIcon();                                  // 32 x 32, 16 colours

QString pieceFileName(int map, int player, char picture);

}  // namespace art
