/*
 * Shows the game window, on the heap because closing destroys it, and runs the event loop.
 */
#include <QApplication>

#include "game/TobrelMain.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *window = new TobrelMain;
    window->show();
    return app.exec();
}
