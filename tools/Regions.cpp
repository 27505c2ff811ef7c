/*
 * Measures how far a point lies from areas that grow around convex shapes, using an irregular
 * polygon in place of a circle. Sites are built from boxes, segments or point sets, and finish()
 * turns each site and its area's pen into a list of planes. depth() then needs only dot products
 * with those planes, so finish() must run first and again after a site or the pen changes. pull()
 * works from the anchors alone.
 */
#include "tools/Regions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace art {

namespace {

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// Rounded to a millionth, so a last-bit difference of the maths library
// cannot move a pixel.
double steady(double v) { return std::round(v * 1e6) / 1e6; }

QPointF unit(double angle) { return {steady(std::cos(angle)), steady(std::sin(angle))}; }

// The farthest any corner reaches along the normal; minus infinity when there are no corners.
double support(const std::vector<QPointF> &corners, QPointF normal)
{
    double best = -std::numeric_limits<double>::infinity();
    for (QPointF c : corners)
        best = std::max(best, dot(c, normal));
    return best;
}

}  // namespace

std::vector<QPointF> unevenPen(int sides, int seed)
{
    // A small fixed generator: the same pen every run.
    unsigned state = 2654435761u * static_cast<unsigned>(seed + 1);
    auto next = [&state] {
        // Unsigned overflow wraps by definition, so the sequence repeats exactly. Bits 8 to 23
        // become a value from 0 up to, but not including, 1.
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) & 0xFFFF) / 65536.0;
    };
    const double turn = next() * 2 * std::numbers::pi / sides;
    std::vector<QPointF> normals;
    for (int i = 0; i < sides; ++i) {
        // The jitter stays within 0.45 pi / sides while edges are 2 pi / sides apart, so
        // neighbours never swap. With 8 sides that is about 10 degrees either way on a 45 degree
        // step.
        const double jitter = (next() - 0.5) * 0.9 * std::numbers::pi / sides;
        normals.push_back(unit(turn + 2 * std::numbers::pi * i / sides + jitter));
    }
    return normals;
}

Site boxSite(const QRectF &box, double margin)
{
    return {{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()},
            {{1, 0}, {-1, 0}, {0, 1}, {0, -1}},
            margin,
            {}};
}

Site segmentSite(QPointF a, QPointF b, double margin)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    Site site{{a, b}, {}, margin, {}};
    // A segment of no length gets no normals of its own, and the area around it takes the pen's
    // shape.
    if (length > 0) {
        const QPointF n(steady(-d.y() / length), steady(d.x() / length));
        site.normals = {n, -n};
    }
    return site;
}

Site hullSite(std::vector<QPointF> points, double margin)
{
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Walks the sorted points and drops the last one while it makes no strict turn, which also
        // removes repeated points and points on a straight edge.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back along the other side; `lower` keeps it from eating into the first chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The walk ends on its starting point, so the last entry is a repeat. This needs at least two
    // points to come in.
    hull.resize(k - 1);
    Site site{hull, {}, margin, {}};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const QPointF d = hull[(i + 1) % hull.size()] - hull[i];
        const double length = std::hypot(d.x(), d.y());
        if (length > 1e-9)
            site.normals.push_back(QPointF(steady(d.y() / length), steady(-d.x() / length)));
    }
    return site;
}

void finish(Area &area)
{
    // The pen's corners, where neighbouring edges (at distance 1) meet.
    area.penCorners.clear();
    std::vector<QPointF> sorted = area.pen;
    // Sorted by angle so that consecutive normals belong to edges that share a corner.
    std::sort(sorted.begin(), sorted.end(), [](QPointF a, QPointF b) {
        return std::atan2(a.y(), a.x()) < std::atan2(b.y(), b.x());
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const QPointF a = sorted[i], b = sorted[(i + 1) % sorted.size()];
        const double det = a.x() * b.y() - a.y() * b.x();
        // Solves a.c = 1 and b.c = 1 for the corner c: normals (1, 0) and (0, 1) give (1, 1).
        area.penCorners.push_back(QPointF((b.y() - a.y()) / det, (a.x() - b.x()) / det));
    }
    double widest = 0;
    for (QPointF c : area.penCorners)
        widest = std::max(widest, std::hypot(c.x(), c.y()));
    QRectF reach;
    for (const Site &site : area.sites) {
        QRectF bounds;
        // The tiny size keeps the rectangle from counting as null, which would lose the first
        // corner.
        for (QPointF c : site.corners)
            bounds = bounds.isNull() ? QRectF(c, QSizeF(0.001, 0.001)) : bounds.united(QRectF(c, QSizeF(0.001, 0.001)));
        const double grow = site.margin * widest + 2;
        bounds.adjust(-grow, -grow, grow, grow);
        reach = reach.isNull() ? bounds : reach.united(bounds);
    }
    area.reach = reach;

    for (Site &site : area.sites) {
        site.planes.clear();
        for (QPointF n : area.pen)
            site.planes.push_back({n, support(site.corners, n), 1.0});
        // A slanted edge moves out as far as the pen reaches along its normal: a pen with corners
        // at (±1, ±1) gives 1.414 on the diagonal.
        for (QPointF n : site.normals)
            site.planes.push_back({n, support(site.corners, n), support(area.penCorners, n)});
    }
}

namespace {

double nearest(const std::vector<Site> &sites, QPointF point)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Site &site : sites) {
        // Distance in the pen's measure to the site: the largest step past any
        // edge of the grown shape, edges of the pen and of the site alike.
        double far = -std::numeric_limits<double>::infinity();
        for (const Site::Plane &plane : site.planes)
            far = std::max(far, (dot(point, plane.normal) - plane.offset) / plane.perUnit);
        // For a box from 0 to 10 with margin 3 and a square pen, the point (15, 5) is 5 past the
        // edge and so 2 outside the area.
        best = std::min(best, far - site.margin);
    }
    return best;
}

}  // namespace

double depth(const Area &area, QPointF point) { return nearest(area.sites, point); }

double pull(const Area &area, QPointF point)
{
    double best = std::numeric_limits<double>::infinity();
    for (const QRectF &r : area.anchors) {
        const double dx = std::max({r.left() - point.x(), 0.0, point.x() - r.right()});
        const double dy = std::max({r.top() - point.y(), 0.0, point.y() - r.bottom()});
        const double inside = std::min({point.x() - r.left(), r.right() - point.x(), point.y() - r.top(), r.bottom() - point.y()});
        // Outside it is the plain distance, 5 for 3 across and 4 down; inside it is minus the
        // distance to the closest edge, so deeper points pull harder.
        best = std::min(best, dx > 0 || dy > 0 ? std::hypot(dx, dy) : -inside);
    }
    return best;
}

}  // namespace art
