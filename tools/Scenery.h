#pragma once
// What a board shows besides its path: the ground shading from one colour to
// another, the start and the finish, plaques behind the "Start" and "Finish"
// labels, a panel behind the scores, and trees, flowers and stars in the
// free spaces.

#include <QRectF>
#include <QRgb>
#include <vector>

class QPainter;

namespace art {

struct Scenery {
    int map;
    std::vector<QRectF> keepClear;  // where no square may go
    std::vector<QRgb> keys;         // colours to keep exact

    // The ground at (u, v), both from 0 to 1 across and down the board.
    QRgb ground(double u, double v) const;
    // Draws everything but the path; `taken` marks the pixels of the path.
    void draw(QPainter &painter, const std::vector<bool> &taken) const;
};

Scenery sceneryOf(int map);

}  // namespace art
