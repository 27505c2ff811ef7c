// Picture boxes that are not seen when the window opens (the board of map 2,
// every piece off the start) take their size at once but their picture only
// when first shown: what then shows must still be the right picture.

#include <QLabel>
#include <QTest>

#include "Ui.h"
#include "game/Design.h"

using namespace test;

namespace {

// What the box itself paints inside its border, without the controls on it.
QImage painted(QLabel *box)
{
    const QRect inside = box->contentsRect();
    QImage image(inside.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    box->render(&image, QPoint(), QRegion(inside), QWidget::DrawWindowBackground);
    return image;
}

QImage resource(const char *name)
{
    return tobrel::design::picture(QString::fromLatin1(name)).toImage().convertToFormat(QImage::Format_RGB32);
}

using PictureOnShow = GameWindow;

TEST_F(PictureOnShow, HiddenBoardHasItsSizeAtOnceAndItsPictureWhenShown)
{
    auto *board = control<QLabel>("Picture31");
    EXPECT_EQ(board->size(), QSize(564, 404));
    item("map2")->trigger();
    ASSERT_TRUE(board->isVisible());
    EXPECT_EQ(board->size(), QSize(564, 404));
    EXPECT_EQ(painted(board), resource(":/assets/board-map2.png"));
}

TEST_F(PictureOnShow, PieceOffTheStartShowsItsPictureOnItsSquare)
{
    struct Case {
        const char *map;
        const char *button;
        const char *piece;  // player 1 on square 2
        const char *picture;
    };
    const Case cases[] = {
        {"map1", "Command1", "Picture1", ":/assets/piece-map1-player1-B.png"},
        {"map2", "Command6", "Picture35", ":/assets/piece-map2-player1-B.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        item("MenuNewgame")->trigger();
        item(c.map)->trigger();
        auto *piece = control<QLabel>(c.piece);
        EXPECT_EQ(piece->size(), QSize(29, 26));
        dice->queueRolls(3, {2, 1});
        click(c.button);
        ASSERT_TRUE(piece->isVisible());
        EXPECT_EQ(painted(piece), resource(c.picture));
    }
}

}  // namespace
