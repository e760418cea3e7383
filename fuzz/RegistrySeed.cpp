// Writes a registry.sqlite as the program leaves it (the run-at-log-in record and a settings
// key with a value of each type), the starting point for fuzzing damaged stores.
#include "registry/EasyRegistry.h"
#include "registry/SqliteRegistryStore.h"

#include <QFile>
#include <cstdio>
#include <memory>

using namespace zac;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: registry_seed <file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path);
    {
        auto store = std::make_shared<SqliteRegistryStore>(path);
        EasyRegistry registry(store);
        registry.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE"));
        registry.makeKey(QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"));
        registry.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"));
        registry.setValueOf(QStringLiteral("ZorvaneAlarmClock"), EasyRegistry::typeString,
                            QStringLiteral("/usr/local/bin/AlarmClock"));
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
        registry.makeKey(QStringLiteral("Software\\Zorvane\\Alarm Clock"));
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Zorvane\\Alarm Clock"));
        registry.setValueOf(QStringLiteral("Skin"), EasyRegistry::typeString, QStringLiteral("skin1"));
        registry.setValueOf(QStringLiteral("Count"), EasyRegistry::typeDword, 7.0);
        registry.setValueOf(QStringLiteral("Bytes"), EasyRegistry::typeBinary, QByteArray("\x01\x02\x03", 3));
    }
    // The store keeps a write-ahead log while open; closed, everything is in the one file.
    return QFile::exists(path) ? 0 : 1;
}
