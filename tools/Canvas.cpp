/*
 * Provides an oversized drawing surface and turns its result into a picture with a limited
 * palette. Callers paint in final coordinates, reduced() averages each block of canvas pixels into
 * one, and toPalette() then picks the colours and maps each pixel to the nearest. The averaging
 * creates many blended shades along edges, so the reduction must come before the palette is
 * chosen.
 */
#include "tools/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace art {

Canvas::Canvas(int width, int height, int scale)
    : scale_(scale), image_(width * scale, height * scale, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
}

void Canvas::paintWith(const std::function<void(QPainter &)> &draw)
{
    QPainter painter(&image_);
    // Edges are painted hard here; the averaging in reduced() is what smooths them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale_, scale_);
    draw(painter);
}

QImage Canvas::reduced() const
{
    const int width = image_.width() / scale_, height = image_.height() / scale_;
    const int area = scale_ * scale_;
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < scale_; ++dy) {
                const auto *src = reinterpret_cast<const QRgb *>(image_.constScanLine(y * scale_ + dy)) + x * scale_;
                for (int dx = 0; dx < scale_; ++dx) {
                    r += qRed(src[dx]);
                    g += qGreen(src[dx]);
                    b += qBlue(src[dx]);
                }
            }
            // Adding half the area rounds to the nearest value: with nine pixels a sum of 1003
            // gives 111 and 1004 gives 112.
            line[x] = qRgb((r + area / 2) / area, (g + area / 2) / area, (b + area / 2) / area);
        }
    }
    return out;
}

namespace {

struct Entry {
    QRgb colour;
    int count;
};

int channel(QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); }

// A group of colours that will share one palette entry. The widest channel and range are stored,
// so measure() must run again whenever the entries change.
struct Box {
    std::vector<Entry> entries;
    int widest = 0;  // channel with the widest range
    int range = 0;

    void measure()
    {
        // Starting below 0 lets the first channel win even when a box holds one colour and its
        // range is 0. On a tie the earlier channel stays.
        range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const Entry &e : entries) {
                lo = std::min(lo, channel(e.colour, ch));
                hi = std::max(hi, channel(e.colour, ch));
            }
            if (hi - lo > range) {
                range = hi - lo;
                widest = ch;
            }
        }
    }
    long long weight() const
    {
        long long w = 0;
        for (const Entry &e : entries)
            w += e.count;
        return w;
    }
    // The average weighted by pixel count and rounded to nearest. The box must hold at least one
    // entry, or n would be 0.
    QRgb mean() const
    {
        long long r = 0, g = 0, b = 0, n = weight();
        for (const Entry &e : entries) {
            r += qRed(e.colour) * static_cast<long long>(e.count);
            g += qGreen(e.colour) * static_cast<long long>(e.count);
            b += qBlue(e.colour) * static_cast<long long>(e.count);
        }
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

// A squared distance that weighs green most and blue least. It is only compared, so no root is
// needed, and its largest value, 9 * 255 * 255, fits an int.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QImage toPalette(const QImage &image, int maxColours, std::span<const QRgb> keys)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // An ordered map, so the colours reach the median cut in the same order on each run. The top
    // byte is forced to FF to make equal colours compare equal.
    std::map<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xFF000000u];
    }

    // Keys come first and once each, at the lowest indexes.
    QList<QRgb> palette;
    for (QRgb key : keys)
        if (!palette.contains(key | 0xFF000000u))
            palette << (key | 0xFF000000u);

    // The rest of the palette by median cut over the colours that are not keys.
    std::vector<Box> boxes(1);
    for (const auto &[colour, count] : histogram)
        if (!palette.contains(colour))
            boxes[0].entries.push_back({colour, count});
    const int room = maxColours - static_cast<int>(palette.size());
    if (boxes[0].entries.empty() || room <= 0) {
        boxes.clear();
    } else {
        boxes[0].measure();
        while (static_cast<int>(boxes.size()) < room) {
            // Split the box whose colours spread widest, weighted by how many pixels use it.
            auto best = boxes.end();
            long long bestScore = 0;
            for (auto it = boxes.begin(); it != boxes.end(); ++it) {
                // A box with a single colour scores 0 and can never be chosen, since it cannot be
                // split.
                const long long score = it->entries.size() > 1 ? it->range * (1 + it->weight()) : 0;
                if (score > bestScore) {
                    bestScore = score;
                    best = it;
                }
            }
            // Every box is down to one colour, so the image needs fewer entries than there is room
            // for.
            if (best == boxes.end())
                break;
            const int ch = best->widest;
            std::stable_sort(best->entries.begin(), best->entries.end(), [ch](const Entry &a, const Entry &b) {
                return channel(a.colour, ch) < channel(b.colour, ch);
            });
            // Walks up until half the pixels lie below the cut. With counts 5, 1, 2 the half is 4
            // and the cut falls after the first colour.
            const long long half = best->weight() / 2;
            long long seen = 0;
            std::size_t cut = 1;
            for (; cut < best->entries.size(); ++cut) {
                seen += best->entries[cut - 1].count;
                if (seen >= half)
                    break;
            }
            // Keeps both halves from being empty: counts 1, 1, 6 run the loop out to 3, which is
            // brought back to 2.
            cut = std::clamp<std::size_t>(cut, 1, best->entries.size() - 1);
            Box upper;
            upper.entries.assign(best->entries.begin() + static_cast<std::ptrdiff_t>(cut), best->entries.end());
            best->entries.resize(cut);
            best->measure();
            upper.measure();
            // Adding a box may move the whole vector, so best must not be used after this.
            boxes.push_back(std::move(upper));
        }
    }
    // A mean can equal a key or an earlier mean, and then takes no second entry.
    for (const Box &box : boxes)
        if (!palette.contains(box.mean()))
            palette << box.mean();

    // Remembers the answer for each colour, so the palette is searched once for each distinct
    // colour and not for each pixel.
    std::unordered_map<QRgb, int> nearest;
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dest = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            auto found = nearest.find(colour);
            if (found == nearest.end()) {
                int best = 0;
                // A colour that is in the palette has distance 0 and keeps its exact value. On a
                // tie the lower index stays, which favours the keys.
                for (int i = 1; i < palette.size(); ++i)
                    if (distance(palette[i], colour) < distance(palette[best], colour))
                        best = i;
                found = nearest.emplace(colour, best).first;
            }
            // An index is one byte, so the palette may hold at most 256 colours.
            dest[x] = static_cast<uchar>(found->second);
        }
    }
    return out;
}

}  // namespace art
