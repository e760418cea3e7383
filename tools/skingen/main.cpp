// skingen: draws the skins, built-in pictures and sounds of the alarm clock into an application folder.
// Usage: skingen <output folder>. Runs on any Qt platform; the build uses the offscreen one.

#include "ArtworkWriter.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: skingen <output folder>\n");
        return 2;
    }
    zac::ArtworkWriter writer(arguments.at(1));
    if (!writer.run()) {
        for (const QString &error : writer.errors())
            std::fprintf(stderr, "skingen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("skingen: %lld files written to %s\n", static_cast<long long>(writer.written().size()),
                qPrintable(arguments.at(1)));
    return 0;
}
