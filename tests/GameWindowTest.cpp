// The game window as it opens, its boards and menus, New Game and Quit.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "Ui.h"
#include "game/Tracks.h"

using namespace test;

namespace {

// Drives the real game window through the GameWindow fixture, reaching controls and menu items by
// name and reading the game's state from tobrel::Module1(). The start-up tests hold the window
// against its design; the others switch boards, start a new game and close the window, checking
// what shows and, where it matters, the state behind it. The aliases of the fixture only give each
// group its own suite name. The list below is compared as a whole, so its order has to be the one
// shownPieces() reports.
const std::vector<QString> startPieces{"Picture27", "Picture28", "Picture33", "Picture57"};

using StartUp = GameWindow;

TEST_F(StartUp, ShowsTheDesignWithTheFourStartPieces)
{
    EXPECT_EQ(window->objectName(), "TobrelMain");
    EXPECT_EQ(window->windowTitle(), "The Game of Tobrel");
    EXPECT_EQ(window->centralWidget()->size(), QSize(564, 419));
    EXPECT_EQ(shownPieces(), startPieces);
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(text(box), "") << box;
    EXPECT_EQ(text("Label5"), "v 1.0.11");
    EXPECT_EQ(text("Label12"), "v 1.0.11");
    for (const char *label : {"Label1", "Label9"})
        EXPECT_EQ(text(label), "CPU:");

    // The numbers run crosswise: Frame2 holds the board of map 1 and Frame1 that of map 2.
    EXPECT_TRUE(control("Frame2")->isVisible());
    EXPECT_FALSE(control("Frame1")->isVisible());
    // Command6 counts as shown although its frame is hidden, so shown() differs from isVisible(),
    // which also needs every parent to be visible.
    for (const char *button : {"Command1", "Command6"})
        EXPECT_TRUE(shown(button)) << button;
    for (const char *button : {"Command2", "Command3", "Command4", "Command5"})
        EXPECT_FALSE(shown(button)) << button;
    EXPECT_TRUE(control("Command1")->isVisible());
    EXPECT_TRUE(control("Picture32")->hasFocus());

    const tobrel::GameState &state = tobrel::Module1();
    EXPECT_EQ(state.currentTurn, 1);
    EXPECT_EQ(state.player1Square, 0);
    EXPECT_EQ(state.player2Square, 0);
    EXPECT_EQ(state.randomBase, tobrel::RandomBase(std::int64_t{3}));
    // An unset score is not a zero: the score boxes are empty here and read "0" after New Game.
    EXPECT_FALSE(state.map1Player1Score.isSet());
    EXPECT_FALSE(state.lastRoll.has_value());
}

TEST_F(StartUp, MenusHaveTheDesignCaptionsShortcutsAndMarks)
{
    struct Expected {
        const char *name;
        const char *caption;
        const char *shortcut;
        bool checkable;
        bool checked;
    };
    // Within the play, speed and map items exactly one is checked: one player, base 3 and map 1,
    // in step with the state at start-up.
    const Expected items[] = {
        {"MenuNewgame", "&New Game", "F2", false, false}, {"MenuQuit", "&Quit", "Ctrl+Q", false, false},
        {"play1", "1", "", true, true},       {"play2", "2", "", true, false},
        {"speed2", "2", "", true, false},     {"speed3", "3", "", true, true},
        {"speed4", "4", "", true, false},     {"speed5", "5", "", true, false},
        {"speed6", "6", "", true, false},     {"speed7", "Custom", "", true, false},
        {"map1", "1", "", true, true},        {"map2", "2", "", true, false},
        {"Features", "&Features", "", false, false}, {"MenuHelp", "&About", "", false, false},
    };
    for (const Expected &e : items) {
        QAction *action = item(e.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), e.caption) << e.name;
        // An empty string makes an empty key sequence, which is also what an action without a
        // shortcut returns.
        EXPECT_EQ(action->shortcut(), QKeySequence(e.shortcut)) << e.name;
        EXPECT_EQ(action->isCheckable(), e.checkable) << e.name;
        EXPECT_EQ(action->isChecked(), e.checked) << e.name;
    }
    QStringList bar;
    for (QAction *menu : window->menuBar()->actions())
        bar << menu->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Options", "&Help"}));
    QStringList options;
    // These entries are submenus, so their texts come from the actions that open them.
    for (QAction *entry : child<QMenu>(window.data(), "options")->actions())
        options << entry->text();
    EXPECT_EQ(options, QStringList({"Players", "Random Base", "Maps"}));
    for (const char *separator : {"lol2", "lol3", "lol5"})
        EXPECT_TRUE(item(separator)->isSeparator()) << separator;
}

