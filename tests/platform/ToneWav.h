#pragma once

#include <cmath>
#include <cstring>
#include <numbers>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace zac {

// Builds wav files for tests: a sine tone in a chosen sample format, with room to break the
// header on purpose.
struct WavShape
{
    quint16 format = 1; // 1 integer PCM, 3 float, 6 A-law, 7 mu-law, 0xFFFE extensible (then subFormat applies)
    quint16 subFormat = 1;
    quint16 channels = 1;
    quint32 sampleRate = 44100;
    quint16 bitsPerSample = 16;
    int durationMs = 1000;
    double frequencyHz = 880;
    enum class ExtraChunk { None, BeforeFormat, BeforeData };
    ExtraChunk extraChunk = ExtraChunk::None; // a chunk of no interest that a reader must step over
};

namespace wavdetail {

inline void put16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

inline void put32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

} // namespace wavdetail

inline QByteArray makeWav(const WavShape &shape)
{
    using namespace wavdetail;
    const quint16 bytesPerSample = shape.bitsPerSample / 8;
    const quint32 frames = quint32(qint64(shape.sampleRate) * shape.durationMs / 1000);
    const quint16 code = shape.format == 0xFFFE ? shape.subFormat : shape.format;
    const bool isFloat = code == 3;
    const bool isCompanded = code == 6 || code == 7; // A-law, mu-law: one byte a sample

    QByteArray samples;
    samples.reserve(int(frames * shape.channels * bytesPerSample));
    for (quint32 i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(2 * std::numbers::pi * shape.frequencyHz * i / shape.sampleRate);
        for (quint16 c = 0; c < shape.channels; ++c) {
            if (isFloat && shape.bitsPerSample == 64) {
                quint64 rawBits;
                std::memcpy(&rawBits, &value, 8);
                put32(samples, quint32(rawBits));
                put32(samples, quint32(rawBits >> 32));
            } else if (isFloat) {
                const float f = float(value);
                quint32 rawBits;
                std::memcpy(&rawBits, &f, 4);
                put32(samples, rawBits);
            } else if (isCompanded || shape.bitsPerSample == 8) {
                samples.append(char(quint8(128 + value * 127)));
            } else if (shape.bitsPerSample == 16) {
                put16(samples, quint16(qint16(value * 32767)));
            } else if (shape.bitsPerSample == 24) {
                const quint32 v = quint32(qint32(value * 8388607.0));
                samples.append(char(v & 0xff));
                samples.append(char((v >> 8) & 0xff));
                samples.append(char((v >> 16) & 0xff));
            } else {
                put32(samples, quint32(qint32(value * 2147483647.0)));
            }
        }
    }

    QByteArray fmt;
    put16(fmt, shape.format);
    put16(fmt, shape.channels);
    put32(fmt, shape.sampleRate);
    put32(fmt, shape.sampleRate * shape.channels * bytesPerSample);
    put16(fmt, quint16(shape.channels * bytesPerSample));
    put16(fmt, shape.bitsPerSample);
    if (shape.format == 0xFFFE) {
        put16(fmt, 22);                  // size of the extension
        put16(fmt, shape.bitsPerSample); // valid bits
        put32(fmt, 0);                   // channel mask
        put16(fmt, shape.subFormat);     // the GUID's first two bytes carry the format code
        fmt.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    }

    QByteArray extra("LIST");
    const QByteArray info("INFOabc"); // an odd size, so the reader must skip a pad byte
    put32(extra, quint32(info.size()));
    extra.append(info);
    extra.append('\0');

    QByteArray body("WAVE");
    if (shape.extraChunk == WavShape::ExtraChunk::BeforeFormat)
        body.append(extra);
    body.append("fmt ");
    put32(body, quint32(fmt.size()));
    body.append(fmt);
    if (shape.extraChunk == WavShape::ExtraChunk::BeforeData)
        body.append(extra);
    body.append("data");
    put32(body, quint32(samples.size()));
    body.append(samples);

    QByteArray wav("RIFF");
    put32(wav, quint32(body.size()));
    wav.append(body);
    return wav;
}

// A byte string with embedded zero bytes, taken whole from a literal.
template <std::size_t N> QByteArray literalBytes(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A mono 16-bit tone, the form of the program's own sounds.
inline bool writeToneWav(const QString &path, int durationMs, double frequencyHz = 880)
{
    WavShape shape;
    shape.durationMs = durationMs;
    shape.frequencyHz = frequencyHz;
    return writeFile(path, makeWav(shape));
}

} // namespace zac
