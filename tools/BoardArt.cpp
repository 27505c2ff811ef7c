// The two boards: a path of squares under the piece boxes, the start and the
// finish, and friendly scenery around them.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "game/Tracks.h"
#include "tools/Art.h"
#include "tools/Canvas.h"
#include "tools/Colours.h"
#include "tools/Regions.h"
#include "tools/Scenery.h"

namespace art {

namespace {

constexpr int boardWidth = 560;
constexpr int boardHeight = 400;
// Everything is drawn three times too large, and each final pixel is the average of a 3 x 3 block.
constexpr int scale = 3;
// Labels from 0 up are rows of the track. The negative ones are not squares, which is what
// isPlace() tests.
constexpr int backgroundLabel = -2;
constexpr int clearLabel = -1;  // kept free of squares: labels and score boxes

double pixels(int twips) { return (twips + tobrel::twipsPerPixel / 2) / tobrel::twipsPerPixel; }

QRectF boxRect(const tobrel::PieceBox &box)
{
    return {pixels(box.left), pixels(box.top), pixels(tobrel::pieceWidthTwips), pixels(tobrel::pieceHeightTwips)};
}

QPointF centreOf(const tobrel::TrackRow &row)
{
    return (boxRect(row.player1).center() + boxRect(row.player2).center()) / 2;
}

// The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only bend it.
QPointF catmullRom(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

// The path through the middles of the squares, at `t` from 0 (start) to the finish row.
QPointF pathAt(std::span<const tobrel::TrackRow> rows, double t)
{
    const int last = static_cast<int>(rows.size()) - 1;
    t = std::clamp(t, 0.0, static_cast<double>(last));
    // The cap keeps the finish on the last stretch: with last = 14, t = 14 gives i = 13 and a
    // local t of 1, which is exactly row 14.
    const int i = std::min(static_cast<int>(t), last - 1);
    // Beyond either end the nearest row is repeated, so the curve has its four points there too.
    auto at = [&](int k) { return centreOf(rows[static_cast<std::size_t>(std::clamp(k, 0, last))]); };
    return catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t - i);
}

// Returns one area for each track row, labelled with the row's index, and a last one for the
// places to keep free. The shapes vary by formulas on i and map, so the same board comes out each
// time.
std::vector<Area> areasOf(int map, const Scenery &scenery)
{
    const auto rows = tobrel::track(map);
    const int finishRow = static_cast<int>(rows.size()) - 1;
    std::vector<Area> areas;
    for (int i = 0; i <= finishRow; ++i) {
        const tobrel::TrackRow &row = rows[static_cast<std::size_t>(i)];
        Area area;
        area.label = i;
        const QRectF one = boxRect(row.player1), two = boxRect(row.player2);
        if (i == 0 || i == finishRow) {
            // Start and finish: a tile of its own under each box.
            area.pen = unevenPen(7, i + map * 5);
            area.sites = {boxSite(one, 4.5), boxSite(two, 4.5)};
            area.anchors = {one, two};
        } else {
            // A square: one convex shape around its two boxes and its stretch of the path.
            area.pen = unevenPen(5 + (i * 7 + map) % 3, i * 31 + map * 7);
            std::vector<QPointF> points;
            for (const QRectF &box : {one, two})
                points.insert(points.end(), {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
            // Wide ends where it meets the squares before and after it.
            constexpr double reach = 0.56, halfWidth = 12.0;
            // The reach is a little over half a step, so neighbours overlap and leave no gap:
            // square 3 runs to 3.56 and square 4 starts at 3.44.
            for (double t : {i - reach, i + reach}) {
                // The direction of the path, taken from two points just either side of t. Turned
                // by a right angle and scaled, it gives the two corners 12 pixels to each side.
                const QPointF along = pathAt(rows, t + 0.01) - pathAt(rows, t - 0.01);
                const double length = std::hypot(along.x(), along.y());
                const QPointF across = QPointF(-along.y(), along.x()) * (halfWidth / length);
                points.push_back(pathAt(rows, t) + across);
                points.push_back(pathAt(rows, t) - across);
            }
            area.sites = {hullSite(points, 6.0 + ((i * 37 + map * 11) % 5) * 0.7)};
            area.anchors = {one, two};
        }
        // Called once the pen, sites and anchors are all set, and before the area is moved into
        // the list.
        finish(area);
        areas.push_back(std::move(area));
    }
    // This area competes for pixels like the squares do. Where it wins, no square is painted and
    // the scenery is told to stay away.
    Area keepClear;
    keepClear.label = clearLabel;
    keepClear.pen = unevenPen(8, 99);
    for (const QRectF &rect : scenery.keepClear) {
        keepClear.sites.push_back(boxSite(rect, 1.0));
        keepClear.anchors.push_back(rect);
    }
    finish(keepClear);
    areas.push_back(std::move(keepClear));
    return areas;
}

bool isPlace(int label) { return label >= 0; }

// The label of every pixel of the drawing canvas.
std::vector<int> labelsOf(const std::vector<Area> &areas, std::span<const tobrel::TrackRow> rows, int width, int height)
{
    // Every piece box stands wholly on its own square, whatever its neighbours reach.
    std::vector<std::pair<QRectF, int>> boxes;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const tobrel::PieceBox &box : {rows[i].player1, rows[i].player2})
            boxes.emplace_back(boxRect(box), static_cast<int>(i));
    std::vector<int> labels(static_cast<std::size_t>(width) * height, backgroundLabel);
    constexpr double gap = 7.0;  // between squares that are not next to each other
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The middle of the canvas pixel in board coordinates, the units the areas and boxes
            // use. For x = 0 that is about 0.17.
            const QPointF p((x + 0.5) / scale, (y + 0.5) / scale);
            // Of the areas that reach the pixel, the one with the nearest piece box has it.
            double best = std::numeric_limits<double>::infinity(), second = best;
            int bestLabel = backgroundLabel, secondLabel = backgroundLabel;
            for (const Area &area : areas) {
                // Depth is negative inside an area, so areas that do not cover the pixel drop out
                // here.
                if (!area.reach.contains(p) || depth(area, p) >= 0)
                    continue;
                const double d = pull(area, p);
                // Keeps the two lowest pulls, because the gap test below needs the runner-up as
                // well.
                if (d < best) {
                    second = best;
                    secondLabel = bestLabel;
                    best = d;
                    bestLabel = area.label;
                } else if (d < second) {
                    second = d;
                    secondLabel = area.label;
                }
            }
            // Where the path folds back on itself, a strip of ground is left between the two
            // parts. With pulls 10 and 15 for squares 3 and 9, the difference of 5 is under 7 and
            // the pixel becomes ground; squares 3 and 4 may touch.
            if (isPlace(bestLabel) && isPlace(secondLabel) && std::abs(bestLabel - secondLabel) > 1 && second - best < gap)
                bestLabel = backgroundLabel;
            // Done last so that it overrides both the contest and the gap.
            for (const auto &[rect, label] : boxes)
                if (rect.contains(p))
                    bestLabel = label;
            labels[static_cast<std::size_t>(y) * width + x] = bestLabel;
        }
    }
    return labels;
}

QRgb darker(QRgb c, int percent)
{
    return qRgb(qRed(c) * percent / 100, qGreen(c) * percent / 100, qBlue(c) * percent / 100);
}

}  // namespace

