// Draws the game's art and writes it as PNG files into the folder given:
//   drawart <folder>
// The files in assets/ are its output.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/Art.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: drawart <folder>\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "drawart: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const art::Picture &picture : art::drawAll()) {
        const QString path = folder.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "drawart: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
