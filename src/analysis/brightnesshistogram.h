#pragma once

#include <array>

// Measures of the 256-bin brightness histogram of an 8-bit image. Where a measure works on levels
// 1-255 the background bin 0 is left out.
using BrightnessHistogram = std::array<int, 256>;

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
