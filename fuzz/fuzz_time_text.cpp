// The alarm time text and the repeat frequency. A text read as a time is exactly the text the
// program writes for that time (so an alarm whose text reads can ring); every second of the day
// written reads back as itself; a frequency of any text gives one of the steps; moving a time
// text on by its step gives a time text again.
#include "FuzzCheck.h"
#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmFrequency.h"
#include "common/TextFile.h"
#include "common/TimeText.h"

#include <QSet>
#include <cstring>

using namespace zac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TextFile::decode(bytes);

    if (const auto time = parseTimeText(text)) {
        fuzz::expectEqual("a time text read is the text written for its time", timeText(*time), text);
    }

    if (bytes.size() >= 4) {
        quint32 n = 0;
        std::memcpy(&n, bytes.constData(), sizeof n);
        const QTime second = QTime(0, 0).addSecs(int(n % 86400));
        const auto back = parseTimeText(timeText(second));
        if (!back || *back != second) {
            fuzz::fail("second of the day written and read back", back ? back->toString() : QString(),
                       second.toString());
        }
    }

    static const QSet<int> steps{0, 1, 10, 20, 30, 40, 50, 60};
    const int step = alarmStepFor(text);
    fuzz::expect("a frequency gives one of the steps", steps.contains(step));

    // The time text (first part) moved on by a step picked by the second part.
    const auto [first, rest] = fuzz::splitAtZero(bytes);
    const QString alarmTime = TextFile::decode(first);
    const int by = rest.isEmpty() ? 1 : std::max(1, int(static_cast<unsigned char>(rest.at(0))) % 61);
    if (const auto time = parseTimeText(alarmTime)) {
        const QString suffix = time->hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
        const AdvancedAlarmTime next = advanceAlarmTime(alarmTime, by, suffix);
        const auto moved = parseTimeText(next.alarmTime);
        if (!moved || *moved != time->addSecs(by * 60)) {
            fuzz::fail("alarm time moved on", next.alarmTime, timeText(time->addSecs(by * 60)));
        }
    } else {
        advanceAlarmTime(alarmTime, by, TextFile::decode(rest));
    }
    return 0;
}
