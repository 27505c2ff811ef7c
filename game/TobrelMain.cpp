/*
 * Builds the game window from the design tables, then keeps its pictures, score boxes and menu
 * ticks in step with the game state. Widgets and menu actions sit in two hashes keyed by object
 * name, and the code reaches them by those names. The constructor makes the controls first, then
 * the menus, then the click connections, and ends with Form_Load, which sets the opening state.
 * That state is the object Module1() returns, shared with the roll steps, so a reset here changes
 * what the next roll reads.
 */
#include "game/TobrelMain.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>

#include "game/Module1.h"
#include "game/TobrelMainDesign.h"
#include "game/Tracks.h"
#include "game/Version.h"

using namespace tobrel;

TobrelMain::TobrelMain(QWidget *parent)
    : TobrelMain(std::make_unique<ClockSeededRandom>(), parent)
{
}

TobrelMain::TobrelMain(std::unique_ptr<RandomSource> dice, QWidget *parent)
    : QMainWindow(parent)
    , dice_(std::move(dice))
{
    setObjectName(QStringLiteral("TobrelMain"));
    setWindowTitle(QStringLiteral("The Game of Tobrel"));
    setWindowIcon(QIcon(design::picture(QStringLiteral(":/assets/icon.png"))));
    // Closing the window also deletes it, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // The version labels and the roll buttons keep the window's font.
    setFont(design::designFont(design::windowFont, font()));

    auto *client = new QWidget(this);
    setCentralWidget(client);
    controls_ = design::buildDesign(client, tobrelMainControls());
    design::stackTopFirst(controls_, tobrelMainStacking());
    design::setTabOrder(controls_, tobrelMainTabOrder());
    qobject_cast<QPushButton *>(control("Command6"))->setDefault(true);
    buildMenus();
    connectHandlers();
    resize(design::twipsToPixels(clientWidthTwips),
           menuBar()->sizeHint().height() + design::twipsToPixels(clientHeightTwips));
    control("Picture32")->setFocus();

    Form_Load();
}

TobrelMain::~TobrelMain() = default;

void TobrelMain::buildMenus()
{
    QHash<QString, QMenu *> menus;
    for (const MenuEntry &entry : tobrelMainMenus()) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        // Looked up among the menus made so far, so a menu's row must come before the rows it
        // holds. A menu with no holder goes on the menu bar.
        QMenu *holder = entry.menu ? menus.value(QString::fromLatin1(entry.menu)) : nullptr;
        switch (entry.kind) {
        case MenuEntry::Menu: {
            QMenu *menu = holder ? holder->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            break;
        }
        case MenuEntry::Separator:
            holder->addSeparator()->setObjectName(name);
            break;
        case MenuEntry::Item: {
            QAction *item = holder->addAction(caption);
            item->setObjectName(name);
            if (entry.shortcut)
                item->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            item->setCheckable(entry.checkable);
            item->setChecked(entry.checked);
            menuItems_.insert(name, item);
            break;
        }
        }
    }
}

// Every button and menu item whose window has a handler named after it and
// the click ("Command1_Click", "map2_Click") runs that handler when clicked.
void TobrelMain::connectHandlers()
{
    auto connectClick = [this](QObject *sender, const QMetaMethod &clicked) {
        const QByteArray slot = sender->objectName().toLatin1() + "_Click()";
        // Gives -1 when no slot has that name, and the sender then stays unconnected. The slots
        // take no argument, so the checked flag both signals carry is dropped.
        const int index = metaObject()->indexOfSlot(slot.constData());
        if (index >= 0)
            connect(sender, clicked, this, metaObject()->method(index));
    };
    for (QWidget *widget : std::as_const(controls_)) {
        if (auto *button = qobject_cast<QPushButton *>(widget))
            connectClick(button, QMetaMethod::fromSignal(&QPushButton::clicked));
    }
    for (QAction *item : std::as_const(menuItems_))
        connectClick(item, QMetaMethod::fromSignal(&QAction::triggered));
}

