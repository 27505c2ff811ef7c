/*
 * Paints the decoration of the two boards in board pixels and supplies the background colour
 * behind it. Scenery::draw copies the caller's map of taken pixels into a Room, then paints the
 * fixed landscape, the plaques and the score panel, and marks each as taken. Only after that do
 * the loops scatter trees, clouds, flowers and stars, trying positions from a seeded generator and
 * keeping those that still fit. The order of painting, marking and drawing numbers therefore
 * decides the picture. sceneryOf describes the same plaques and panel to callers, with the colours
 * they are painted in.
 */
#include "tools/Scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr int boardWidth = 560;
constexpr int boardHeight = 400;

// Label and score box places on each board, in pixels.
constexpr QRectF startLabel[2] = {{126, 357, 74, 37}, {14, 357, 74, 37}};
constexpr QRectF finishLabel[2] = {{422, 0, 94, 37}, {455, 7, 94, 37}};
constexpr QRectF scorePanel[2] = {{150, 2, 182, 59}, {153, 308, 121, 96}};

// A plaque reaches a little beyond its label, but never off the board: its
// 2 px outline stays whole inside the picture, also where a label stands at
// the top edge.
QRectF plaqueAround(const QRectF &label)
{
    // For the first finish label, (422, 0) with size 94 x 37, the grown top edge of -2 is cut to
    // 1, which gives (416, 1) with size 106 x 37. The 1 px border leaves room for the outer half
    // of the outline.
    return label.adjusted(-6, -2, 6, 1).intersected(QRectF(1, 1, boardWidth - 2, boardHeight - 2));
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Clamped so that a t outside 0 to 1 gives a pure end colour instead of a channel out of
    // range. Halfway from 255 to 120 is 187.5, which rounds to 188.
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

// A small fixed generator for placing things: the same board every run.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed) {}
    double next()
    {
        // Unsigned arithmetic wraps around on overflow, which the sequence relies on. Every call
        // moves the state on, so one extra draw shifts everything placed after it.
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides the remaining 24 by 2 to the power of 24, so the result
        // is at least 0 and below 1.
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};

// Free space for scenery: not on the path, not on the things already drawn.
class Room {
public:
    // Works on its own copy, so marking things here leaves the caller's map as it was. The map
    // holds one flag per board pixel, row by row, and must cover the whole board.
    explicit Room(const std::vector<bool> &taken) : taken_(taken) {}
    // Tests the square around the circle, not the circle itself: centre (100, 100) with radius 5
    // checks 11 x 11 pixels, 95 to 105 each way. A pixel off the board counts as no room, so
    // scattered things are not cut by its edge.
    bool fits(QPointF centre, double radius) const
    {
        for (int y = int(centre.y() - radius); y <= int(centre.y() + radius); ++y)
            for (int x = int(centre.x() - radius); x <= int(centre.x() + radius); ++x) {
                if (x < 0 || y < 0 || x >= boardWidth || y >= boardHeight)
                    return false;
                if (taken_[static_cast<std::size_t>(y) * boardWidth + x])
                    return false;
            }
        return true;
    }
    // Marks the same square that fits() tests, but skips pixels off the board. The scattering
    // loops pass a larger radius here than to fits(), which keeps a gap between neighbours.
    void take(QPointF centre, double radius)
    {
        for (int y = int(centre.y() - radius); y <= int(centre.y() + radius); ++y)
            for (int x = int(centre.x() - radius); x <= int(centre.x() + radius); ++x)
                if (x >= 0 && y >= 0 && x < boardWidth && y < boardHeight)
                    taken_[static_cast<std::size_t>(y) * boardWidth + x] = true;
    }
    void take(const QRectF &rect)
    {
        for (int y = int(rect.top()); y <= int(rect.bottom()); ++y)
            for (int x = int(rect.left()); x <= int(rect.right()); ++x)
                if (x >= 0 && y >= 0 && x < boardWidth && y < boardHeight)
                    taken_[static_cast<std::size_t>(y) * boardWidth + x] = true;
    }
    void take(const QPainterPath &shape)
    {
        const QRectF r = shape.boundingRect();
        // The bounding box only limits the search. A pixel is taken when its centre lies in the
        // shape, so curved edges leave the space beside them free.
        for (int y = int(r.top()); y <= int(r.bottom()); ++y)
            for (int x = int(r.left()); x <= int(r.right()); ++x)
                if (x >= 0 && y >= 0 && x < boardWidth && y < boardHeight && shape.contains(QPointF(x + 0.5, y + 0.5)))
                    taken_[static_cast<std::size_t>(y) * boardWidth + x] = true;
    }

private:
    std::vector<bool> taken_;
};

// Only sets brush and pen, which stay on the painter until changed. Shapes without an outline have
// to set Qt::NoPen again afterwards.
void outlined(QPainter &p, QRgb fill, QRgb line, double width)
{
    p.setBrush(QColor(fill));
    p.setPen(QPen(QColor(line), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void plaque(QPainter &p, const QRectF &label, bool checkered)
{
    const QRectF r = plaqueAround(label);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    // The shadow goes first, 2 px to the right and down, so that the plaque covers all but its
    // edge.
    p.drawRoundedRect(r.translated(2, 2), 8, 8);
    outlined(p, qRgb(255, 249, 222), qRgb(128, 0, 0), 2);
    p.drawRoundedRect(r, 8, 8);
    if (checkered) {
        // A strip of a chequered flag along the bottom edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        const double top = r.bottom() - 6;
        // Cells are 4 x 2 px in two rows, black where column plus row is even. A plaque 106 px
        // wide gets 23 columns, as 4 * 22 is below 90 and 4 * 23 is not. The strip ends 2 px above
        // the bottom edge, clear of the outline.
        for (int i = 0; 4 * i < r.width() - 16; ++i)
            for (int row = 0; row < 2; ++row)
                if ((i + row) % 2 == 0)
                    p.drawRect(QRectF(r.left() + 8 + 4 * i, top + 2 * row, 4, 2));
    }
}

void scoreBoard(QPainter &p, const QRectF &r, QRgb line)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(r.translated(2, 2), 9, 9);
    outlined(p, qRgb(255, 255, 246), line, 2);
    p.drawRoundedRect(r, 9, 9);
}

void flower(QPainter &p, QPointF c, QRgb petals, double size)
{
    // The stem is drawn first so that the petals cover its upper end.
    p.setPen(QPen(QColor(40, 130, 40), 0.8));
    p.drawLine(c, c + QPointF(0.5, 4 * size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(petals));
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, and the first points straight up because y grows
        // downwards.
        const double a = 2 * std::numbers::pi * i / 5 - std::numbers::pi / 2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 1.9 * size, 1.5 * size, 1.5 * size);
    }
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(c, 1.3 * size, 1.3 * size);
}

// `c` is the foot of the blades, which rise up to 5.5 px above it. Callers therefore test for room
// around a point 2 px higher.
void tuft(QPainter &p, QPointF c, QRgb colour)
{
    p.setPen(QPen(QColor(colour), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-2.5, -4));
    p.drawLine(c, c + QPointF(0, -5.5));
    p.drawLine(c, c + QPointF(2.5, -4));
}

// `base` is the foot of the trunk and the crown reaches 26 * size above it. The room test in
// drawMeadow uses a centre 12 * size up and a radius of 15 * size, which covers the whole tree.
void tree(QPainter &p, QPointF base, double size)
{
    outlined(p, qRgb(140, 90, 45), qRgb(70, 40, 20), 1.2);
    p.drawRect(QRectF(base.x() - 2 * size, base.y() - 9 * size, 4 * size, 9 * size));
    outlined(p, qRgb(60, 160, 60), qRgb(20, 80, 25), 1.4);
    p.drawEllipse(base + QPointF(-5 * size, -13 * size), 6 * size, 6 * size);
    p.drawEllipse(base + QPointF(5 * size, -13 * size), 6 * size, 6 * size);
    p.drawEllipse(base + QPointF(0, -19 * size), 7 * size, 7 * size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 200, 90));
    p.drawEllipse(base + QPointF(-2.5 * size, -21 * size), 3 * size, 2.2 * size);
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(base + QPointF(-5 * size, -12 * size), 1.3 * size, 1.3 * size);
    p.drawEllipse(base + QPointF(3 * size, -17 * size), 1.3 * size, 1.3 * size);
    p.drawEllipse(base + QPointF(6 * size, -11 * size), 1.3 * size, 1.3 * size);
}

QPainterPath star(QPointF c, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = std::numbers::pi * i / 5 - std::numbers::pi / 2;
        // Ten corners, 36 degrees apart, alternate between the outer and the inner radius,
        // starting with a tip that points straight up.
        const double r = i % 2 ? inner : outer;
        const QPointF point = c + QPointF(std::cos(a), std::sin(a)) * r;
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

void cloud(QPainter &p, QPointF c, double size)
{
    QPainterPath puff;
    puff.addEllipse(c + QPointF(-9, 0) * size, 7 * size, 5 * size);
    puff.addEllipse(c + QPointF(0, -4) * size, 8 * size, 7 * size);
    puff.addEllipse(c + QPointF(9, 0) * size, 7 * size, 5 * size);
    puff.addRect(QRectF(c + QPointF(-9, 0) * size, c + QPointF(9, 5) * size));
    // The puffs overlap, and the default odd-even rule would leave holes there. The rule must be
    // set before simplified(), which merges the parts into one shape so that no outline runs
    // through the cloud.
    puff.setFillRule(Qt::WindingFill);
    outlined(p, qRgb(255, 255, 255), qRgb(120, 150, 200), 1.2);
    p.drawPath(puff.simplified());
}

// Map 1: a meadow, from white at the top to green at the bottom.
// The plaques behind "Start" and "Finish" and the score panel of one board,
// kept free of scenery together with the version label and the roll buttons.
void plaquesAndScores(QPainter &p, Room &room, int board, QRgb panelLine, const QRectF &version, const QRectF &buttons)
{
    plaque(p, startLabel[board], false);
    plaque(p, finishLabel[board], true);
    scoreBoard(p, scorePanel[board], panelLine);
    // The margin is wider at the right and bottom because the shadow sticks out 2 px on those
    // sides.
    room.take(plaqueAround(startLabel[board]).adjusted(-3, -3, 5, 5));
    room.take(plaqueAround(finishLabel[board]).adjusted(-3, -3, 5, 5));
    room.take(scorePanel[board].adjusted(-3, -3, 5, 5));
    // Nothing is painted for these two; their space is only kept free.
    room.take(version);
    room.take(buttons);
}

void drawMeadow(QPainter &p, Room &room)
{
    // The start hill in the bottom-left corner.
    QPainterPath hill;
    // The path starts and ends below the last pixel row, so its straight closing edge stays out of
    // the picture.
    hill.moveTo(-5, 401);
    hill.cubicTo(-5, 330, 40, 328, 75, 332);
    hill.cubicTo(120, 336, 150, 360, 162, 401);
    hill.closeSubpath();
    outlined(p, qRgb(170, 112, 58), qRgb(100, 60, 28), 2);
    p.drawPath(hill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 140, 80));
    p.drawEllipse(QRectF(14, 336, 84, 18));
    p.setBrush(QColor(130, 82, 40));
    for (QPointF stone : {QPointF(12, 393), QPointF(66, 395), QPointF(132, 385), QPointF(142, 396)})
        p.drawEllipse(stone, 3, 2);
    // Placed by hand, because the whole hill is marked as taken below and the random tufts cannot
    // land on it.
    for (QPointF t : {QPointF(20, 340), QPointF(48, 334), QPointF(104, 338), QPointF(128, 350)})
        tuft(p, t, qRgb(60, 150, 50));
    room.take(hill);

    // The finish field in the top-right corner, mown in stripes.
    QPainterPath field;
    field.moveTo(352, -1);
    field.cubicTo(356, 40, 400, 58, 470, 56);
    field.cubicTo(520, 55, 545, 78, 561, 84);
    field.lineTo(561, -1);
    field.closeSubpath();
    outlined(p, qRgb(96, 186, 72), qRgb(35, 110, 35), 2);
    p.drawPath(field);
    p.save();
    // The slanted stripes run past the field, so they are clipped to it. The save and restore
    // around them keep the clip from cutting off everything painted later.
    p.setClipPath(field);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(124, 206, 92));
    for (int i = 0; i < 12; ++i) {
        QPolygonF stripe;
        const double x = 340 + 22 * i;
        stripe << QPointF(x, -2) << QPointF(x + 11, -2) << QPointF(x - 29, 90) << QPointF(x - 40, 90);
        p.drawPolygon(stripe);
    }
    p.restore();
    p.setPen(QPen(QColor(35, 110, 35), 2));
    p.setBrush(Qt::NoBrush);
    // The stripes have covered the inner half of the outline, so it is drawn again without a fill.
    p.drawPath(field);
    room.take(field);

    // A smiling sun in the sky.
    const QPointF sun(92, 34);
    p.setPen(QPen(QColor(255, 170, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        const QPointF ray(std::cos(a), std::sin(a));
        p.drawLine(sun + ray * 16, sun + ray * (i % 2 ? 20 : 23));
    }
    outlined(p, qRgb(255, 222, 40), qRgb(230, 140, 0), 1.5);
    p.drawEllipse(sun, 12.5, 12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 0));
    p.drawEllipse(sun + QPointF(-4.5, -3), 1.6, 2.2);
    p.drawEllipse(sun + QPointF(4.5, -3), 1.6, 2.2);
    p.setBrush(QColor(255, 150, 110));
    p.drawEllipse(sun + QPointF(-7, 3), 2.2, 1.5);
    p.drawEllipse(sun + QPointF(7, 3), 2.2, 1.5);
    p.setPen(QPen(QColor(90, 50, 0), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, and negative ones run clockwise from the
    // right. This goes from 20 to 160 degrees below the horizontal, which makes a smile.
    p.drawArc(QRectF(sun.x() - 6, sun.y() - 4, 12, 11), -20 * 16, -140 * 16);
    room.take(sun, 24);

    plaquesAndScores(p, room, 0, qRgb(60, 120, 200), QRectF(0, 0, 60, 24), QRectF(385, 358, 175, 42));

    Dice dice(17);
    // The limit on tries ends the loop even when no free place is left, so nine trees are a
    // maximum. Trees come before flowers and tufts because they need the largest gaps.
    for (int tries = 0, trees = 0; tries < 4000 && trees < 9; ++tries) {
        const QPointF base(dice.between(10, 550), dice.between(40, 395));
        const double size = dice.between(0.8, 1.05);
        const QPointF middle = base + QPointF(0, -12 * size);
        if (room.fits(middle, 15 * size)) {
            tree(p, base, size);
            room.take(middle, 16 * size);
            ++trees;
        }
    }
    const QRgb petals[] = {qRgb(255, 255, 255), qRgb(255, 120, 180), qRgb(190, 120, 255), qRgb(255, 90, 70), qRgb(255, 170, 40)};
    for (int tries = 0, flowers = 0; tries < 6000 && flowers < 70; ++tries) {
        const QPointF c(dice.between(4, 556), dice.between(60, 396));
        if (room.fits(c, 5)) {
            // The colour follows the number of flowers planted, not of tries, so the five colours
            // take strict turns. The size is drawn only for a flower that fits, so a failed try
            // uses up two numbers, not three.
            flower(p, c, petals[flowers % 5], dice.between(0.8, 1.1));
            room.take(c, 7);
            ++flowers;
        }
    }
    for (int tries = 0, tufts = 0; tries < 6000 && tufts < 60; ++tries) {
        const QPointF c(dice.between(4, 556), dice.between(70, 398));
        if (room.fits(c + QPointF(0, -2), 3.5)) {
            tuft(p, c, qRgb(70, 150, 55));
            room.take(c + QPointF(0, -2), 5);
            ++tufts;
        }
    }
}

// Map 2: from the deep blue of the night to the yellow of the sun.
void drawSky(QPainter &p, Room &room)
{
    // The start: a dark blue corner with stars.
    QPainterPath night;
    night.moveTo(-1, 250);
    night.cubicTo(60, 250, 130, 300, 142, 401);
    night.lineTo(-1, 401);
    night.closeSubpath();
    outlined(p, qRgb(24, 36, 120), qRgb(10, 16, 60), 2);
    p.drawPath(night);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    for (QPointF s : {QPointF(10, 268), QPointF(110, 356), QPointF(124, 392), QPointF(100, 318), QPointF(6, 310)})
        p.drawPath(star(s, 4, 1.8));
    p.setBrush(QColor(255, 255, 255));
    for (QPointF s : {QPointF(30, 262), QPointF(116, 336), QPointF(96, 380), QPointF(5, 395), QPointF(130, 372)})
        p.drawEllipse(s, 1, 1);
    // A crescent moon.
    p.setBrush(QColor(255, 236, 140));
    p.drawEllipse(QPointF(38, 296), 9, 9);
    // A second disc in the fill colour of the night corner cuts the crescent out of the first. The
    // two colours must stay the same.
    p.setBrush(QColor(24, 36, 120));
    p.drawEllipse(QPointF(43, 292), 8, 8);
    room.take(night);

    // The finish: a sunny yellow corner.
    QPainterPath day;
    day.moveTo(330, -1);
    day.cubicTo(336, 60, 420, 110, 561, 112);
    day.lineTo(561, -1);
    day.closeSubpath();
    outlined(p, qRgb(255, 212, 50), qRgb(205, 140, 20), 2);
    p.drawPath(day);
    p.save();
    p.setClipPath(day);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 120));
    // The quarter circle from straight down to straight left is split into 14 wedges of about 6.4
    // degrees. Steps of 2 paint seven of them, with equal gaps between.
    for (int i = 0; i < 14; i += 2) {
        const double a0 = std::numbers::pi / 2 + std::numbers::pi / 2 * i / 14;
        const double a1 = std::numbers::pi / 2 + std::numbers::pi / 2 * (i + 1) / 14;
        QPolygonF ray;
        ray << QPointF(560, 0) << QPointF(560, 0) + QPointF(std::cos(a0), std::sin(a0)) * 320
            << QPointF(560, 0) + QPointF(std::cos(a1), std::sin(a1)) * 320;
        p.drawPolygon(ray);
    }
    p.restore();
    p.setPen(QPen(QColor(205, 140, 20), 2));
    p.setBrush(Qt::NoBrush);
    // Redrawn for the same reason as the meadow's field: the rays run over the inner half of the
    // line.
    p.drawPath(day);
    room.take(day);

    plaquesAndScores(p, room, 1, qRgb(30, 60, 160), QRectF(0, 0, 160, 24), QRectF(392, 365, 168, 35));

    Dice dice(5);
    for (int tries = 0, clouds = 0; tries < 4000 && clouds < 6; ++tries) {
        const QPointF c(dice.between(20, 540), dice.between(30, 380));
        const double size = dice.between(0.7, 1.0);
        // A cloud reaches 16 * size to either side of its centre, so this radius holds it with its
        // outline.
        if (room.fits(c, 17 * size)) {
            cloud(p, c, size);
            room.take(c, 19 * size);
            ++clouds;
        }
    }
    const QRgb stars[] = {qRgb(255, 255, 255), qRgb(255, 240, 110), qRgb(255, 170, 60), qRgb(255, 130, 200)};
    for (int tries = 0, count = 0; tries < 6000 && count < 60; ++tries) {
        const QPointF c(dice.between(4, 556), dice.between(4, 396));
        // Drawn before the test, since the space a star needs depends on its size.
        const double size = dice.between(2.5, 4.5);
        if (room.fits(c, size + 1)) {
            outlined(p, stars[count % 4], qRgb(60, 60, 120), 0.7);
            p.drawPath(star(c, size, size * 0.45));
            room.take(c, size + 4);
            ++count;
        }
    }
}

}  // namespace

