// The piece pictures and the window icon: smiling faces.

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "tools/Art.h"
#include "tools/Canvas.h"
#include "tools/Colours.h"

namespace art {

namespace {

constexpr QRgb red = qRgb(255, 51, 0);
constexpr std::array<QRgb, 2> faces{qRgb(204, 255, 51), qRgb(51, 51, 255)};
// Eight drawn pixels per final pixel each way, so a 29 x 26 piece is painted at 232 x 208 and each
// result pixel averages 64.
constexpr int pieceScale = 8;

}  // namespace

QString pieceFileName(int map, int player, char picture)
{
    return QStringLiteral("piece-map%1-player%2-%3.png").arg(map).arg(player).arg(QChar::fromLatin1(picture));
}

QImage drawPiece(int map, int player, char picture)
{
    // Maps and players count from 1 and pictures from 'A', so map 2 with picture 'B' reads
    // pieceBackgrounds[1][1]. Nothing checks the arguments; other values would index past the
    // tables.
    const QRgb background = pieceBackgrounds[map - 1][picture - 'A'];
    const QRgb face = faces[static_cast<std::size_t>(player - 1)];
    Canvas canvas(29, 26, pieceScale);
    canvas.image().fill(background);
    canvas.paintWith([&](QPainter &p) {
        const QPointF centre(14.5, 13.0);
        // Thick black rim, then the face inside it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(black));
        // The face drawn over this disc leaves a rim 12.5 - 9.75 = 2.75 wide.
        p.drawEllipse(centre, 12.5, 12.5);
        p.setBrush(QColor(face));
        p.drawEllipse(centre, 9.75, 9.75);
        // Eyes and nose.
        p.setBrush(QColor(red));
        p.drawEllipse(QPointF(10.6, 9.6), 1.9, 2.4);
        p.drawEllipse(QPointF(18.4, 9.6), 1.9, 2.4);
        p.drawEllipse(QPointF(14.5, 13.6), 1.5, 1.4);
        // A wide smile.
        QPen mouth{QColor(black), 1.6, Qt::SolidLine, Qt::RoundCap};
        p.setPen(mouth);
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right.
        // Starting at -25 and sweeping -130 runs along the bottom to -155, which turns the mouth
        // up.
        p.drawArc(QRectF(8.8, 8.6, 11.4, 10.2), -25 * 16, -130 * 16);
    });
    const std::array<QRgb, 4> keys{background, face, black, red};
    return toPalette(canvas.reduced(), 256, keys);
}

QImage drawIcon()
{
    // Drawn on a colour no part of the face uses, which becomes transparent.
    constexpr QRgb outside = qRgb(255, 0, 255);
    constexpr QRgb yellow = qRgb(255, 214, 38);
    constexpr QRgb shade = qRgb(245, 160, 20);
    constexpr QRgb cheek = qRgb(255, 120, 90);
    constexpr int scale = 8;
    Canvas canvas(32, 32, scale);
    canvas.image().fill(outside);
    canvas.paintWith([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(black));
        p.drawEllipse(QPointF(16, 16), 15.6, 15.6);
        p.setBrush(QColor(shade));
        p.drawEllipse(QPointF(16, 16), 13.8, 13.8);
        p.setBrush(QColor(yellow));
        // Smaller than the shade and moved up and left, so the shade shows mainly as a crescent at
        // the lower right.
        p.drawEllipse(QPointF(15.2, 15.0), 12.6, 12.6);
        p.setBrush(QColor(cheek));
        p.drawEllipse(QPointF(8.2, 18.6), 2.6, 1.9);
        p.drawEllipse(QPointF(23.8, 18.6), 2.6, 1.9);
        p.setBrush(QColor(black));
        p.drawEllipse(QPointF(11.4, 12.6), 2.2, 3.0);
        p.drawEllipse(QPointF(20.6, 12.6), 2.2, 3.0);
        p.setBrush(QColor(Qt::white));
        p.drawEllipse(QPointF(12.0, 11.6), 0.9, 1.0);
        p.drawEllipse(QPointF(21.2, 11.6), 0.9, 1.0);
        // An open, laughing mouth.
        QPainterPath smile;
        smile.moveTo(8.4, 18.0);
        smile.cubicTo(10.0, 27.5, 22.0, 27.5, 23.6, 18.0);
        // The second curve runs back to the start as the upper lip. The mouth's middle spans about
        // y 19.5 to 25.1, so the tongue, ending at 24.8, stays inside.
        smile.cubicTo(19.0, 20.0, 13.0, 20.0, 8.4, 18.0);
        p.setBrush(QColor(black));
        p.drawPath(smile);
        p.setBrush(QColor(230, 60, 60));
        p.drawEllipse(QPointF(16, 23.2), 3.6, 1.6);
    });

    // Half-covered pixels at the rim are kept, the rest of the outside is clear.
    const QImage &big = canvas.image();
    QImage reduced = canvas.reduced();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            int inside = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb c = big.pixel(x * scale + dx, y * scale + dy);
                    // The exact test works because nothing is antialiased: a drawn pixel is either
                    // untouched outside colour or fully painted.
                    if (c != (outside | 0xFF000000u)) {
                        ++inside;
                        r += qRed(c), g += qGreen(c), b += qBlue(c);
                    }
                }
            // Only painted pixels enter the average, so the outside colour never tints the rim.
            // With 64 per block, 32 painted are enough to keep a pixel and 31 are not; a kept one
            // therefore never divides by zero.
            const bool kept = inside * 2 >= scale * scale;
            reduced.setPixel(x, y, kept ? qRgb(r / inside, g / inside, b / inside) : outside);
        }
    }
    const std::array<QRgb, 6> keys{outside, black, yellow, shade, cheek, qRgb(255, 255, 255)};
    QImage icon = toPalette(reduced, 16, keys);
    QList<QRgb> table = icon.colorTable();
    // Entry 0 is the outside colour because it is the first key; keep it first, or another colour
    // turns transparent. The table is a copy and has to be set back.
    table[0] = qRgba(0, 0, 0, 0);
    icon.setColorTable(table);
    return icon;
}

}  // namespace art
