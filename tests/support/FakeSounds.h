#pragma once

#include <QStringList>

#include "platform/Sounds.h"

namespace zac {

// Counts beeps and records the wav files asked for.
class FakeSounds final : public Sounds
{
public:
    void beep() override;
    bool playFile(const QString &wavPath) override;

    // What playFile answers; it still records the file when it answers false.
    void setPlayFileResult(bool result);

    int beepCount() const;
    const QStringList &playedFiles() const;
    // Beeps and files in the order they came, as "beep" and "play <path>".
    const QStringList &calls() const;

private:
    bool m_playFileResult = true;
    int m_beeps = 0;
    QStringList m_files;
    QStringList m_calls;
};

} // namespace zac
