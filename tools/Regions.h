#pragma once
// The squares of a board as areas that grow around their piece boxes and the
// path between them. Each area measures distance with its own irregular
// polygon instead of a circle, so the squares come out as irregular polygons;
// every pixel belongs to the nearest area that reaches it.

#include <QPointF>
#include <QRectF>
#include <vector>

namespace art {

// A convex shape to grow from: a box or a stretch of path.
struct Site {
    std::vector<QPointF> corners;
    std::vector<QPointF> normals;  // of its own edges, unit length
    double margin;                 // how far the area reaches from it

    // Filled in by finish(): every edge of the grown shape as normal, offset
    // and how far one unit of the pen's measure goes along the normal.
    struct Plane {
        QPointF normal;
        double offset;
        double perUnit;
    };
    std::vector<Plane> planes;
};

struct Area {
    int label;  // what the pixels of this area become
    std::vector<QPointF> pen;      // normals of the polygon that measures distance, unit length
    std::vector<QPointF> penCorners;
    std::vector<Site> sites;    // what the area grows from
    std::vector<QRectF> anchors;  // of two areas that reach a pixel, the one with the nearer anchor has it
    QRectF reach;  // nothing outside it belongs to this area
};

// A polygon pen with `sides` edges, turned and made uneven by `seed`.
std::vector<QPointF> unevenPen(int sides, int seed);

Site boxSite(const QRectF &box, double margin);
Site segmentSite(QPointF a, QPointF b, double margin);
// The smallest convex shape around `points`.
Site hullSite(std::vector<QPointF> points, double margin);

// Builds `reach` and the pen's corners; call once all sites are in.
void finish(Area &area);

// How far inside (negative) or outside (positive) the area `point` lies.
double depth(const Area &area, QPointF point);
// How far `point` lies from the nearest anchor of the area, straight across.
double pull(const Area &area, QPointF point);

}  // namespace art