QRgb Scenery::ground(double u, double v) const
{
    if (map == 1)
        return mix(qRgb(255, 255, 255), qRgb(120, 196, 84), std::pow(std::clamp((v - 0.1) / 0.9, 0.0, 1.0), 1.2));
    // Blue at the bottom left through a pale middle to yellow at the top right.
    const double t = ((u) + (1 - v)) / 2;
    if (t < 0.5)
        return mix(qRgb(50, 110, 215), qRgb(205, 235, 240), t / 0.5);
    return mix(qRgb(205, 235, 240), qRgb(255, 226, 100), (t - 0.5) / 0.5);
}

void Scenery::draw(QPainter &painter, const std::vector<bool> &taken) const
{
    // Lives for one call, so drawing again starts from the caller's map and the same seeds.
    Room room(taken);
    map == 1 ? drawMeadow(painter, room) : drawSky(painter, room);
}

Scenery sceneryOf(int map)
{
    // Maps count from 1 and the tables from 0, so `map` must be 1 or 2.
    const int i = map - 1;
    Scenery scenery{map, {plaqueAround(startLabel[i]), plaqueAround(finishLabel[i]), scorePanel[i]}, {}};
    // These repeat the fills of plaque() and scoreBoard() and the plaque's outline, so a colour
    // changed there has to change here too.
    scenery.keys = {qRgb(255, 249, 222), qRgb(255, 255, 246), qRgb(128, 0, 0)};
    return scenery;
}

}  // namespace art
