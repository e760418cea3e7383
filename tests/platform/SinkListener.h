#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <vector>

namespace zac {

// Listens to the desktop session's null sink (its monitor source, through parec) and tells
// whether a tone of a given pitch was played into it. It looks for the pitch, not for any loud
// sample, so a sound another program plays into the same sink is not taken for the test's own.
class SinkListener
{
public:
    static constexpr int rate = 8000;

    SinkListener()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                       QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--latency-msec=50")});
    }
    ~SinkListener()
    {
        m_parec.kill();
        m_parec.waitForFinished(5000);
    }
    SinkListener(const SinkListener &) = delete;
    SinkListener &operator=(const SinkListener &) = delete;

    // True once parec runs and the sink's first samples (silence, while nothing plays) arrive:
    // a short sound played before then would not be heard.
    bool isListening()
    {
        return m_parec.waitForStarted(5000) && QTest::qWaitFor([this] { return m_parec.bytesAvailable() > 0; }, 10000);
    }

    // Waits up to timeoutMs for 100 ms of a tone at frequencyHz that is loud (above a tenth of
    // full scale) and clean (most of the energy at that pitch).
    bool hears(double frequencyHz, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return readAndLook(frequencyHz); }, timeoutMs);
    }

    // What was heard, for a failure message.
    QString summary() const
    {
        return QStringLiteral("%1 samples heard, best window: %2 % of the energy at the pitch, rms %3")
            .arg(m_samples.size())
            .arg(int(m_bestShare * 100))
            .arg(int(m_bestRms));
    }

private:
    bool readAndLook(double frequencyHz)
    {
        const QByteArray bytes = m_parec.readAllStandardOutput();
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            m_samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
        }
        constexpr std::size_t window = rate / 20; // 50 ms
        int cleanWindows = 0;
        for (std::size_t start = 0; start + window <= m_samples.size(); start += window) {
            double energy = 0;
            for (std::size_t i = start; i < start + window; ++i) {
                energy += double(m_samples[i]) * m_samples[i];
            }
            const double rms = std::sqrt(energy / window);
            // Goertzel: the power at one frequency, as a share of the window's energy.
            const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequencyHz / rate);
            double s1 = 0;
            double s2 = 0;
            for (std::size_t i = start; i < start + window; ++i) {
                const double s0 = m_samples[i] + coefficient * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
            const double share = energy > 0 ? 2 * power / (window * energy) : 0;
            if (share > m_bestShare) {
                m_bestShare = share;
                m_bestRms = rms;
            }
            cleanWindows = (rms > 3276 && share > 0.6) ? cleanWindows + 1 : 0;
            if (cleanWindows >= 2) {
                return true;
            }
        }
        return false;
    }

    QProcess m_parec;
    std::vector<qint16> m_samples;
    double m_bestShare = 0;
    double m_bestRms = 0;
};

} // namespace zac
