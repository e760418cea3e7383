#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace zac {

// Writes 16-bit PCM mono samples as a RIFF/WAVE file.
class WavWriter final
{
public:
    explicit WavWriter(int sampleRate);

    bool write(const std::vector<std::int16_t> &samples, const QString &path);
    QString errorString() const { return m_error; }

private:
    int m_sampleRate;
    QString m_error;
};

} // namespace zac
