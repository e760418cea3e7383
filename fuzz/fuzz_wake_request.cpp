// The wake helper's reading of a call: whatever member, interface and arguments a caller sends,
// only SetWakeTime with one moment after now and at most a year ahead, or ClearWakeTime with
// nothing, is taken, and what is then written to the real-time clock is digits and nothing else.
#include "FuzzCheck.h"
#include "platform/wake/WakeRequest.h"

#include <QDBusMessage>
#include <QStringList>
#include <cstring>

using namespace zac;

namespace {

// Reads the input front to back; past its end every read gives zeros.
struct Input
{
    const uint8_t *data;
    size_t size;

    // Copies up to sizeof(T) bytes. When fewer are left, the rest of the value stays zero and size
    // falls to 0, so later reads give zeros.
    template <typename T> T take()
    {
        T value{};
        const size_t n = std::min(sizeof(T), size);
        std::memcpy(&value, data, n);
        data += n;
        size -= n;
        return value;
    }
    // The first byte is a length taken modulo 32 and capped by what is left. For example, 70 gives
    // 6 bytes, so a text holds at most 31 bytes, read as UTF-8.
    QString text()
    {
        const size_t n = std::min<size_t>(take<uint8_t>() % 32, size);
        const QString result = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(n));
        data += n;
        size -= n;
        return result;
    }
};

// Only the choices 0 and 1 pick a listed name; the other 254 byte values read a free text.
QString pick(Input &in, const QStringList &names)
{
    const uint8_t choice = in.take<uint8_t>();
    return choice < names.size() ? names.at(choice) : in.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in{data, size};
    // Now, anywhere from 1970 to far beyond any real clock.
    const qint64 now = qint64(in.take<uint64_t>() % (1ULL << 40));
    const QString interface =
        pick(in, {QLatin1String(wake::interfaceName), QStringLiteral("org.freedesktop.DBus.Peer")});
    const QString member = pick(in, {QLatin1String(wake::setMethod), QLatin1String(wake::clearMethod)});
    QVariantList arguments;
    // Each call gets 0 to 3 arguments, each of one of eight kinds picked by a byte.
    for (int count = in.take<uint8_t>() % 4; count > 0; --count) {
        switch (in.take<uint8_t>() % 8) {
        case 0: // a moment near now, often a valid one
            // Adds an offset in steps of 16 seconds, up to about 34 billion seconds either way. A
            // sum below zero becomes a very large unsigned value.
            arguments << QVariant::fromValue(qulonglong(now + qint64(in.take<int32_t>()) * 16));
            break;
        case 1:
            arguments << QVariant::fromValue(in.take<qulonglong>());
            break;
        case 2:
            arguments << QVariant::fromValue(in.take<qlonglong>());
            break;
        case 3:
            arguments << QVariant::fromValue(in.take<uint32_t>());
            break;
        case 4:
            arguments << QVariant::fromValue(in.take<double>());
            break;
        case 5:
            arguments << in.text();
            break;
        case 6:
            arguments << QVariant::fromValue((in.take<uint8_t>() & 1) != 0);
            break;
        default:
            arguments << QVariant(QStringList{in.text(), in.text()});
            break;
        }
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(wake::serviceName),
                                                       QLatin1String(wake::objectPath), interface, member);
    call.setArguments(arguments);

    // The request is judged against the same now that the moments were built from.
    const wake::WakeRequest request = wake::WakeRequest::read(call, now);
    const bool ours = interface == QLatin1String(wake::interfaceName);
    const QList<QByteArray> writes = request.writes();
    switch (request.kind) {
    case wake::WakeRequest::Kind::Set: {
        // Only our interface, the set member and exactly one qulonglong argument may lead to a
        // set. Any other type, even of the same number, must be refused.
        fuzz::expect("a moment is set only by SetWakeTime(t)",
                     ours && member == QLatin1String(wake::setMethod) && arguments.size() == 1 &&
                         arguments.first().metaType() == QMetaType::fromType<qulonglong>());
        fuzz::expect("the moment is after now", request.moment > now);
        fuzz::expect("the moment is at most a year ahead", request.moment - now <= wake::maxAheadSeconds);
        // The moment is the caller's number as sent, not one adjusted into the allowed range.
        fuzz::expect("the moment is the caller's number",
                     qulonglong(request.moment) == arguments.first().toULongLong());
        // The clock is first cleared with 0, and then the moment is written as decimal digits and
        // a newline.
        fuzz::expect("a moment is written after clearing", writes.size() == 2 && writes.first() == "0\n");
        fuzz::expectEqual("the moment written", QString::fromLatin1(writes.last()),
                          QString::number(request.moment) + QLatin1Char('\n'));
        break;
    }
    case wake::WakeRequest::Kind::Clear:
        fuzz::expect("a clear comes from ClearWakeTime()",
                     ours && member == QLatin1String(wake::clearMethod) && arguments.isEmpty());
        fuzz::expect("a clear writes 0", writes == QList<QByteArray>{"0\n"});
        break;
    // A refusal writes nothing to the clock and carries an error name from the standard D-Bus
    // error family, together with a text.
    case wake::WakeRequest::Kind::Refused:
        fuzz::expect("a refusal writes nothing", writes.isEmpty());
        fuzz::expect("a refusal names a D-Bus error",
                     request.errorName.startsWith(QLatin1String("org.freedesktop.DBus.Error.")));
        fuzz::expect("a refusal says why", !request.errorText.isEmpty());
        break;
    }
    return 0;
}
