#pragma once
// The Features window: what the game offers and what is wished for next, and
// a close button. One window for the whole program, found by its name while
// it is open.

#include <QWidget>

class Form4 : public QWidget {
    Q_OBJECT

public:
    // Creates the window from its design and shows it, unless it is open
    // already: then nothing at all happens.
    static void load();

public Q_SLOTS:
    void Command1_Click();

private:
    Form4();
    void Form_Load();
};
