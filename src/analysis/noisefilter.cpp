#include "noisefilter.h"

#include "analysisworkspace.h"
#include "calcparams.h"
#include "imagelimits.h"
#include "brightnesshistogram.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

// The labelling is one raster pass that looks at the left and upper neighbours only. Fragments are
// kept in a union-find forest: a merge makes the larger fragment (the upper one on equal counts)
// the survivor, exactly as re-pointing the smaller one's pixels would, but without walking the
// image. The survivors in creation order are the fragment list; it grows as the image needs.

namespace {

using Node = AnalysisWorkspace::Node;

int findRoot(std::vector<Node> &nodes, int i)
{
    while (nodes[static_cast<size_t>(i)].parent != i) {
        Node &n = nodes[static_cast<size_t>(i)];
        n.parent = nodes[static_cast<size_t>(n.parent)].parent;
        i = n.parent;
    }
    return i;
}

bool isZeroWord(const unsigned char *p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word == 0;
}

// Pixels x = firstX..lastX of one row that joined the same fragment one after another.
struct Run
{
    int count;
    int64_t intensity;
    int64_t sumX;
    int firstX;
    int lastX;
};

void flushRun(Node &n, const Run &run, int y, int rowStart)
{
    if (run.count == 0)
        return;
    n.count += run.count;
    n.intensity += run.intensity;
    n.minX = std::min(n.minX, run.firstX);
    n.maxX = std::max(n.maxX, run.lastX);
    n.minY = std::min(n.minY, y);
    n.maxY = std::max(n.maxY, y);
    n.sumX += run.sumX;
    n.sumY += static_cast<int64_t>(y) * run.count;
    n.lastIndex = std::max(n.lastIndex, rowStart + run.lastX);
}

// The survivor absorbs the victim's figures; the victim stays in the forest pointing at it.
int merge(std::vector<Node> &nodes, int left, int up)
{
    Node &l = nodes[static_cast<size_t>(left)];
    Node &u = nodes[static_cast<size_t>(up)];
    Node &survivor = l.count > u.count ? l : u;
    Node &victim = l.count > u.count ? u : l;
    const int survivorId = l.count > u.count ? left : up;
    survivor.count += victim.count;
    survivor.intensity += victim.intensity;
    survivor.minX = std::min(survivor.minX, victim.minX);
    survivor.maxX = std::max(survivor.maxX, victim.maxX);
    survivor.minY = std::min(survivor.minY, victim.minY);
    survivor.maxY = std::max(survivor.maxY, victim.maxY);
    survivor.sumX += victim.sumX;
    survivor.sumY += victim.sumY;
    survivor.lastIndex = std::max(survivor.lastIndex, victim.lastIndex);
    victim.parent = survivorId;
    return survivorId;
}

ImageFragment toFragment(const Node &n)
{
    ImageFragment f;
    f.minX = n.minX;
    f.maxX = n.maxX;
    f.minY = n.minY;
    f.maxY = n.maxY;
    f.sumX = saturateToInt(n.sumX);
    f.sumY = saturateToInt(n.sumY);
    f.count = n.count;
    f.intensity = saturateToInt(n.intensity);
    f.lastIndex = n.lastIndex;
    return f;
}

} // namespace

void filterImageAndCalcParams(unsigned char *image, int width, int height, int minFragmentSize,
                              CalcParams &record, unsigned char noise)
{
    AnalysisWorkspace workspace;
    filterImageAndCalcParams(image, width, height, minFragmentSize, record, noise, workspace);
}

