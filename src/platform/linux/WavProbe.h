#pragma once

#include <QString>

namespace zac {

// Tells, without playing it, whether a file is a wav the sound-effect player can decode: a RIFF
// WAVE file with a format chunk for integer PCM of 8, 16 or 32 bits or 32-bit float, and a
// data chunk. Callers need a yes or no at once, while the player only finds out later.
class WavProbe
{
public:
    static bool isPlayable(const QString &path);
};

} // namespace zac
