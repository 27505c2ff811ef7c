// Pictures of the game window on both boards with pieces in the middle of a
// race, for the documentation:
//   shootboards <folder>   writes board-map1.png and board-map2.png
// The pieces are put on their squares by showing and hiding their boxes, as
// the game itself does; the scores are written into the score boxes.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "game/TobrelMain.h"
#include "game/Tracks.h"

namespace {

void show(QWidget *window, const char *name, bool shown)
{
    if (auto *widget = window->findChild<QWidget *>(QString::fromLatin1(name)))
        widget->setVisible(shown);
}

void place(QWidget *window, int map, int player, int square)
{
    for (int index = 0; index < static_cast<int>(tobrel::track(map).size()); ++index)
        show(window, tobrel::pieceBox(map, player, index).name, index == square);
}

void score(QWidget *window, const char *box, const char *text)
{
    if (auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(box)))
        edit->setText(QString::fromLatin1(text));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: shootboards <folder>\n");
        return 2;
    }
    const QDir folder(app.arguments()[1]);
    auto *window = new TobrelMain;
    window->show();
    int status = 0;
    QTimer::singleShot(300, [&] {
        place(window, 1, 1, 5);
        place(window, 1, 2, 8);
        score(window, "Text1", "2");
        score(window, "Text2", "1");
        place(window, 2, 1, 9);
        place(window, 2, 2, 16);
        score(window, "Text4", "1");
        score(window, "Text3", "3");
        for (int map = 1; map <= 2; ++map) {
            show(window, "Frame2", map == 1);
            show(window, "Frame1", map == 2);
            app.processEvents();
            const QString path = folder.filePath(QStringLiteral("board-map%1.png").arg(map));
            if (!window->grab().save(path))
                status = 1;
        }
        window->close();
        app.quit();
    });
    app.exec();
    return status;
}
