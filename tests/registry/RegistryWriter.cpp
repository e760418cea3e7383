// Writes <count> values named <prefix>0, <prefix>1, ... into \HKEY_CURRENT_USER\SOFTWARE\SHARED
// of the store file <path>, each through a new object, so that every write is its own
// transaction racing the other process's. Exits 1 at the first error, printing it.
#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"
#include "registry/SqliteRegistryStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: registry_writer <store> <prefix> <count>\n");
        return 2;
    }
    auto store = std::make_shared<zac::SqliteRegistryStore>(args.at(1));
    const int count = args.at(3).toInt();
    try {
        for (int i = 0; i < count; ++i) {
            zac::EasyRegistry registry(store);
            registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
            registry.makeKey(QStringLiteral("SOFTWARE\\SHARED"));
            registry.cd(QStringLiteral("SOFTWARE\\SHARED"));
            registry.setValueOf(args.at(2) + QString::number(i), zac::EasyRegistry::typeDword, double(i));
        }
    } catch (const zac::RegistryError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