TEST_F(StartUp, ControlsStandAtTheirDesignPlaces)
{
    struct Place {
        const char *name;
        QRect pixels;
    };
    // Inside a board, places count from its picture, within the 2 px border.
    const Place places[] = {
        {"Frame2", {0, 0, 568, 414}},        {"Frame1", {0, 7, 568, 414}},
        {"Picture32", {0, 7, 564, 404}},     {"Picture31", {0, 7, 564, 404}},
        {"Command1", {394, 366, 78, 22}},    {"Command3", {485, 366, 71, 22}},
        {"Command6", {401, 373, 78, 22}},    {"Command4", {485, 373, 71, 22}},
        {"Text1", {296, 9, 29, 28}},         {"Text3", {240, 373, 29, 28}},
        {"Picture28", {30, 366, 29, 26}},    {"Picture80", {366, 9, 29, 26}},
    };
    for (const Place &p : places)
        EXPECT_EQ(control(p.name)->geometry(), p.pixels) << p.name;
    // Every piece box of both tracks is on its own board at its place.
    for (int map = 1; map <= 2; ++map) {
        for (const tobrel::TrackRow &row : tobrel::track(map)) {
            for (const tobrel::PieceBox &box : {row.player1, row.player2}) {
                QWidget *piece = control(box.name);
                // As with the frames, map 1 lies on Picture32 and map 2 on Picture31.
                EXPECT_EQ(piece->parentWidget()->objectName(), map == 1 ? "Picture32" : "Picture31");
                // Box places are in twips, 15 to the pixel, and start inside the 2 px border: a
                // left of 420 twips gives 2 + 28 = 30.
                EXPECT_EQ(piece->pos(), QPoint(2 + box.left / 15, 2 + box.top / 15)) << box.name;
                EXPECT_EQ(piece->size(), QSize(29, 26)) << box.name;
            }
        }
    }
    // Labels lie beneath, buttons on top, as the design stacks them.
    const QObjectList &board = control("Picture31")->children();
    // Qt draws sibling widgets in the order of this list, so a later index lies on top.
    EXPECT_LT(board.indexOf(control("Label9")), board.indexOf(control("Text4")));
    EXPECT_LT(board.indexOf(control("Picture73")), board.indexOf(control("Command6")));
}

TEST_F(StartUp, EveryLabelShowsItsWholeCaption)
{
    // Counting keeps the test from passing when the loop finds no labels to check.
    int captions = 0;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;  // a picture box
        EXPECT_TRUE(showsWholeCaption(label));
        ++captions;
    }
    EXPECT_EQ(captions, 12);
}

TEST_F(StartUp, LabelsKeepTheirFontsAndColours)
{
    auto *start = control<QLabel>("Label3");
    EXPECT_EQ(start->font().pointSizeF(), 24);
    EXPECT_TRUE(start->font().bold());
    EXPECT_EQ(start->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // Without a fill of its own, the label lets the board picture behind it show through.
    EXPECT_FALSE(start->autoFillBackground());
    auto *score = control<QLineEdit>("Text2");
    EXPECT_EQ(score->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(score->font().pointSizeF(), 12);
    EXPECT_EQ(control<QLabel>("Label6")->font().pointSizeF(), 13.5);
    EXPECT_EQ(control("Command1")->palette().color(QPalette::Button), QColor(255, 255, 255));
}

using Maps = GameWindow;

TEST_F(Maps, SwitchBoardsAndKeepEachBoardsPieces)
{
    control("Picture5")->show();  // a piece left on map 1 by earlier play
    item("map2")->trigger();
    EXPECT_FALSE(item("map1")->isChecked());
    EXPECT_TRUE(item("map2")->isChecked());
    EXPECT_FALSE(control("Frame2")->isVisible());
    EXPECT_TRUE(control("Frame1")->isVisible());
    // Nothing showed this piece just now: it was set from the start and only its frame was hidden.
    EXPECT_TRUE(control("Picture33")->isVisible());
    EXPECT_TRUE(control("Command6")->isVisible());
    // The piece itself is still set to show; its hidden frame makes this false. That is why it is
    // back when map 1 returns.
    EXPECT_FALSE(control("Picture5")->isVisible());

    item("map2")->trigger();  // the same board again changes nothing
    // A checkable action by itself loses its mark when triggered again; this one has to keep it.
    EXPECT_TRUE(item("map2")->isChecked());
    EXPECT_TRUE(control("Frame1")->isVisible());

    item("map1")->trigger();
    EXPECT_TRUE(item("map1")->isChecked());
    EXPECT_FALSE(item("map2")->isChecked());
    EXPECT_TRUE(control("Picture5")->isVisible());
    // Changing the board does not pass the turn.
    EXPECT_EQ(tobrel::Module1().currentTurn, 1);
}

using NewGame = GameWindow;

TEST_F(NewGame, PutsBothBoardsBackAndShowsZeroScores)
{
    // The boards and the state are put out of order first, with extra pieces, missing start
    // pieces, a moved player and the other turn, so that New Game has something to undo.
    for (const char *piece : {"Picture5", "Picture26", "Picture30", "Picture45", "Picture80"})
        control(piece)->show();
    for (const char *piece : {"Picture27", "Picture57"})
        control(piece)->hide();
    tobrel::Module1().currentTurn = 2;
    tobrel::Module1().player1Square = 7;
    item("map2")->trigger();

    // The key goes through the shortcut; the second round below uses the menu item.
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_EQ(shownPieces(), startPieces);
    // The boxes of both boards are reset, not just those of the board on show.
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(text(box), "0") << box;
    EXPECT_EQ(tobrel::Module1().currentTurn, 1);
    EXPECT_EQ(tobrel::Module1().player1Square, 0);
    EXPECT_TRUE(item("map2")->isChecked());  // the board on show stays
    EXPECT_EQ(tobrel::Module1().randomBase, tobrel::RandomBase(std::int64_t{3}));

    item("MenuNewgame")->trigger();  // twice is the same as once
    EXPECT_EQ(shownPieces(), startPieces);
    EXPECT_EQ(text("Text3"), "0");
}

using Quit = GameWindow;

TEST_F(Quit, CtrlQClosesOnlyTheGameWindow)
{
    // A second window shows whether the shortcut closes one window or all of them.
    QWidget other;
    other.show();
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    // A deferred delete waits in the event queue. Sending it by hand destroys the window now, so
    // the guarded pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the game window is destroyed when it closes";
    EXPECT_TRUE(other.isVisible());
}

TEST_F(Quit, TheCloseBoxClosesTheWindowWithoutAQuestion)
{
    // close() returns true only when the window accepts. A modal question would hold this call in
    // its own event loop.
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
