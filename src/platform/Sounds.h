#pragma once

#include <QString>

namespace zac {

// Short notification sounds, played asynchronously; a new sound cuts the previous one.
class Sounds
{
public:
    virtual ~Sounds() = default;

    // The alarm's beep: the bundled tone, or the system bell where no sound can be played.
    virtual void beep() = 0;

    // Plays a wav file once. Returns false when the file cannot be played.
    virtual bool playFile(const QString &wavPath) = 0;

    // Gets ready to play the beep, or the wav file, soon, so that the sound starts without delay.
    // Where playing needs no preparation these do nothing.
    virtual void prepare() {}
    virtual void prepareFile(const QString &wavPath) { Q_UNUSED(wavPath) }
};

} // namespace zac
