// The alarm time text and the repeat frequency. A text read as a time is exactly the text the
// program writes for that time (so an alarm whose text reads can ring); every second of the day
// written reads back as itself; a frequency of any text gives one of the steps; the alarm's time
// shows as the text it was read from and moves on by its step.
#include "FuzzCheck.h"
#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmTime.h"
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

    // The alarm's own time read from a text: it shows as the same text again, and a repeating
    // alarm moves on by its step (picked by the byte after a zero) across noon and midnight.
    const auto [first, rest] = fuzz::splitAtZero(bytes);
    if (const auto alarm = AlarmTime::fromText(TextFile::decode(first))) {
        const auto again = AlarmTime::fromText(alarm->text());
        if (!again || !(*again == *alarm)) {
            fuzz::fail("alarm time shown and read back", again ? again->text() : QString(), alarm->text());
        }
        if (alarm->isSet()) {
            const int by = rest.isEmpty() ? 1 : std::max(1, int(static_cast<unsigned char>(rest.at(0))) % 61);
            const QTime moved = advanceAlarmTime(alarm->time(), by);
            if (moved != alarm->time().addSecs(by * 60)) {
                fuzz::fail("alarm time moved on", timeText(moved), timeText(alarm->time().addSecs(by * 60)));
            }
        }
    }
    return 0;
}
