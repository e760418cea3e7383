#pragma once

#include <QString>

namespace zac {

// Tells, without playing it, whether a file is a wav the player can decode: a RIFF WAVE file
// with a format chunk for integer PCM of 8, 16, 24 or 32 bits, float of 32 or 64 bits, A-law or
// mu-law (plain or in the extensible form), then a data chunk holding samples; other chunks may
// come before or between them. Callers need a yes or no at once, while the player only finds out
// later.
class WavProbe
{
public:
    static bool isPlayable(const QString &path);
};

} // namespace zac
