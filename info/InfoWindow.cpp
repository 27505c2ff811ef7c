/*
 * Searches the application's top-level windows for one that has the given object name and is not
 * hidden.
 */
#include "info/InfoWindow.h"

#include <QApplication>
#include <QWidget>

namespace tobrel::info {

QWidget *loadedWindow(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && !window->isHidden())
            return window;
    }
    return nullptr;
}

}  // namespace tobrel::info
