/*
 * Lists the named wav kinds both probe and player tests run through, each a WavShape of the given
 * duration that differs from the defaults (16-bit mono PCM at 44100 Hz) only in the fields its
 * lambda sets.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/ToneWav.h"

namespace zac {

// The kinds of wav that WavProbe accepts: WavProbeTest checks the probe says yes to each,
// QtMediaPlayerTest that the player really plays each.
inline std::vector<std::pair<const char *, WavShape>> playableKinds(int durationMs)
{
    // Each entry starts from a default shape with the shared duration, then lets its lambda change
    // the rest.
    const auto kind = [durationMs](auto change) {
        WavShape shape;
        shape.durationMs = durationMs;
        change(shape);
        return shape;
    };
    return {
        {"PCM 16-bit mono", kind([](WavShape &) {})},
        {"PCM 8-bit", kind([](WavShape &s) { s.bitsPerSample = 8; })},
        {"PCM 24-bit", kind([](WavShape &s) { s.bitsPerSample = 24; })},
        {"PCM 32-bit stereo", kind([](WavShape &s) {
             s.bitsPerSample = 32;
             s.channels = 2;
         })},
        {"float 32-bit", kind([](WavShape &s) {
             // Format 3 makes makeWav write IEEE float samples of bitsPerSample bits.
             s.format = 3;
             s.bitsPerSample = 32;
         })},
        {"float 64-bit", kind([](WavShape &s) {
             s.format = 3;
             s.bitsPerSample = 64;
         })},
        {"A-law", kind([](WavShape &s) {
             // Companded kinds hold one byte a sample, at 8000 Hz.
             s.format = 6;
             s.bitsPerSample = 8;
             s.sampleRate = 8000;
         })},
        {"mu-law", kind([](WavShape &s) {
             s.format = 7;
             s.bitsPerSample = 8;
             s.sampleRate = 8000;
         })},
        {"extensible PCM", kind([](WavShape &s) { s.format = 0xFFFE; })},
        {"extensible float", kind([](WavShape &s) {
             // Extensible format with sub-format 3, which makeWav treats as float when writing the
             // samples.
             s.format = 0xFFFE;
             s.subFormat = 3;
             s.bitsPerSample = 32;
         })},
        {"chunk before the format", kind([](WavShape &s) { s.extraChunk = WavShape::ExtraChunk::BeforeFormat; })},
        {"chunk before the samples", kind([](WavShape &s) { s.extraChunk = WavShape::ExtraChunk::BeforeData; })},
    };
}

} // namespace zac