QWidget *TobrelMain::control(const char *name) const
{
    // An unknown name gives nullptr; callers use the result at once, so the names they pass must
    // be in the design table.
    return controls_.value(QString::fromLatin1(name));
}

QAction *TobrelMain::menuItem(const char *name) const
{
    return menuItems_.value(QString::fromLatin1(name));
}

void TobrelMain::setShown(const char *name, bool shown)
{
    control(name)->setVisible(shown);
}

void TobrelMain::setCaption(const char *label, const QString &caption)
{
    auto *widget = qobject_cast<QLabel *>(control(label));
    widget->setText(caption);
    widget->adjustSize();  // labels size themselves to their caption
}

void TobrelMain::Form_Load()
{
    showStartPieces();
    const QString version = QStringLiteral("v %1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision);
    setCaption("Label5", version);
    setCaption("Label12", version);
    GameState &state = Module1();
    state.currentTurn = 1;
    state.player1Square = 0;
    state.player2Square = 0;
    // Held as int64_t so that baseNumber takes its whole-number branch; 3 matches the Random Base
    // item ticked in the menu table.
    state.randomBase = std::int64_t{3};
}

// Player 2's start piece of map 1 first, as the board reset has always done.
void TobrelMain::showStartPieces()
{
    for (const char *name : {"Picture27", "Picture28", "Picture33", "Picture57"})
        setShown(name, true);
}

// Every square and finish piece of both players on both boards.
void TobrelMain::hideTrackPieces()
{
    // Pictures 1 to 26 are squares 1 to 13 of map 1 for both players, 29 and 30 its finish pieces;
    // 34 to 56 and 58 to 80 are map 2's squares and finish, one run per player. The gaps are the
    // start pieces 27, 28, 33 and 57 and the boards 31 and 32.
    for (int n = 1; n <= 26; ++n)
        setShown(qPrintable(QStringLiteral("Picture%1").arg(n)), false);
    setShown("Picture30", false);
    setShown("Picture29", false);
    for (int n = 34; n <= 56; ++n)
        setShown(qPrintable(QStringLiteral("Picture%1").arg(n)), false);
    for (int n = 58; n <= 80; ++n)
        setShown(qPrintable(QStringLiteral("Picture%1").arg(n)), false);
}

// Leaves the turn and the scores alone: runPress sets the turn after a win, and the scores carry
// over to the next race.
void TobrelMain::resetBoard()
{
    hideTrackPieces();
    showStartPieces();
    Module1().player1Square = 0;
    Module1().player2Square = 0;
}

void TobrelMain::MenuNewgame_Click()
{
    hideTrackPieces();
    showStartPieces();
    GameState &state = Module1();
    state.currentTurn = 1;
    for (Count *score : {&state.map1Player1Score, &state.map1Player2Score, &state.map2Player1Score, &state.map2Player2Score})
        score->set(0);
    setScoreText("Text1", state.map1Player1Score.text());
    setScoreText("Text2", state.map1Player2Score.text());
    // On map 2 the box numbers run the other way: Text3 is player 2's and Text4 player 1's.
    setScoreText("Text3", state.map2Player2Score.text());
    setScoreText("Text4", state.map2Player1Score.text());
    state.player1Square = 0;
    state.player2Square = 0;
}

void TobrelMain::MenuQuit_Click()
{
    close();
}

void TobrelMain::map1_Click()
{
    // Clicking a ticked checkable item unticks it, so the chosen map's tick is set again here.
    menuItem("map1")->setChecked(true);
    menuItem("map2")->setChecked(false);
    setShown("Frame2", true);
    setShown("Frame1", false);
}

void TobrelMain::map2_Click()
{
    menuItem("map1")->setChecked(false);
    menuItem("map2")->setChecked(true);
    setShown("Frame2", false);
    setShown("Frame1", true);
}

// Enter presses the default roll button, but only while a player can see it.
void TobrelMain::keyPressEvent(QKeyEvent *event)
{
    auto *defaultButton = qobject_cast<QPushButton *>(control("Command6"));
    // isVisible is also false when the enclosing Frame1 is hidden, so with map 1 up Enter passes
    // to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton->isVisible()) {
        defaultButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
