// The art: the committed pictures are what the art tool draws, at their sizes
// and colour counts; the boards' squares lie under the piece boxes; the piece
// pictures have the faces and backgrounds of their boards.

#include <algorithm>
#include <ostream>
#include <utility>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "game/TobrelMainDesign.h"
#include "game/Tracks.h"
#include "tools/Art.h"

namespace {

// Checks the game's pictures as files under TOBREL_ASSETS_DIR, as the copies compiled in under
// :/assets/, and as the art tool draws them afresh. The first two tests walk one table of expected
// files and compare pixel by pixel, which ties all three together. The later tests read only the
// compiled-in copies and sample chosen points. Board points come from the game's own design data,
// in twips brought to pixels, so boxes, labels and boards are checked against each other.
struct Expected {
    const char *file;
    int width, height, maxColours;
};

// The rows stand in the order in which art::drawAll() returns its pictures, because the second
// test pairs the two lists by index. An 8-bit palette holds at most 256 colours; only the icon is
// held to fewer.
constexpr Expected pictures[] = {
    {"board-map1.png", 560, 400, 256},
    {"board-map2.png", 560, 400, 256},
    {"piece-map1-player1-A.png", 29, 26, 256},
    {"piece-map1-player1-B.png", 29, 26, 256},
    {"piece-map1-player2-A.png", 29, 26, 256},
    {"piece-map1-player2-B.png", 29, 26, 256},
    {"piece-map2-player1-A.png", 29, 26, 256},
    {"piece-map2-player1-B.png", 29, 26, 256},
    {"piece-map2-player2-A.png", 29, 26, 256},
    {"piece-map2-player2-B.png", 29, 26, 256},
    {"icon.png", 32, 32, 16},
};

// A file that cannot be read gives a null image and no error, so the caller has to test for it.
QImage committed(const char *file) { return QImage(QStringLiteral(TOBREL_ASSETS_DIR "/") + QString::fromLatin1(file)); }

// The game's own copy, compiled into the program.
QImage resource(const QString &file) { return QImage(QStringLiteral(":/assets/") + file); }

// Counts pixels whose colour differs, wherever that colour sits in the palette. The loops run to
// the size of a, so b has to cover it, and anything b has beyond that goes uncounted.
int differingPixels(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            count += x.pixel(col, row) != y.pixel(col, row);
    return count;
}

TEST(ArtFiles, EveryPictureHasItsSizeAndAtMostItsColours)
{
    for (const Expected &e : pictures) {
        SCOPED_TRACE(e.file);
        const QImage image = committed(e.file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(e.width, e.height));
        // colorCount() is 0 for an image without a palette, which would pass the limit below
        // unnoticed.
        ASSERT_EQ(image.format(), QImage::Format_Indexed8) << "saved with a palette";
        EXPECT_LE(image.colorCount(), e.maxColours);
        EXPECT_EQ(differingPixels(image, resource(QString::fromLatin1(e.file))), 0) << "the program carries this file";
    }
}

TEST(ArtFiles, CommittedPicturesAreWhatTheToolDraws)
{
    const std::vector<art::Picture> drawn = art::drawAll();
    // Equal lengths keep pictures[i] within the table for every drawn picture.
    ASSERT_EQ(drawn.size(), std::size(pictures));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(pictures[i].file);
        EXPECT_EQ(drawn[i].fileName, QString::fromLatin1(pictures[i].file));
        const QImage file = committed(pictures[i].file);
        // The pixel count needs equal sizes, so a mismatch ends the test here.
        ASSERT_EQ(drawn[i].image.size(), file.size());
        EXPECT_EQ(differingPixels(drawn[i].image, file), 0) << "run drawart assets/ and commit its output";
    }
}

// Indexed by map - 1, then 0 for odd squares and 1 for even ones.
constexpr QRgb squareColours[2][2] = {
    {qRgb(247, 231, 189), qRgb(181, 247, 156)},  // map 1: odd, even
    {qRgb(66, 189, 255), qRgb(239, 247, 165)},   // map 2
};

TEST(BoardPictures, EverySquareLiesUnderBothOfItsPieceBoxes)
{
    for (int map = 1; map <= 2; ++map) {
        const QImage board = resource(QStringLiteral("board-map%1.png").arg(map)).convertToFormat(QImage::Format_RGB32);
        // Square 0 is the start, 1 to trackLength(map) are the track, and the finish is one past
        // it.
        const int finish = tobrel::trackLength(map) + 1;
        for (int square = 0; square <= finish; ++square) {
            for (int player = 1; player <= 2; ++player) {
                const tobrel::PieceBox &box = tobrel::pieceBox(map, player, square);
                SCOPED_TRACE(testing::Message() << "map " << map << ", square " << square << ", " << box.name);
                const int left = box.left / tobrel::twipsPerPixel, top = box.top / tobrel::twipsPerPixel;
                // (14, 13) is the middle of a 29 by 26 box. The alpha byte is set to 0xFF because
                // qRgb() sets it so and whole 32-bit values are compared.
                const QRgb centre = board.pixel(left + 14, top + 13) | 0xFF000000u;
                if (square == 0 || square == finish) {
                    EXPECT_NE(centre, squareColours[map - 1][0]) << "start and finish lie off the squares";
                    EXPECT_NE(centre, squareColours[map - 1][1]) << "start and finish lie off the squares";
                    continue;
                }
                // Square 7 is odd and takes entry 0; square 8 takes entry 1.
                const QRgb expected = squareColours[map - 1][square % 2 == 1 ? 0 : 1];
                EXPECT_EQ(centre, expected);
                // Not only the middle: all of the box but a thin rim, where
                // a neighbouring square's outline may run.
                int off = 0;
                // Four pixels are left out on each side, so 21 by 18, or 378 pixels, are compared
                // per box. They are counted first to give one message per box.
                for (int y = top + 4; y < top + 26 - 4; ++y)
                    for (int x = left + 4; x < left + 29 - 4; ++x)
                        off += (board.pixel(x, y) | 0xFF000000u) != expected;
                EXPECT_EQ(off, 0) << "pixels of the box off its square";
            }
        }
    }
}

