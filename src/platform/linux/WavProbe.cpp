#include "platform/linux/WavProbe.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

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

std::optional<WavProbe::Layout> decodableFormat(const QByteArray &fmt)
{
    using Coding = WavProbe::Layout::Coding;
    if (fmt.size() < 16)
        return std::nullopt;
    quint16 format = u16At(fmt, 0);
    const quint16 channels = u16At(fmt, 2);
    const quint32 sampleRate = u32At(fmt, 4);
    const quint16 bits = u16At(fmt, 14);
    // The extensible form carries the real format code in the first two bytes of its sub-format GUID.
    if (format == FormatExtensible) {
        if (fmt.size() < 40)
            return std::nullopt;
        format = u16At(fmt, 24);
    }
    if (channels == 0 || sampleRate == 0 || sampleRate > 0x7fffffff)
        return std::nullopt;
    WavProbe::Layout layout;
    layout.channels = channels;
    layout.sampleRate = int(sampleRate);
    layout.bitsPerSample = bits;
    bool ok = false;
    switch (format) {
    case FormatPcm:
        ok = bits == 8 || bits == 16 || bits == 24 || bits == 32;
        layout.coding = Coding::Pcm;
        break;
    case FormatFloat:
        ok = bits == 32 || bits == 64;
        layout.coding = Coding::Float;
        break;
    case FormatALaw:
    case FormatMuLaw:
        ok = bits == 8;
        layout.coding = format == FormatALaw ? Coding::ALaw : Coding::MuLaw;
        break;
    default:
        break; // compressed kinds need codecs that are not always installed
    }
    return ok ? std::optional(layout) : std::nullopt;
}

} // namespace

std::optional<WavProbe::Layout> WavProbe::layout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<Layout> found;
    bool samples = false;
    while (!(found && samples)) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return std::nullopt;
        const QByteArray id = header.left(4);
        const quint32 size = u32At(header, 4);
        const qint64 next = file.pos() + size + (size & 1); // chunks are padded to even sizes
        if (id == "fmt ") {
            if (size > 1024) // no real format chunk is this large; refuse to read a bogus size
                return std::nullopt;
            const QByteArray fmt = file.read(size);
            if (fmt.size() != qsizetype(size))
                return std::nullopt;
            found = decodableFormat(fmt);
            if (!found)
                return std::nullopt;
        } else if (id == "data") {
            // A decoder reads the samples as they come: it must know their format by then.
            samples = found && size > 0 && file.size() > file.pos();
            if (!samples)
                return std::nullopt;
            found->dataOffset = file.pos();
            found->dataSize = std::min<qint64>(size, file.size() - file.pos());
        }
        if (!file.seek(next)) {
            // A data chunk cut short is played as far as it goes.
            if (samples)
                break;
            return std::nullopt;
        }
    }
    return found;
}

} // namespace zac
