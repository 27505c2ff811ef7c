#pragma once
// The About window: the game's title over map 1's board, a letter from the
// game's maker, a close button and a one-row list of thanks. One window for
// the whole program, found by its name while it is open.

#include <QHash>
#include <QWidget>

class Form3 : public QWidget {
    Q_OBJECT

public:
    // Creates the window from its design and shows it, unless it is open
    // already: then nothing at all happens.
    static void load();

public Q_SLOTS:
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Form3();
    void Form_Load();

    QHash<QString, QWidget *> controls_;
};