// The cream plaques behind "Start" and "Finish" keep their whole outline on
// the picture: from the middle of each label, in every direction, a dark
// outline (the plaque's, or a start tile's over it) comes before the edge.
TEST(BoardPictures, ThePlaquesBehindStartAndFinishAreWhole)
{
    constexpr QRgb fill = qRgb(255, 249, 222);
    const std::pair<int, const char *> labels[] = {{1, "Label3"}, {1, "Label4"}, {2, "Label10"}, {2, "Label11"}};
    const std::vector<tobrel::design::Control> rows = tobrel::tobrelMainControls();
    for (const auto &[map, name] : labels) {
        SCOPED_TRACE(name);
        const QImage board = resource(QStringLiteral("board-map%1.png").arg(map)).convertToFormat(QImage::Format_RGB32);
        // qstrcmp compares the letters; == on two char pointers would compare addresses.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return qstrcmp(r.name, name) == 0; });
        ASSERT_NE(row, rows.end());
        const QPoint middle((row->place.left + row->place.width / 2) / tobrel::twipsPerPixel,
                            (row->place.top + row->place.height / 2) / tobrel::twipsPerPixel);
        // The walk below has to start on the fill. Starting on a dark pixel, it would stop at once
        // and find an outline in every direction.
        ASSERT_EQ(board.pixel(middle) | 0xFF000000u, fill);
        for (const QPoint step : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)}) {
            QPoint at = middle;
            // The fill has a grey value of 246 and the darkest square colour 157, so the walk
            // passes over both and stops below 100. The bounds test comes first, so no pixel off
            // the board is read.
            while (board.valid(at) && qGray(board.pixel(at)) >= 100)
                at += step;
            EXPECT_TRUE(board.valid(at)) << "no outline towards " << step.x() << "," << step.y();
        }
    }
}

// One piece picture and its colours. Within a map the background goes with the picture letter and
// the face with the player.
struct PieceCase {
    int map, player;
    char picture;
    QRgb background, face;
};

constexpr QRgb yellowGreen = qRgb(204, 255, 51), blue = qRgb(51, 51, 255);

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PieceCase.
void PrintTo(const PieceCase &c, std::ostream *os)
{
    *os << "map " << c.map << ", player " << c.player << ", picture " << c.picture;
}

class PiecePicture : public testing::TestWithParam<PieceCase> {};

TEST_P(PiecePicture, HasTheFaceAndTheBackgroundOfItsTable)
{
    const PieceCase c = GetParam();
    const QImage piece = resource(art::pieceFileName(c.map, c.player, c.picture)).convertToFormat(QImage::Format_RGB32);
    // The fixed points below reach (28, 25), the last pixel of a 29 by 26 picture.
    ASSERT_EQ(piece.size(), QSize(29, 26));
    auto at = [&](int x, int y) { return piece.pixel(x, y) | 0xFF000000u; };
    constexpr QRgb black = qRgb(0, 0, 0), red = qRgb(255, 51, 0);
    for (QPoint corner : {QPoint(0, 0), QPoint(28, 0), QPoint(0, 25), QPoint(28, 25)})
        EXPECT_EQ(at(corner.x(), corner.y()), c.background) << "corner " << corner.x() << "," << corner.y();
    // Each of these lies three pixels inside one of the outline points checked next, such as (14,
    // 5) below (14, 2).
    for (QPoint cheek : {QPoint(14, 5), QPoint(6, 13), QPoint(22, 13)})
        EXPECT_EQ(at(cheek.x(), cheek.y()), c.face) << "face at " << cheek.x() << "," << cheek.y();
    for (QPoint rim : {QPoint(14, 2), QPoint(3, 13), QPoint(25, 13), QPoint(14, 23)})
        EXPECT_EQ(at(rim.x(), rim.y()), black) << "outline at " << rim.x() << "," << rim.y();
    EXPECT_EQ(at(10, 9), red) << "left eye";
    EXPECT_EQ(at(18, 9), red) << "right eye";
    EXPECT_EQ(at(14, 13), red) << "nose";
    EXPECT_EQ(at(14, 18), black) << "mouth";
}

INSTANTIATE_TEST_SUITE_P(AllEight, PiecePicture, testing::Values(
    PieceCase{1, 1, 'A', qRgb(255, 255, 204), yellowGreen},
    PieceCase{1, 1, 'B', qRgb(204, 255, 153), yellowGreen},
    PieceCase{1, 2, 'A', qRgb(255, 255, 204), blue},
    PieceCase{1, 2, 'B', qRgb(204, 255, 153), blue},
    PieceCase{2, 1, 'A', qRgb(51, 204, 255), yellowGreen},
    PieceCase{2, 1, 'B', qRgb(255, 255, 153), yellowGreen},
    PieceCase{2, 2, 'A', qRgb(51, 204, 255), blue},
    PieceCase{2, 2, 'B', qRgb(255, 255, 153), blue}),
    [](const auto &info) {
        // Test names may hold only letters and digits here, and must differ: the second player's B
        // on map 1 gives Map1Player2B.
        const PieceCase &c = info.param;
        return "Map" + std::to_string(c.map) + "Player" + std::to_string(c.player) + c.picture;
    });

}  // namespace