void filterImageAndCalcParams(unsigned char *image, int width, int height, int minFragmentSize,
                              CalcParams &record, unsigned char noise, AnalysisWorkspace &workspace)
{
    calcImageSpectrum(image, width, height, record.spectrum);
    const unsigned char t = noise == 255 ? calcSpectrumThreshold(record.spectrum) : noise;
    record.noiseLevel = t;
    record.fragments.clear();
    record.fragmentCount = 0;

    int64_t area = record.Area;
    int64_t intensity = record.Intensity;
    int64_t removed = record.RemovedArea;
    int64_t sumX = record.SumX;
    int64_t sumY = record.SumY;

    if (isValidImage(image, width, height)) {
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<int32_t> &labels = workspace.labels;
        std::vector<Node> &nodes = workspace.nodes;
        labels.resize(pixels);
        nodes.clear();

        // A pixel carries a label exactly when it is still non-zero once its row is done (dark
        // pixels are cleared and bright ones exceed t >= 0), so only bright pixels write labels.
        // Along a run of bright pixels the owner only changes at a merge, so the run's figures are
        // gathered locally and handed to the owner before any merge compares counts, and at the end.
        // Clearing the dark pixels first is one simple pass the compiler vectorises; the labelling
        // then only has to find the non-zero ones.
        for (size_t i = 0; i < pixels; ++i)
            image[i] = image[i] > t ? image[i] : 0;
        for (int y = 0; y < height; ++y) {
            unsigned char *row = image + static_cast<size_t>(y) * width;
            const unsigned char *rowAbove = y > 0 ? row - width : nullptr;
            int32_t *labelRow = labels.data() + static_cast<size_t>(y) * width;
            const int32_t *labelAbove = y > 0 ? labelRow - width : nullptr;
            const int rowStart = y * width;
            int x = 0;
            while (x < width) {
                if (x + 8 <= width && isZeroWord(row + x)) {
                    x += 8;
                    continue;
                }
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                // first pixel of a run: no left neighbour
                int owner = rowAbove && rowAbove[x] != 0 ? labelAbove[x] : -1;
                if (owner >= 0 && nodes[static_cast<size_t>(owner)].parent != owner)
                    owner = findRoot(nodes, owner);
                Run run { 0, 0, 0, x, 0 };
                if (owner < 0) {
                    owner = static_cast<int>(nodes.size());
                    nodes.push_back(Node { owner, x, x, y, y, 0, rowStart + x, 0, 0, 0, false });
                }
                for (; x < width; ++x) {
                    const unsigned char v = row[x];
                    if (v == 0)
                        break;
                    if (rowAbove && rowAbove[x] != 0) {
                        int u = labelAbove[x];
                        if (u != owner && nodes[static_cast<size_t>(u)].parent != u)
                            u = findRoot(nodes, u);
                        if (u != owner) {
                            flushRun(nodes[static_cast<size_t>(owner)], run, y, rowStart);
                            owner = merge(nodes, owner, u);
                            run = Run { 0, 0, 0, x, 0 };
                        }
                    }
                    ++run.count;
                    run.intensity += v;
                    run.sumX += x;
                    run.lastX = x;
                    labelRow[x] = owner;
                }
                flushRun(nodes[static_cast<size_t>(owner)], run, y, rowStart);
            }
        }

        // Survivors in creation order form the fragment list.
        bool anyRemoved = false;
        const bool filter = !nodes.empty() && pixels >= 4;
        for (size_t i = 0; i < nodes.size(); ++i) {
            Node &n = nodes[i];
            if (n.parent != static_cast<int>(i))
                continue;
            if (filter && n.count < minFragmentSize) {
                removed += n.count;
                n.removed = true;
                anyRemoved = true;
                continue;
            }
            if (filter) {
                area += n.count;
                intensity += n.intensity;
                sumX += n.sumX;
                sumY += n.sumY;
            }
            record.fragments.push_back(toFragment(n));
        }
        record.fragmentCount = static_cast<int>(record.fragments.size());

        if (anyRemoved) {
            // Every fragment takes its root's verdict first, so each pixel needs one look-up.
            for (size_t i = 0; i < nodes.size(); ++i)
                nodes[i].removed = nodes[static_cast<size_t>(findRoot(nodes, static_cast<int>(i)))].removed;
            for (size_t i = 0; i < pixels; ++i) {
                if (i + 8 <= pixels && isZeroWord(image + i)) {
                    i += 7;
                    continue;
                }
                if (image[i] != 0 && nodes[static_cast<size_t>(labels[i])].removed)
                    image[i] = 0;
            }
        }
    }

    record.Area = saturateToInt(area);
    record.Intensity = saturateToInt(intensity);
    record.RemovedArea = saturateToInt(removed);
    record.SumX = saturateToInt(sumX);
    record.SumY = saturateToInt(sumY);
    if (area > 0) {
        record.MidIntensity = static_cast<double>(intensity) / static_cast<double>(area);
        record.CX = static_cast<double>(sumX) / static_cast<double>(area);
        record.CY = static_cast<double>(sumY) / static_cast<double>(area);
    } else {
        record.MidIntensity = 0.0;
        record.CX = width * 0.5;
        record.CY = height * 0.5;
    }
}

