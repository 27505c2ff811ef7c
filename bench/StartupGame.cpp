// Start-up of the game as a player starts it, up to its first frame on the screen.

#include <QApplication>
#include <QPointer>

#include "bench/FirstFrame.h"
#include "game/TobrelMain.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPointer<TobrelMain> window = new TobrelMain;
    new QuitAfterFirstFrame(window);
    window->show();
    const int status = app.exec();
    delete window.data();  // the quit may have closed and so deleted it already
    return status;
}
