// The yardstick for the game's start-up: a bare main window of the game
// window's size (a 564 x 419 px client area under a menu bar of the same
// three menus), up to its first frame on the screen.

#include <QApplication>
#include <QPointer>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "bench/FirstFrame.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPointer<QMainWindow> window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("The Game of Tobrel"));
    for (const char *menu : {"&File", "&Options", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(menu));
    window->setCentralWidget(new QWidget);
    window->resize(564, window->menuBar()->sizeHint().height() + 419);
    new QuitAfterFirstFrame(window);
    window->show();
    const int status = app.exec();
    delete window.data();  // the quit may have closed and so deleted it already
    return status;
}
