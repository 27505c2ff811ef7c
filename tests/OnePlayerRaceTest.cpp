// Races against the computer on both boards, through the real roll buttons.

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Ui.h"

using namespace test;

namespace {

const std::vector<QString> startPieces{"Picture27", "Picture28", "Picture33", "Picture57"};

class OnePlayerRace : public GameWindow {
protected:
    // Plays presses of `button` with base-3 rolls given as {player 1, computer} pairs.
    void press(const char *button, std::initializer_list<int> rolls)
    {
        dice->queueRolls(3, rolls);
        click(button);
    }
};

TEST_F(OnePlayerRace, PlayerOneWinsOnMapOneAndTheComputerStaysPut)
{
    for (int i = 0; i < 4; ++i)
        press("Command1", {3, 1});  // player 1 on 12, the computer on 4
    EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture4", "Picture11", "Picture33", "Picture57"}));
    EXPECT_EQ(tobrel::Module1().currentTurn, 1);
    EXPECT_EQ(dice->reseeds, 8);

    dice->queueRolls(3, {3});
    const QString message = clickToWin("Command1", [&] {
        // While the message is open the new score is there and the winner is off the board.
        EXPECT_EQ(text("Text1"), "1");
        EXPECT_EQ(text("Text2"), "");
        EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture4", "Picture33", "Picture57"}));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        EXPECT_EQ(box->windowTitle(), "The Game of Tobrel");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->buttons().size(), 1);
    });
    EXPECT_EQ(message, "The winner is player #1!");
    EXPECT_EQ(dice->reseeds, 9) << "the computer does not move in a press that player 1 wins";
    EXPECT_TRUE(dice->draws.empty());
    EXPECT_EQ(shownPieces(), startPieces);
    EXPECT_EQ(text("Text1"), "1");
    EXPECT_EQ(text("Text2"), "") << "a score that was never set stays blank";
    EXPECT_EQ(tobrel::Module1().currentTurn, 1);
    EXPECT_EQ(tobrel::Module1().player1Square, 0);
    EXPECT_EQ(tobrel::Module1().player2Square, 0);
}

TEST_F(OnePlayerRace, TheComputerWinsOnMapTwoAfterPlayerOnesMove)
{
    item("map2")->trigger();
    for (int i = 0; i < 7; ++i)
        press("Command6", {1, 3});  // player 1 on 7, the computer on 21
    EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture27", "Picture28", "Picture40", "Picture78"}));

    dice->queueRolls(3, {2, 2});
    const QString message = clickToWin("Command6", [&] {
        EXPECT_EQ(text("Text3"), "1");
        EXPECT_EQ(text("Text4"), "");
        // Player 1 has moved on to square 9; the computer is nowhere.
        EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture27", "Picture28", "Picture42"}));
    });
    EXPECT_EQ(message, "The winner is player #2!");
    EXPECT_EQ(shownPieces(), startPieces);
    EXPECT_EQ(text("Text1"), "");
    EXPECT_EQ(tobrel::Module1().currentTurn, 1);
}

TEST_F(OnePlayerRace, OnlyASquarePastTheLastOneWins)
{
    struct Case {
        int map;
        std::int64_t player1, computer;  // squares before the press
        int roll1, roll2;                // 0: that mover does not roll
        const char *piece;               // shown after the press, or the winner message
    };
    const Case cases[] = {
        {1, 12, 0, 1, 1, "Picture25"},  // exactly 13 is the last square
        {1, 12, 0, 3, 0, "The winner is player #1!"},
        {1, 0, 12, 1, 1, "Picture26"},
        {1, 0, 13, 1, 1, "The winner is player #2!"},
        {2, 21, 0, 1, 1, "Picture55"},
        {2, 21, 0, 3, 0, "The winner is player #1!"},
        {2, 0, 21, 1, 1, "Picture79"},
        {2, 0, 20, 1, 3, "The winner is player #2!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", squares " << c.player1 << " and " << c.computer);
        item(c.map == 1 ? "map1" : "map2")->trigger();
        tobrel::Module1().player1Square = c.player1;
        tobrel::Module1().player2Square = c.computer;
        dice->draws.clear();
        dice->queueRolls(3, {c.roll1});
        if (c.roll2)
            dice->queueRolls(3, {c.roll2});
        const char *button = c.map == 1 ? "Command1" : "Command6";
        if (QString(c.piece).startsWith("The winner")) {
            EXPECT_EQ(clickToWin(button), c.piece);
        } else {
            click(button);
            EXPECT_TRUE(shown(c.piece));
        }
        item("MenuNewgame")->trigger();
    }
}

TEST_F(OnePlayerRace, SquaresCarryAcrossAMapSwitch)
{
    press("Command1", {3, 1});
    press("Command1", {3, 1});
    press("Command1", {3, 1});
    press("Command1", {1, 1});  // player 1 on 10, the computer on 4
    item("map2")->trigger();
    press("Command6", {2, 1});
    EXPECT_TRUE(shown("Picture45")) << "square 12 of map 2";
    EXPECT_TRUE(shown("Picture62")) << "the computer on square 5";
    EXPECT_TRUE(shown("Picture9")) << "map 1 still shows where its pieces were left";

    // A win on map 2 clears map 1 too, and leaves map 1's scores alone.
    for (int i = 0; i < 3; ++i)
        press("Command6", {3, 1});  // player 1 on 21
    dice->queueRolls(3, {2});
    EXPECT_EQ(clickToWin("Command6"), "The winner is player #1!");
    EXPECT_EQ(shownPieces(), startPieces);
    EXPECT_EQ(text("Text4"), "1");
    EXPECT_EQ(text("Text1"), "");
}

TEST_F(OnePlayerRace, TheGameTakesNoInputWhileTheWinnerMessageIsOpen)
{
    tobrel::Module1().player1Square = 13;
    dice->queueRolls(3, {1, 1});
    clickToWin("Command1", [&] {
        // Should a press get through, its own winner message is closed after a while.
        QWidget *message = QApplication::activeModalWidget();
        QTimer::singleShot(1000, [message] {
            if (QWidget *other = QApplication::activeModalWidget(); other && other != message)
                other->close();
        });
        // A mouse click and a key as the window system delivers them.
        QWindow *game = window->windowHandle();
        QTest::mouseClick(game, Qt::LeftButton, {}, control("Command1")->mapTo(window, QPoint(10, 10)));
        QTest::keyClick(game, Qt::Key_F2);
        EXPECT_EQ(dice->reseeds, 1);
        EXPECT_EQ(text("Text2"), "") << "New Game did not run";
    });
    EXPECT_EQ(dice->reseeds, 1);
}

TEST_F(OnePlayerRace, TheFirstWinAfterNewGameShowsOne)
{
    item("MenuNewgame")->trigger();
    tobrel::Module1().player1Square = 13;
    dice->queueRolls(3, {1});
    clickToWin("Command1");
    EXPECT_EQ(text("Text1"), "1");
    EXPECT_EQ(text("Text2"), "0");
}

TEST_F(OnePlayerRace, EnterRollsOnlyWhileTheDefaultButtonIsSeen)
{
    QTest::keyClick(window, Qt::Key_Return);  // map 1: the default button is out of sight
    EXPECT_EQ(dice->reseeds, 0);
    item("map2")->trigger();
    dice->queueRolls(3, {2, 1});
    QTest::keyClick(control("Text4"), Qt::Key_Return);
    EXPECT_EQ(dice->reseeds, 2);
    EXPECT_TRUE(shown("Picture35"));
}

// A whole race with the real clock-seeded die, by mouse, answering the winner as a user would.
TEST(OnePlayerRaceByMouse, EndsWithAWinnerWithinFourteenPresses)
{
    tobrel::Module1() = {};
    QPointer<TobrelMain> window = new TobrelMain;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QString message;
    acceptNextMessage(&message);
    int presses = 0;
    while (message.isEmpty() && presses < 14) {
        QTest::mouseClick(child<QWidget>(window, "Command1"), Qt::LeftButton);
        ++presses;
    }
    EXPECT_TRUE(message == "The winner is player #1!" || message == "The winner is player #2!") << message.toStdString();
    const bool playerOneWon = message.endsWith("#1!");
    EXPECT_EQ(child<QLineEdit>(window, "Text1")->text(), playerOneWon ? "1" : "");
    EXPECT_EQ(child<QLineEdit>(window, "Text2")->text(), playerOneWon ? "" : "1");
    delete window.data();
}

}  // namespace
