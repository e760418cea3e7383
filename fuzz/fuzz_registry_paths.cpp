// Registry paths, names and values, as a program of lines: the first character of a line is
// the step ("c" cd, "m" make key, "s" set a value, "g" get it, "d" delete a value, "k" delete
// a key, "l" list), the rest its path or name. Every step either works or raises a registry
// error; a key that was made can be entered by the same path (where both read it alike); a key
// entered can be entered again by the absolute path it reports, and listed; a value set reads
// back, also by its name in another ASCII letter case.
#include "FuzzCheck.h"
#include "common/TextFile.h"
#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"
#include "registry/SqliteRegistryStore.h"

#include <memory>

using namespace zac;

namespace {
QString swapAsciiCase(const QString &name)
{
    QString swapped = name;
    for (QChar &c : swapped) {
        if (c.unicode() < 128 && c.isLetter()) {
            c = c.isUpper() ? c.toLower() : c.toUpper();
        }
    }
    return swapped;
}

bool attempt(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const RegistryError &) {
        return false;
    }
}

[[noreturn]] void failWith(const char *what, const QString &path, const RegistryError &e)
{
    fuzz::fail(what, e.description() + QStringLiteral(" (%1)").arg(e.number()), path);
}

// After a step: the current key still works.
void expectUsable(const std::shared_ptr<RegistryBackend> &store, EasyRegistry &registry)
{
    const QString current = registry.currentKey();
    if (current.isEmpty()) {
        return;
    }
    try {
        registry.dirKey();
        registry.dirValue();
    } catch (const RegistryError &e) {
        failWith("the current key lists", current, e);
    }
    EasyRegistry other(store);
    try {
        other.cd(current);
    } catch (const RegistryError &e) {
        failWith("the current key's path enters it", current, e);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString program = TextFile::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    auto store = std::make_shared<SqliteRegistryStore>(QStringLiteral(":memory:"), 0);
    EasyRegistry registry(store);
    int steps = 0;
    int serial = 0;
    for (const QString &line : program.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || ++steps > 64) {
            continue;
        }
        const QChar op = line.at(0);
        const QString arg = line.mid(1);
        if (op == QLatin1Char('c')) {
            attempt([&] { registry.cd(arg); });
        } else if (op == QLatin1Char('m')) {
            // cd() reads a path as the user types one (blanks around it dropped, "\\" the top, ".."
            // the parent) while makeKey() takes it as given: the same path means the same key for
            // the paths both read alike. An empty path names no key: makeKey() leaves the current
            // key as it is and cd() refuses it.
            const bool alike = !arg.isEmpty() && arg == arg.trimmed() && !arg.startsWith(QLatin1Char('\\')) &&
                               arg != QLatin1String("..");
            if (attempt([&] { registry.makeKey(arg); }) && alike) {
                const QString here = registry.currentKey();
                try {
                    registry.cd(arg);
                } catch (const RegistryError &e) {
                    failWith("a key made is entered by the same path", here + QLatin1String(" + ") + arg, e);
                }
                registry.cd(here.isEmpty() ? QStringLiteral("\\") : here);
            }
        } else if (op == QLatin1Char('s')) {
            const QString value = QStringLiteral("value %1").arg(++serial);
            if (attempt([&] { registry.setValueOf(arg, EasyRegistry::typeString, value); })) {
                for (const QString &name : {arg, swapAsciiCase(arg)}) {
                    qint32 type = -1;
                    try {
                        fuzz::expectEqual("a value set reads back", registry.valueOf(name, type).text, value);
                    } catch (const RegistryError &e) {
                        failWith("a value set reads back", name, e);
                    }
                }
            }
        } else if (op == QLatin1Char('g')) {
            qint32 type = -1;
            attempt([&] { registry.valueOf(arg, type); });
        } else if (op == QLatin1Char('d')) {
            attempt([&] { registry.deleteValue(arg); });
        } else if (op == QLatin1Char('k')) {
            attempt([&] { registry.deleteKey(arg); });
        } else if (op == QLatin1Char('l')) {
            attempt([&] { registry.dirKey(); });
            attempt([&] { registry.dirValue(); });
        }
        expectUsable(store, registry);
    }
    return 0;
}
