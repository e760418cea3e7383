#pragma once

#include "platform/Sounds.h"

#include <QStringList>

namespace zac {

// Writes "beep" and "playFile <path>" into a log that the test may share with the other fakes.
class FakeSounds final : public Sounds
{
public:
    explicit FakeSounds(QStringList &log) : m_log(log) {}

    void beep() override { m_log << QStringLiteral("beep"); }
    bool playFile(const QString &wavPath) override
    {
        m_log << QStringLiteral("playFile %1").arg(wavPath);
        return true;
    }

    int beepCount() const { return int(m_log.count(QStringLiteral("beep"))); }

private:
    QStringList &m_log;
};

} // namespace zac
