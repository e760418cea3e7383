#pragma once

#include <QString>

#include <optional>

namespace zac {

// Tells, without playing it, whether a file is a wav the player can decode: a RIFF WAVE file
// with a format chunk for integer PCM of 8, 16, 24 or 32 bits, float of 32 or 64 bits, A-law or
// mu-law (plain or in the extensible form), then a data chunk holding samples; other chunks may
// come before or between them. Callers need a yes or no at once, while the player only finds out
// later.
class WavProbe
{
public:
    // What a playable file holds, for a player that reads the samples itself.
    struct Layout
    {
        enum class Coding { Pcm, Float, ALaw, MuLaw };
        Coding coding = Coding::Pcm;
        int channels = 0;
        int sampleRate = 0;
        int bitsPerSample = 0;
        qint64 dataOffset = 0; // where the samples start in the file
        qint64 dataSize = 0;   // their bytes, as far as the file holds them
    };

    static bool isPlayable(const QString &path) { return layout(path).has_value(); }
    static std::optional<Layout> layout(const QString &path);
};

} // namespace zac