void removePixelsOutsideCircle(unsigned char *image, int width, int height, int cx, int cy, int radius)
{
    removePixelsOutsideCircle(image, width, height, cx, cy, radius, nullptr);
}

void removePixelsOutsideCircle(unsigned char *image, int width, int height, int cx, int cy, int radius,
                               std::array<int, 256> *histogram)
{
    if (histogram)
        histogram->fill(0);
    if (!isValidImage(image, width, height))
        return;
    const int64_t r2 = static_cast<int64_t>(radius) * radius;
    int64_t cleared = 0;
    for (int y = 0; y < height; ++y) {
        const int64_t dy = static_cast<int64_t>(y) - cy;
        unsigned char *row = image + static_cast<size_t>(y) * width;
        // Pixels with dx^2 < r^2 - dy^2 stay: |dx| <= k with k the integer root of r^2 - dy^2 - 1.
        int64_t first = width, last = -1;
        const int64_t room = r2 - dy * dy;
        if (room > 0) {
            int64_t k = static_cast<int64_t>(std::sqrt(static_cast<double>(room - 1)));
            while (k * k > room - 1)
                --k;
            while ((k + 1) * (k + 1) <= room - 1)
                ++k;
            first = std::max<int64_t>(0, cx - k);
            last = std::min<int64_t>(width - 1, cx + k);
        }
        if (first > last) {
            std::fill(row, row + width, 0);
            cleared += width;
            continue;
        }
        std::fill(row, row + first, 0);
        std::fill(row + last + 1, row + width, 0);
        cleared += first + (width - 1 - last);
        if (histogram) {
            // the cut leaves long runs of 0; counting them in a register keeps the loop fast
            int64_t zeros = 0;
            for (int64_t x = first; x <= last; ++x) {
                if (x + 8 <= last + 1 && isZeroWord(row + x)) {
                    zeros += 8;
                    x += 7;
                } else if (row[x] == 0) {
                    ++zeros;
                } else {
                    ++(*histogram)[row[x]];
                }
            }
            cleared += zeros;
        }
    }
    if (histogram)
        (*histogram)[0] += saturateToInt(cleared);
}

ImageFragment createNewFragment(int x, int y, int index, unsigned char value)
{
    ImageFragment f;
    f.minX = INT_MAX;
    f.maxX = 0;
    f.minY = INT_MAX;
    f.maxY = 0;
    f.minX = std::min(f.minX, x);
    f.maxX = std::max(f.maxX, x);
    f.minY = std::min(f.minY, y);
    f.maxY = std::max(f.maxY, y);
    f.sumX = x;
    f.sumY = y;
    f.count = 1;
    f.intensity = value;
    f.lastIndex = std::max(index, 0);
    return f;
}

void addPointToFragment(ImageFragment *fragment, int x, int y, int index, unsigned char value)
{
    if (!fragment)
        return;
    ++fragment->count;
    fragment->intensity += value;
    fragment->minX = std::min(fragment->minX, x);
    fragment->maxX = std::max(fragment->maxX, x);
    fragment->minY = std::min(fragment->minY, y);
    fragment->maxY = std::max(fragment->maxY, y);
    fragment->sumX += x;
    fragment->sumY += y;
    fragment->lastIndex = std::max(fragment->lastIndex, index);
}

void concatFragmentParams(ImageFragment *into, const ImageFragment *from)
{
    if (!into || !from)
        return;
    into->count += from->count;
    into->intensity += from->intensity;
    into->sumX += from->sumX;
    into->sumY += from->sumY;
    into->minX = std::min(into->minX, from->minX);
    into->maxX = std::max(into->maxX, from->maxX);
    into->minY = std::min(into->minY, from->minY);
    into->maxY = std::max(into->maxY, from->maxY);
    into->lastIndex = std::max(into->lastIndex, from->lastIndex);
}
