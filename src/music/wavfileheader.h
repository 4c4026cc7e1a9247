#pragma once

// The 44-byte header of a RIFF WAVE file with uncompressed PCM samples, laid out as it stands at the
// start of the files WavOutFile writes. Integers are little-endian, the host's order: nothing is
// byte-swapped.

#include <cstdint>

struct WavFileHeader
{
    char riffLabel[4];
    uint32_t riffLength;
    char waveLabel[4];
    char formatLabel[4];
    uint32_t formatLength;
    uint16_t formatTag;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t byteRate;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    char dataLabel[4];
    uint32_t dataLength;
};

static_assert(sizeof(WavFileHeader) == 44, "the header record is stored byte for byte");
