/*
 * Records beeps and played files, each also written as text into one call list; playFile returns
 * whatever result was last set.
 */
#include "support/FakeSounds.h"

namespace zac {

void FakeSounds::beep()
{
    ++m_beeps;
    m_calls.append(QStringLiteral("beep"));
}

bool FakeSounds::playFile(const QString &wavPath)
{
    m_files.append(wavPath);
    m_calls.append(QStringLiteral("play ") + wavPath);
    return m_playFileResult;
}

void FakeSounds::setPlayFileResult(bool result)
{
    m_playFileResult = result;
}

int FakeSounds::beepCount() const
{
    return m_beeps;
}

const QStringList &FakeSounds::playedFiles() const
{
    return m_files;
}

const QStringList &FakeSounds::calls() const
{
    return m_calls;
}

} // namespace zac
