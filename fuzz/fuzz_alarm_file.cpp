// Alarm files. Any bytes opened as a file never crash, and a file that opens saves and opens
// again as the same seven values. And an alarm made of any seven texts (split from the input at
// zero bytes, with a real alarm time in front) that Save writes opens as what was saved.
#include "FuzzCheck.h"
#include "alarm/AlarmFile.h"
#include "common/TimeText.h"

#include <QFile>

using namespace zac;

namespace {
QString describe(const AlarmFileValues &v)
{
    return QStringList{v.alarmTime, v.soundFile, v.actionFile, v.message, v.frequency, v.actionText, v.webAddress}.join(
        QLatin1String(" | "));
}

void expectSavedOpensSame(const AlarmFileValues &lines)
{
    static const QString path = fuzz::scratchPath("alarm.dat");
    if (!AlarmFile::save(path, lines)) {
        // Refusing to save a value that cannot be read back whole is allowed; the file stays.
        return;
    }
    QString error;
    const auto opened = AlarmFile::open(path, &error);
    if (!opened) {
        fuzz::fail(qPrintable(QStringLiteral("saved alarm file refused: %1").arg(error)), QString(), describe(lines));
    }
    if (*opened != lines) {
        fuzz::fail("saved alarm file opened", describe(*opened), describe(lines));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QString path = fuzz::scratchPath("input.dat");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(bytes);
    }
    if (const auto opened = AlarmFile::open(path)) {
        expectSavedOpensSame(*opened);
    }

    // Seven texts as the Options window could hold them.
    const QList<QByteArray> parts = bytes.split('\0');
    if (parts.size() >= 7) {
        QStringList texts;
        for (int i = 0; i < 7; ++i) {
            texts << QString::fromUtf8(parts.at(i));
        }
        const int seconds = size > 0 ? int(data[0]) * 337 % 86400 : 0;
        AlarmFileValues current{
            timeText(QTime(0, 0).addSecs(seconds)), texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
        expectSavedOpensSame(AlarmFile::linesFor(current));
    }
    return 0;
}
