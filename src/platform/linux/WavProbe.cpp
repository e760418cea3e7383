#include "platform/linux/WavProbe.h"

#include <QFile>
#include <QtEndian>

namespace zac {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatALaw = 6;
constexpr quint16 FormatMuLaw = 7;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 u16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

bool isDecodableFormat(const QByteArray &fmt)
{
    if (fmt.size() < 16)
        return false;
    quint16 format = u16At(fmt, 0);
    const quint16 channels = u16At(fmt, 2);
    const quint32 sampleRate = u32At(fmt, 4);
    const quint16 bits = u16At(fmt, 14);
    // The extensible form carries the real format code in the first two bytes of its sub-format GUID.
    if (format == FormatExtensible) {
        if (fmt.size() < 40)
            return false;
        format = u16At(fmt, 24);
    }
    if (channels == 0 || sampleRate == 0)
        return false;
    switch (format) {
    case FormatPcm:
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case FormatFloat:
        return bits == 32 || bits == 64;
    case FormatALaw:
    case FormatMuLaw:
        return bits == 8;
    default:
        return false; // compressed kinds need codecs that are not always installed
    }
}

} // namespace

bool WavProbe::isPlayable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;

    bool formatOk = false;
    bool samples = false;
    while (!(formatOk && samples)) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return false;
        const QByteArray id = header.left(4);
        const quint32 size = u32At(header, 4);
        const qint64 next = file.pos() + size + (size & 1); // chunks are padded to even sizes
        if (id == "fmt ") {
            if (size > 1024) // no real format chunk is this large; refuse to read a bogus size
                return false;
            const QByteArray fmt = file.read(size);
            if (fmt.size() != qsizetype(size) || !isDecodableFormat(fmt))
                return false;
            formatOk = true;
        } else if (id == "data") {
            // A decoder reads the samples as they come: it must know their format by then.
            samples = formatOk && size > 0 && file.size() > file.pos();
            if (!samples)
                return false;
        }
        if (!file.seek(next))
            return false;
    }
    return true;
}

} // namespace zac
