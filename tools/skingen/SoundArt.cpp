#include "SoundArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zac {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

std::int16_t toSample(double value)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

// A raised-cosine ramp from 0 to 1 over `length` seconds: no clicks at the edges.
double ramp(double t, double length)
{
    if (t <= 0.0)
        return 0.0;
    if (t >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// One struck note: a quick attack, then an exponential decay; the upper partials fade faster, like a bell.
double bellNote(double t, double frequency)
{
    if (t < 0.0)
        return 0.0;
    const double attack = ramp(t, 0.006);
    const double body = std::exp(-t / 0.22) * std::sin(TwoPi * frequency * t);
    const double octave = 0.28 * std::exp(-t / 0.12) * std::sin(TwoPi * 2.0 * frequency * t);
    const double twelfth = 0.10 * std::exp(-t / 0.07) * std::sin(TwoPi * 3.0 * frequency * t);
    return attack * (body + octave + twelfth);
}

} // namespace

SoundArt::SoundArt(int sampleRate) : m_sampleRate(sampleRate)
{
}

std::vector<std::int16_t> SoundArt::notifyChime() const
{
    // G5 then E5, a friendly falling third; 0.6 s with the tail faded to silence.
    constexpr double length = 0.6;
    constexpr double secondNote = 0.2;
    const auto count = static_cast<size_t>(length * m_sampleRate);
    std::vector<std::int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_sampleRate;
        const double tail = ramp(length - t, 0.05);
        const double value = 0.5 * bellNote(t, 783.99) + 0.5 * bellNote(t - secondNote, 659.25);
        samples[i] = toSample(value * tail);
    }
    return samples;
}

std::vector<std::int16_t> SoundArt::alarmBeep() const
{
    // 880 Hz with its octave and twelfth: bright enough to cut through a room, soft edges so it never clicks.
    constexpr double length = 0.4;
    const auto count = static_cast<size_t>(length * m_sampleRate);
    std::vector<std::int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_sampleRate;
        const double envelope = ramp(t, 0.015) * ramp(length - t, 0.04);
        const double value =
            std::sin(TwoPi * 880.0 * t) + 0.35 * std::sin(TwoPi * 1760.0 * t) + 0.12 * std::sin(TwoPi * 2640.0 * t);
        samples[i] = toSample(0.76 * envelope * value);
    }
    return samples;
}

} // namespace zac
