#include "alarm/AlarmFrequency.h"

#include <array>

namespace zac {

int alarmStepFor(const QString &frequency)
{
    // The steps of alarmFrequencies, entry by entry.
    static constexpr std::array<int, 8> steps{0, 1, 10, 20, 30, 40, 50, 60};
    const qsizetype index = alarmFrequencies.indexOf(frequency, 0);
    return index < 0 ? 0 : steps[static_cast<std::size_t>(index)];
}

} // namespace zac
