#pragma once

#include <array>

// Measures of the 256-bin brightness histogram of an 8-bit image. Where a measure works on levels
// 1-255 the background bin 0 is left out.
using Spectrum = std::array<int, 256>;

void calcImageSpectrum(const unsigned char *image, int width, int height, Spectrum &hist);
unsigned char calcSpectrumThreshold(const Spectrum &hist);
unsigned char calcSpectrumMaxIntencity(const Spectrum &hist);
int calcSpectrumMax(const Spectrum &hist);
unsigned char calcSpectrumMinIntencity(const Spectrum &hist, bool withZero);
unsigned char calcSpectrumMidIntencity(const Spectrum &hist);
unsigned char calcSpectrumPeakIntencity(const Spectrum &hist, bool withZero);
int calcSpectrumSumIntencity(const Spectrum &hist, int first, int last);
unsigned calcSpectrumArea(const Spectrum &hist, unsigned long first, unsigned long last);
unsigned char calcSpectrumStartNonNoise(const Spectrum &hist, bool withZero);
