#pragma once

#include <QDateTime>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace zac {

// Listens to the desktop session's null sink (its monitor source, through parec) and tells
// whether a tone of a given pitch was played into it. It looks for the pitch, not for any loud
// sample, so a sound another program plays into the same sink is not taken for the test's own:
// the alarm's beep is an A5 (880 Hz), notify.wav begins with a G5 (783.99 Hz). It reads what
// arrives without ever blocking, so the test's own event loop (and a program it drives) runs on.
class SinkListener
{
public:
    static constexpr int rate = 8000;
    static constexpr double beepHz = 880.0;
    static constexpr double chimeHz = 783.99;

    SinkListener()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                       QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--latency-msec=10")});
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

    // Forgets what was heard so far (a sound of before the moment the test looks for).
    void forget()
    {
        read();
        m_samples.clear();
        m_arrivals.clear();
        m_from = 0;
        m_onset.reset();
    }

    // Waits up to timeoutMs for 100 ms of a tone at frequencyHz that is loud (above a tenth of
    // full scale) and clean (most of the energy at that pitch), among what arrived since the last
    // forget() or the last tone found.
    bool hears(double frequencyHz, int timeoutMs)
    {
        m_onset.reset();
        return QTest::qWaitFor([&] { return readAndLook(frequencyHz); }, timeoutMs);
    }

    // Waits until the sink has brought another `ms` milliseconds of what it plays (silence
    // included): a stretch of listening measured by what arrived, not by the test's own clock.
    bool listensFor(int ms, int timeoutMs = 10000)
    {
        read();
        const std::size_t until = m_samples.size() + std::size_t(ms) * rate / 1000;
        return QTest::qWaitFor(
            [&] {
                read();
                return m_samples.size() >= until;
            },
            timeoutMs);
    }

    // When the tone that hears() found began to sound in the sink (ms since the epoch), estimated
    // from the moment its samples reached this listener: a little late rather than early.
    std::optional<qint64> onsetMs() const { return m_onset; }

    // What was heard, for a failure message.
    QString summary() const
    {
        return QStringLiteral("%1 samples heard, best window: %2 % of the energy at the pitch, rms %3")
            .arg(m_samples.size())
            .arg(int(m_bestShare * 100))
            .arg(int(m_bestRms));
    }

private:
    static constexpr std::size_t window = rate / 20; // 50 ms

    void read()
    {
        const QByteArray bytes = m_parec.readAllStandardOutput();
        if (bytes.size() < 2) {
            return;
        }
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            m_samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
        }
        m_arrivals.push_back({m_samples.size(), QDateTime::currentMSecsSinceEpoch()});
    }

    // The moment the sample at `index` was played: the arrival of the read that brought it, less
    // the samples that came after it in that read.
    qint64 playedAt(std::size_t index) const
    {
        for (const auto &[end, at] : m_arrivals) {
            if (index < end) {
                return at - qint64((end - index) * 1000 / rate);
            }
        }
        return QDateTime::currentMSecsSinceEpoch();
    }

    bool readAndLook(double frequencyHz)
    {
        read();
        int clean = 0;
        std::size_t cleanFrom = m_from;
        for (std::size_t start = m_from; start + window <= m_samples.size(); start += window) {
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
            clean = (rms > 3276 && share > 0.6) ? clean + 1 : 0;
            if (clean == 1) {
                cleanFrom = start;
            }
            if (clean >= 2) {
                m_onset = playedAt(onsetIn(cleanFrom));
                m_from = start + window;
                return true;
            }
        }
        return false;
    }

    // The first sample loud enough to be heard in the window before the tone's first clean one or
    // in that one (a tone fades in over a few milliseconds).
    std::size_t onsetIn(std::size_t cleanFrom) const
    {
        const std::size_t from = cleanFrom >= m_from + window ? cleanFrom - window : m_from;
        for (std::size_t i = from; i < cleanFrom + window; ++i) {
            if (std::abs(int(m_samples[i])) > 1000) {
                return i;
            }
        }
        return cleanFrom;
    }

    QProcess m_parec;
    std::vector<qint16> m_samples;
    std::vector<std::pair<std::size_t, qint64>> m_arrivals; // samples read so far, and when
    std::size_t m_from = 0; // where the next look begins: after what was forgotten or found
    std::optional<qint64> m_onset;
    double m_bestShare = 0;
    double m_bestRms = 0;
};

} // namespace zac
