// Commands and answers on the local socket: any bytes decode without a crash, a call that decodes
// encodes to one that decodes the same, and the clock's service takes any call: a refused one
// changes nothing, and what it keeps of a message or a note holds no control character.
#include "FuzzCheck.h"
#include "alarm/AlarmSettings.h"
#include "common/Clock.h"
#include "reminders/ReminderList.h"
#include "remote/ClockService.h"
#include "remote/SocketCommands.h"

using namespace zac;

namespace {

class FixedClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); }
    qint64 monotonicMs() const override { return 0; }
};

bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SocketCommands::Call call = SocketCommands::decodeCall(bytes);
    if (!call.method.isEmpty()) {
        const SocketCommands::Call again = SocketCommands::decodeCall(SocketCommands::encodeCall(call));
        fuzz::expectEqual("a call's method encoded and decoded", again.method, call.method);
        fuzz::expect("a call's arguments encoded and decoded", again.arguments.size() == call.arguments.size());

        // Show, Hide and Quit only ask the windows; everything else acts on the alarm and the list.
        AlarmSettings alarm;
        ReminderList reminders;
        const FixedClock clock;
        ClockService service(alarm, reminders, clock);
        const QVariantMap before = service.alarm();
        const ServiceReply reply = service.dispatch(call.method, call.arguments);
        if (!reply.ok()) {
            fuzz::expect("a refused call changes no alarm", service.alarm() == before);
            fuzz::expect("a refused call adds no reminder", reminders.count() == 0);
            fuzz::expect("a refusal says why", !reply.message.isEmpty());
        }
        fuzz::expect("a message holds no control character", !hasControl(alarm.alarmMessage()));
        fuzz::expect("a frequency holds no control character", !hasControl(alarm.frequency()));
        for (int i = 0; i < reminders.count(); ++i) {
            fuzz::expect("a note holds no control character", !hasControl(reminders.at(i).remindMessage));
            fuzz::expect("a note is within its limit",
                         reminders.at(i).remindMessage.size() <= ClockService::maxTextLength);
        }
    }
    const ServiceReply reply = SocketCommands::decodeReply(bytes);
    const ServiceReply back = SocketCommands::decodeReply(SocketCommands::encodeReply(reply));
    fuzz::expect("an answer's status encoded and decoded", back.status == reply.status);
    fuzz::expectEqual("an answer's message encoded and decoded", back.message, reply.message);
    return 0;
}
