#pragma once

#include "platform/Sounds.h"

#include <QStringList>

namespace zac {

// Writes "beep", "playFile <path>", "prepare" (the beep) and "prepare <path>" into a log that the test may share with
// the other fakes.
class FakeSounds final : public Sounds
{
public:
    explicit FakeSounds(QStringList &log) : m_log(log) {}

    void beep() override { m_log << QStringLiteral("beep"); }
    bool playFile(const QString &wavPath) override
    {
        m_log << QStringLiteral("playFile %1").arg(wavPath);
        return m_playable;
    }
    void prepare() override { m_log << QStringLiteral("prepare"); }
    void prepareFile(const QString &wavPath) override { m_log << QStringLiteral("prepare %1").arg(wavPath); }

    // Whether playFile succeeds; false stands for a missing or broken wav file.
    void setPlayable(bool playable) { m_playable = playable; }

    int beepCount() const { return int(m_log.count(QStringLiteral("beep"))); }

private:
    QStringList &m_log;
    bool m_playable = true;
};

} // namespace zac
