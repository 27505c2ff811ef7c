#pragma once
// Ends the program once a window has painted its first frame: the moment a
// player first sees the window. Shared by both start-up programs so that
// they stop at the same point. The program ends there and then, without
// tearing its window and toolkit down: that is not start-up.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class QuitAfterFirstFrame : public QObject {
public:
    explicit QuitAfterFirstFrame(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    // The window's own paint comes first in a frame; its children paint and
    // the frame reaches the screen in the same pass, before the posted quit.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] {
                QCoreApplication::processEvents();  // sends what is still queued for the display
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
