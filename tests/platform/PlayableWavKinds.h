#pragma once

#include <utility>
#include <vector>

#include "platform/ToneWav.h"

namespace zac {

// The kinds of wav that WavProbe accepts: WavProbeTest checks the probe says yes to each,
// QtMediaPlayerTest that the player really plays each.
inline std::vector<std::pair<const char *, WavSpec>> playableKinds(int durationMs)
{
    const auto kind = [durationMs](auto change) {
        WavSpec spec;
        spec.durationMs = durationMs;
        change(spec);
        return spec;
    };
    return {
        {"PCM 16-bit mono", kind([](WavSpec &) {})},
        {"PCM 8-bit", kind([](WavSpec &s) { s.bitsPerSample = 8; })},
        {"PCM 24-bit", kind([](WavSpec &s) { s.bitsPerSample = 24; })},
        {"PCM 32-bit stereo", kind([](WavSpec &s) {
             s.bitsPerSample = 32;
             s.channels = 2;
         })},
        {"float 32-bit", kind([](WavSpec &s) {
             s.format = 3;
             s.bitsPerSample = 32;
         })},
        {"float 64-bit", kind([](WavSpec &s) {
             s.format = 3;
             s.bitsPerSample = 64;
         })},
        {"A-law", kind([](WavSpec &s) {
             s.format = 6;
             s.bitsPerSample = 8;
             s.sampleRate = 8000;
         })},
        {"mu-law", kind([](WavSpec &s) {
             s.format = 7;
             s.bitsPerSample = 8;
             s.sampleRate = 8000;
         })},
        {"extensible PCM", kind([](WavSpec &s) { s.format = 0xFFFE; })},
        {"extensible float", kind([](WavSpec &s) {
             s.format = 0xFFFE;
             s.subFormat = 3;
             s.bitsPerSample = 32;
         })},
        {"chunk before the format", kind([](WavSpec &s) { s.extraChunk = WavSpec::ExtraChunk::BeforeFormat; })},
        {"chunk before the samples", kind([](WavSpec &s) { s.extraChunk = WavSpec::ExtraChunk::BeforeData; })},
    };
}

} // namespace zac
