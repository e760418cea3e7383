/*
 * Builds a 44-byte RIFF/WAVE header and the little-endian sample data in memory, then writes the
 * buffer through QSaveFile; a failure leaves its message for errorString().
 */
#include "WavWriter.h"

#include <QByteArray>
#include <QSaveFile>

namespace zac {

namespace {

void putU32(QByteArray &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xffu));
}

void putU16(QByteArray &out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xffu));
    out.append(static_cast<char>((value >> 8) & 0xffu));
}

} // namespace

WavWriter::WavWriter(int sampleRate) : m_sampleRate(sampleRate)
{
}

bool WavWriter::write(const std::vector<std::int16_t> &samples, const QString &path)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    QByteArray out;
    out.reserve(static_cast<int>(44 + dataBytes));
    out.append("RIFF", 4);
    // Counts all bytes after this field: 36 more header bytes plus the data, so 1000 samples give
    // 2036.
    putU32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, channels);
    putU32(out, static_cast<std::uint32_t>(m_sampleRate));
    // Byte rate: 44100 Hz times blockAlign 2 gives 88200.
    putU32(out, static_cast<std::uint32_t>(m_sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, bitsPerSample);
    out.append("data", 4);
    putU32(out, dataBytes);
    for (const std::int16_t sample : samples)
        putU16(out, static_cast<std::uint16_t>(sample));

    QSaveFile file(path);
    // QSaveFile only replaces the file at path on commit, so a failed write leaves it unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace zac
