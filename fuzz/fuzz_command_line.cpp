// Program lines of a program alarm. Any line splits into a program and its parameters taken
// from the line itself; a line naming the desktop's opener hands it only a web or mail address
// and never starts a program, whatever follows.
#include "FuzzCheck.h"
#include "alarm/CommandLine.h"
#include "common/TextFile.h"

using namespace zac;

namespace {
class RecordingLauncher final : public Launcher
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    bool startProgram(const QString &, const QStringList &, const QString &, ShowMode) override
    {
        ++started;
        return true;
    }
    QList<QUrl> opened;
    int started = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QString text = TextFile::decode(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));

    const ParsedCommandLine parsed = parseCommandLine(text);
    fuzz::expect("the program is where the line starts", parsed.line.startsWith(parsed.program));
    QString after = parsed.line.mid(parsed.program.size());
    while (after.startsWith(QLatin1Char(' '))) {
        after.remove(0, 1);
    }
    fuzz::expectEqual("the parameters are the rest of the line", parsed.parameters, after);
    fuzz::expect("the working folder is part of the program's name",
                 parsed.workingFolder.isEmpty() || parsed.program.startsWith(parsed.workingFolder));

    // The opener's line, quoted or not, in any letter case the first byte picks.
    static const QStringList openers{QStringLiteral("Start.exe "), QStringLiteral("START.EXE "),
                                     QStringLiteral("\"start.exe\" "), QStringLiteral("\"Start.exe\"")};
    RecordingLauncher launcher;
    executeCommandLine(openers.at(data[0] % openers.size()) + text, ShowMode::NormalNoActivate, launcher);
    fuzz::expect("the opener's line starts no program", launcher.started == 0);
    for (const QUrl &url : launcher.opened) {
        const QString scheme = url.scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
            fuzz::fail("the opener got only a web or mail address", url.toString(), QStringLiteral("http(s)/mailto"));
        }
    }
    return 0;
}
