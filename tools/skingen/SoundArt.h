#pragma once

#include <cstdint>
#include <vector>

namespace zac {

// The two bundled sounds, synthesised: a soft two-note chime for reminders and a clear alarm beep.
class SoundArt final
{
public:
    explicit SoundArt(int sampleRate);

    std::vector<std::int16_t> notifyChime() const;
    std::vector<std::int16_t> alarmBeep() const;

private:
    int m_sampleRate;
};

} // namespace zac