// Labels each canvas pixel first, since the scenery, shadow, outlines and colours all depend on
// the labels. The map must be 1 or 2, because it indexes the colour tables.
QImage drawBoard(int map)
{
    const auto rows = tobrel::track(map);
    const int finishLabel = static_cast<int>(rows.size()) - 1;
    const Scenery scenery = sceneryOf(map);
    const std::vector<Area> areas = areasOf(map, scenery);

    Canvas canvas(boardWidth, boardHeight, scale);
    QImage &image = canvas.image();
    const int width = image.width(), height = image.height();
    const std::vector<int> labels = labelsOf(areas, rows, width, height);
    auto labelAt = [&](int x, int y) {
        // Outside the canvas counts as ground, so a square touching the border still gets its
        // outline there.
        if (x < 0 || y < 0 || x >= width || y >= height)
            return backgroundLabel;
        return labels[static_cast<std::size_t>(y) * width + x];
    };

    // Sky and ground, then the scenery, avoiding the path.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, scenery.ground(double(x) / width, double(y) / height));
    // One flag for each board pixel, sampled at the middle of its 3 x 3 block. The areas kept
    // clear count as taken too.
    std::vector<bool> taken(static_cast<std::size_t>(boardWidth) * boardHeight);
    for (int y = 0; y < boardHeight; ++y)
        for (int x = 0; x < boardWidth; ++x)
            taken[static_cast<std::size_t>(y) * boardWidth + x] = labelAt(x * scale + 1, y * scale + 1) != backgroundLabel;
    canvas.paintWith([&](QPainter &p) { scenery.draw(p, taken); });

    // The path: a shadow, the squares in their colours, black outlines.
    const int shadowX = int(2.5 * scale), shadowY = 3 * scale;
    constexpr int outline = scale;  // one pixel either side of every edge
    std::vector<QPoint> ring;
    // The offsets form a small disc. The + 1 lets in points such as (3, 1), with 10 <= 10, while
    // (3, 2), with 13, stays out.
    for (int dy = -outline; dy <= outline; ++dy)
        for (int dx = -outline; dx <= outline; ++dx)
            if (dx * dx + dy * dy <= outline * outline + 1 && (dx || dy))
                ring.emplace_back(dx, dy);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int label = labelAt(x, y);
            if (!isPlace(label)) {
                // The shadow only darkens what is already painted, so the scenery must be drawn
                // before this loop.
                if (isPlace(labelAt(x - shadowX, y - shadowY)))
                    line[x] = darker(line[x], 70);
                continue;
            }
            bool edge = false;
            for (QPoint d : ring)
                if (labelAt(x + d.x(), y + d.y()) != label) {
                    edge = true;
                    break;
                }
            // Two touching squares each blacken their own side, giving a line two board pixels
            // wide. Against the ground only the square's side is black, so the line is one pixel
            // wide.
            if (edge) {
                line[x] = black;
            } else if (label == 0 || label == finishLabel) {
                // The tile takes the background colour that belongs to the row's picture, 'A' or
                // 'B'.
                line[x] = pieceBackgrounds[map - 1][rows[static_cast<std::size_t>(label)].picture - 'A'];
            } else {
                // Odd squares take the first colour and even ones the second, so neighbours always
                // differ in index.
                line[x] = squareColours[map - 1][label % 2 == 1 ? 0 : 1];
            }
        }
    }

    // As keys, these flat colours keep their exact values in the palette instead of being averaged
    // with similar ones.
    std::vector<QRgb> keys{black, squareColours[map - 1][0], squareColours[map - 1][1],
                           pieceBackgrounds[map - 1][0], pieceBackgrounds[map - 1][1]};
    keys.insert(keys.end(), scenery.keys.begin(), scenery.keys.end());
    return toPalette(canvas.reduced(), 256, keys);
}

}  // namespace art
