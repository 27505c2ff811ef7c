#pragma once
// What the About and Features windows share: each is one top-level window,
// reached by its name while it is open.

#include <QString>

class QWidget;

namespace tobrel::info {

// The open window of this name, or nullptr when it is not loaded. A window
// that has been closed but not yet destroyed no longer counts.
QWidget *loadedWindow(const QString &name);

}  // namespace tobrel::info
