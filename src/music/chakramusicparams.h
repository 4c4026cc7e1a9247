#pragma once

// The input record of one chakra for the music generator; the generator takes seven, index =
// chakra 0..6, and writes the entry position back into startOffset.

#include <QString>

struct ChakraMusicParams
{
    static constexpr int ChakraCount = 7;

    // The chakra's value: sets the gain of its pitch-shifted track.
    double level = 1.0;
    // The chakra's asymmetry: sets the pitch shift of its shifted track.
    double pitch = 0.0;
    // Entry time of the chakra in seconds.
    float startTime = 0.0f;
    // Entry position in interleaved sample values; written by the generator.
    int startOffset = 0;
    QString sampleFile;

    // The built-in sample of chakra index (0..6), ":/music/chakra_sample1.wav" for the first.
    static QString builtInSample(int index);
    // The record the music action fills for chakra index: entry at index × 10 s, built-in sample.
    static ChakraMusicParams forChakra(int index, double value, double asymmetry);
};
