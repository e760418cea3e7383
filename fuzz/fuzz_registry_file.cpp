// A damaged registry.sqlite: any bytes as the file, opened and used the way the program uses
// it (the run-at-log-in record and the program's own settings key). Every call works or raises
// a registry error; nothing crashes.
#include "FuzzCheck.h"
#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"
#include "registry/SqliteRegistryStore.h"

#include <QFile>
#include <memory>

using namespace zac;

namespace {
// Runs one step and swallows only a RegistryError, so every later step still runs after a refused
// one, while any other exception or a crash still reaches the fuzzer.
void attempt(const std::function<void()> &step)
{
    try {
        step();
    } catch (const RegistryError &) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The scratch path is computed once and reused by every run.
    static const QString path = fuzz::scratchPath("registry.sqlite");
    // Side files a previous run left beside the database are removed, so what gets opened is only
    // this input's bytes.
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        QFile::remove(path + QLatin1String(suffix));
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    auto store = std::make_shared<SqliteRegistryStore>(path, 0);
    EasyRegistry registry(store);
    const QString run = QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
    const QString own = QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Zorvane\\Alarm Clock");
    // Each step acts on whatever key the steps before it left current. The first group works the
    // run-at-log-in record; the second group makes and fills the program's own key, then goes up
    // one level and deletes it.
    attempt([&] { registry.cd(run); });
    attempt([&] { registry.dirKey(); });
    attempt([&] { registry.dirValue(); });
    attempt([&] {
        qint32 type = -1;
        registry.valueOf(QStringLiteral("ZorvaneAlarmClock"), type);
    });
    attempt([&] {
        registry.setValueOf(QStringLiteral("ZorvaneAlarmClock"), EasyRegistry::typeString, QStringLiteral("/opt/x"));
    });
    attempt([&] { registry.deleteValue(QStringLiteral("ZorvaneAlarmClock")); });
    attempt([&] { registry.cd(QStringLiteral("\\HKEY_CURRENT_USER")); });
    attempt([&] { registry.makeKey(QStringLiteral("Software\\Zorvane\\Alarm Clock")); });
    attempt([&] { registry.cd(own); });
    // One value of each kind the program writes: a number as a dword and two bytes as binary.
    attempt([&] { registry.setValueOf(QStringLiteral("Count"), EasyRegistry::typeDword, 7.0); });
    attempt([&] { registry.setValueOf(QStringLiteral("Bytes"), EasyRegistry::typeBinary, QByteArray("\x01\x02", 2)); });
    attempt([&] { registry.dirValue(); });
    attempt([&] { registry.cd(QStringLiteral("..")); });
    attempt([&] { registry.deleteKey(QStringLiteral("Alarm Clock")); });
    return 0;
}
