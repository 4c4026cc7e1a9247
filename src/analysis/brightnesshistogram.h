#pragma once

#include <array>
#include <cstddef>

// Measures of the 256-bin brightness histogram of an 8-bit image. Where a measure works on levels
// 1-255 the background bin 0 is left out.
using BrightnessHistogram = std::array<int, 256>;

// Eight partial histograms, one per byte of a word, so that neighbouring equal pixels (above all the
// background's zeros) do not wait on each other's counter.
struct PartialHistogram
{
    int counts[8][256] = {};

    void addEight(const unsigned char *p)
    {
        ++counts[0][p[0]];
        ++counts[1][p[1]];
        ++counts[2][p[2]];
        ++counts[3][p[3]];
        ++counts[4][p[4]];
        ++counts[5][p[5]];
        ++counts[6][p[6]];
        ++counts[7][p[7]];
    }
    void add(unsigned char value) { ++counts[0][value]; }
    void sumInto(BrightnessHistogram &hist) const
    {
        for (size_t v = 0; v < 256; ++v)
            hist[v] = counts[0][v] + counts[1][v] + counts[2][v] + counts[3][v] + counts[4][v] + counts[5][v]
                + counts[6][v] + counts[7][v];
    }
};

void calcImageSpectrum(const unsigned char *image, int width, int height, BrightnessHistogram &hist);
unsigned char calcSpectrumThreshold(const BrightnessHistogram &hist);
unsigned char calcSpectrumMaxIntencity(const BrightnessHistogram &hist);
int calcSpectrumMax(const BrightnessHistogram &hist);
unsigned char calcSpectrumMinIntencity(const BrightnessHistogram &hist, bool withZero);
unsigned char calcSpectrumMidIntencity(const BrightnessHistogram &hist);
unsigned char calcSpectrumPeakIntencity(const BrightnessHistogram &hist, bool withZero);
int calcSpectrumSumIntencity(const BrightnessHistogram &hist, int first, int last);
unsigned calcSpectrumArea(const BrightnessHistogram &hist, unsigned long first, unsigned long last);
unsigned char calcSpectrumStartNonNoise(const BrightnessHistogram &hist, bool withZero);
