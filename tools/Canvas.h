#pragma once
// Drawing at a few times the final size and boiling it down: shapes are filled
// without antialiasing (exact, the same on every machine), then every block of
// scale x scale pixels is averaged into one and the colours are cut down to a
// palette. The key colours always keep their exact values.

#include <QImage>
#include <functional>
#include <span>

namespace art {

class Canvas {
public:
    Canvas(int width, int height, int scale);

    int scale() const { return scale_; }
    QImage &image() { return image_; }  // width*scale x height*scale, RGB32
    // A painter in final-size units, without antialiasing.
    void paintWith(const std::function<void(class QPainter &)> &draw);
    QImage reduced() const;  // width x height, RGB32

private:
    int scale_;
    QImage image_;
};

// An indexed copy of `image` with at most `maxColours` colours: the keys first,
// then the most needed others (median cut), each pixel taking the nearest.
QImage toPalette(const QImage &image, int maxColours, std::span<const QRgb> keys);

}  // namespace art
