/*
 * Counts the grey levels of an image and derives levels, counts and sums from the 256 bins.
 * calcImageSpectrum fills the histogram and the other functions only read it, so they can be
 * called in any order afterwards. A rejected image leaves all bins zero, which the measures answer
 * with 0, except calcSpectrumStartNonNoise with 255.
 */
#include "brightnesshistogram.h"

#include "imagelimits.h"

#include <cstdint>
#include <cstring>

void calcImageSpectrum(const unsigned char *image, int width, int height, BrightnessHistogram &hist)
{
    hist.fill(0);
    if (!isValidImage(image, width, height))
        return;
    // eight partial histograms keep neighbouring equal pixels from waiting on each other; words of
    // eight background pixels would chain increments of one counter, so they are counted apart
    const int64_t n = static_cast<int64_t>(width) * height;
    PartialHistogram partial;
    int64_t i = 0;
    int64_t zeros = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, image + i, sizeof word);
        // Only words that are zero throughout are counted here; single zeros in a mixed word go
        // through addEight.
        if (word == 0) {
            zeros += 8;
            continue;
        }
        partial.addEight(image + i);
    }
    for (; i < n; ++i)
        partial.add(image[i]);
    partial.sumInto(hist);
    // Must follow sumInto, which assigns the bins and would wipe out an earlier addition.
    hist[0] += saturateToInt(zeros);
}

// Walks down from 254, with c the count of the latest filled level and b that of the filled level
// above it. The answer is one above the first level, at most 157, where c exceeds b and reaches
// one percent of all pixels. With 1000 pixels, 5 at level 102 and 30 at level 101, the answer is
// 102. Empty levels keep b and c, so a rise found above 157 can still give 158.
unsigned char calcSpectrumThreshold(const BrightnessHistogram &hist)
{
    int64_t total = 0;
    for (int count : hist)
        total += count;
    const int64_t limit = total / 100;
    int64_t c = 0;
    int64_t b = 0;
    for (int level = 254; level >= 0; --level) {
        if (hist[level] > 0) {
            b = c;
            c = hist[level];
        }
        if (c > b && c >= limit && level <= 157)
            return static_cast<unsigned char>(level + 1);
    }
    return 0;
}

unsigned char calcSpectrumMaxIntencity(const BrightnessHistogram &hist)
{
    for (int level = 255; level >= 1; --level) {
        if (hist[level] > 0)
            return static_cast<unsigned char>(level);
    }
    return 0;
}

int calcSpectrumMax(const BrightnessHistogram &hist)
{
    int best = 0;
    for (int level = 1; level < 256; ++level) {
        if (hist[level] > best)
            best = hist[level];
    }
    return best;
}

unsigned char calcSpectrumMinIntencity(const BrightnessHistogram &hist, bool withZero)
{
    for (int level = withZero ? 0 : 1; level < 256; ++level) {
        if (hist[level] > 0)
            return static_cast<unsigned char>(level);
    }
    return 0;
}

// Mean level without the background, truncated: three pixels of 10 and one of 21 give 51 / 4, so
// 12. calcContour uses it as the level that separates bright from dark.
unsigned char calcSpectrumMidIntencity(const BrightnessHistogram &hist)
{
    int64_t sum = 0;
    int64_t count = 0;
    for (int level = 1; level < 256; ++level) {
        if (hist[level] > 0) {
            sum += static_cast<int64_t>(level) * hist[level];
            count += hist[level];
        }
    }
    if (count == 0)
        return 0;
    return static_cast<unsigned char>(static_cast<double>(sum) / static_cast<double>(count));
}

// The strict comparison makes the lowest level win among equal counts.
unsigned char calcSpectrumPeakIntencity(const BrightnessHistogram &hist, bool withZero)
{
    int bestLevel = 0;
    int bestCount = 0;
    for (int level = withZero ? 0 : 1; level < 256; ++level) {
        if (hist[level] > bestCount) {
            bestCount = hist[level];
            bestLevel = level;
        }
    }
    return static_cast<unsigned char>(bestLevel);
}

int calcSpectrumSumIntencity(const BrightnessHistogram &hist, int first, int last)
{
    if (first < 0)
        first = 0;
    if (last > 255)
        last = 255;
    // Summed in 64 bits, since a level times a pixel count can exceed an int.
    int64_t sum = 0;
    for (int level = first; level <= last; ++level) {
        if (hist[level] > 0)
            sum += static_cast<int64_t>(level) * hist[level];
    }
    return saturateToInt(sum);
}

unsigned calcSpectrumArea(const BrightnessHistogram &hist, unsigned long first, unsigned long last)
{
    if (last > 255)
        last = 255;
    unsigned sum = 0;
    for (unsigned long level = first; level <= last; ++level)
        sum += static_cast<unsigned>(hist[level]);
    return sum;
}

// Unlike calcSpectrumMinIntencity, 255 is the answer both for an empty histogram and for one
// filled at 255 alone.
unsigned char calcSpectrumStartNonNoise(const BrightnessHistogram &hist, bool withZero)
{
    for (int level = withZero ? 0 : 1; level <= 254; ++level) {
        if (hist[level] > 0)
            return static_cast<unsigned char>(level);
    }
    return 255;
}
