#include "noisefilter.h"

#include "analysisworkspace.h"
#include "brightnesshistogram.h"
#include "calcparams.h"
#include "imagelimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The labelling works on runs: the bright pixels of a row that follow one another. One raster pass
// over the runs looks at the runs of the row above that touch each run (4-connectivity). Fragments
// are kept in a union-find forest: a merge makes the larger fragment (the upper one on equal
// counts) the survivor, where the counts are those of the pixels labelled so far in raster order,
// exactly as a pixel-by-pixel labelling would compare them. That pass keeps nothing but the parent
// and the count per fragment; whether a fragment stays depends on its count alone, so afterwards
// the runs clear the removed fragments' pixels and hand theirs to the kept fragments' figures. The
// survivors in creation order are the fragment list. No label per pixel is kept. Lone pixels (no
// bright neighbour) never reach the labelling when they would go anyway: they are found in the
// rows' bits and cleared at once; the removed pixels are counted as the bright pixels of the
// spectrum the kept fragments do not hold.

namespace {

using Node = AnalysisWorkspace::Node;
using PixelRun = AnalysisWorkspace::PixelRun;
using Figures = AnalysisWorkspace::Figures;

int findRoot(Node *nodes, int i)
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

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__                                     \
    && (defined(__GNUC__) || defined(__clang__))
constexpr bool kWordScan = true;
#else
constexpr bool kWordScan = false;
#endif

constexpr uint64_t kLowBytes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t loadWord(const unsigned char *p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

int lowestBit(uint64_t word)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(word);
#else
    int n = 0;
    while ((word & 1) == 0) {
        word >>= 1;
        ++n;
    }
    return n;
#endif
}

// Clears the pixels of a row that are not above t and sets bit x of bits (the row's (width + 63)
// / 64 words, cleared by the caller) for every pixel that stays.
void thresholdRow(unsigned char *row, int width, unsigned char t, uint64_t *bits)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i level = _mm_set1_epi8(static_cast<char>(t));
    const __m128i zero = _mm_setzero_si128();
    auto block = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + at));
        const __m128i dark = _mm_cmpeq_epi8(_mm_subs_epu8(v, level), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + at), _mm_andnot_si128(dark, v));
        return static_cast<uint64_t>(~_mm_movemask_epi8(dark) & 0xffff);
    };
    for (; x + 64 <= width; x += 64)
        bits[x >> 6] = block(x) | block(x + 16) << 16 | block(x + 32) << 32 | block(x + 48) << 48;
    for (; x + 16 <= width; x += 16)
        bits[x >> 6] |= block(x) << (x & 63);
#endif
    for (; x < width; ++x) {
        const bool bright = row[x] > t;
        row[x] = bright ? row[x] : 0;
        bits[x >> 6] |= static_cast<uint64_t>(bright) << (x & 63);
    }
}

// Clears row[x] for every bit x set in single; row holds n (at most 64) pixels.
void clearPixels(unsigned char *row, int n, uint64_t single)
{
#ifdef __SSE2__
    if (n == 64) {
        // each byte of a block picks its bit out of the block's byte of single
        const __m128i select = _mm_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
        for (int block = 0; block < 4; ++block) {
            const uint64_t bits16 = single >> (16 * block);
            const __m128i spread = _mm_set_epi64x(static_cast<long long>(((bits16 >> 8) & 0xff) * kLowBytes),
                                                  static_cast<long long>((bits16 & 0xff) * kLowBytes));
            const __m128i hit = _mm_cmpeq_epi8(_mm_and_si128(spread, select), select);
            auto *p = reinterpret_cast<__m128i *>(row + 16 * block);
            _mm_storeu_si128(p, _mm_andnot_si128(hit, _mm_loadu_si128(p)));
        }
        return;
    }
#endif
    (void)n;
    for (; single != 0; single &= single - 1)
        row[lowestBit(single)] = 0;
}

// A bright pixel whose four neighbours are all dark is a fragment of its own, of one pixel: when
// such fragments go anyway, they are cleared here and taken out of the row's bits (current, with
// the rows above and below; each has a zero word before and after its words), so that the
// labelling never sees them. On speckled pictures they are a fifth of the runs.
void dropSinglePixels(unsigned char *row, int width, int words, const uint64_t *above, uint64_t *current,
                      const uint64_t *below)
{
    for (int w = 0; w < words; ++w) {
        const uint64_t c = current[w];
        const uint64_t left = (c << 1) | (current[w - 1] >> 63);
        const uint64_t right = (c >> 1) | (current[w + 1] << 63);
        const uint64_t single = c & ~(left | right | above[w] | below[w]);
        if (single == 0)
            continue;
        current[w] = c & ~single;
        clearPixels(row + 64 * w, std::min(64, width - 64 * w), single);
    }
}

// Writes first and last of the runs of a row's bits to runs and returns their number; bits holds a
// zero word past its words. A run starts at a set bit whose left neighbour is clear and ends at one
// whose right neighbour is clear, so starts and ends are found a word at a time without a branch
// per pixel.
size_t extractRuns(const uint64_t *bits, int words, AnalysisWorkspace::PixelRun *runs)
{
    size_t starts = 0, ends = 0;
    uint64_t carry = 0;
    for (int w = 0; w < words; ++w) {
        const uint64_t b = bits[w];
        uint64_t first = b & ~((b << 1) | carry);
        uint64_t last = b & ~((b >> 1) | (bits[w + 1] << 63));
        carry = b >> 63;
        const int base = w * 64;
        for (; first != 0; first &= first - 1)
            runs[starts++].first = base + lowestBit(first);
        for (; last != 0; last &= last - 1)
            runs[ends++].last = base + lowestBit(last);
    }
    return starts;
}

// Sum of row[first..last]; `available` bytes from row + first may be read.
int64_t sumBytes(const unsigned char *p, int n, int64_t available)
{
    if (kWordScan && n <= 8 && available >= 8) {
        // the bytes past the run are shifted out; the sum does not care where the others land
        const uint64_t word = loadWord(p) << (64 - 8 * n);
#if defined(__SSE2__) && defined(__x86_64__)
        const __m128i sums
            = _mm_sad_epu8(_mm_cvtsi64_si128(static_cast<long long>(word)), _mm_setzero_si128());
        return _mm_cvtsi128_si64(sums);
#else
        const uint64_t pairs = (word & 0x00ff00ff00ff00ffull) + ((word >> 8) & 0x00ff00ff00ff00ffull);
        return static_cast<int64_t>((pairs * 0x0001000100010001ull) >> 48);
#endif
    }
    int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += p[i];
    return sum;
}

#if defined(__GNUC__) || defined(__clang__)
#define NOISEFILTER_INLINE inline __attribute__((always_inline))
#else
#define NOISEFILTER_INLINE inline
#endif

// The survivor absorbs the victim's count; the victim stays in the forest pointing at it.
NOISEFILTER_INLINE int merge(Node *nodes, int left, int up)
{
    Node &l = nodes[static_cast<size_t>(left)];
    Node &u = nodes[static_cast<size_t>(up)];
    const bool leftSurvives = l.count > u.count;
    const int survivorId = leftSurvives ? left : up;
    const int victimId = leftSurvives ? up : left;
    nodes[static_cast<size_t>(survivorId)].count += nodes[static_cast<size_t>(victimId)].count;
    nodes[static_cast<size_t>(victimId)].parent = survivorId;
    return survivorId;
}

// Hands the pixels of a run (row y, first..last) to a kept fragment's figures. A fragment's runs
// come in raster order, so the latest one holds its lowest row and its last pixel.
NOISEFILTER_INLINE void addRun(Figures &f, const unsigned char *row, int first, int last, int y, int rowStart,
                               int64_t available)
{
    const int count = last - first + 1;
    f.intensity += sumBytes(row + first, count, available - first);
    f.minX = std::min(f.minX, first);
    f.maxX = std::max(f.maxX, last);
    f.minY = std::min(f.minY, y);
    f.maxY = y;
    // (first + last) * count is even
    f.sumX += ((static_cast<int64_t>(first) + last) * count) >> 1;
    f.sumY += static_cast<int64_t>(y) * count;
    f.lastIndex = rowStart + last;
}

ImageFragment toFragment(const Figures &n, int count)
{
    ImageFragment f;
    f.minX = n.minX;
    f.maxX = n.maxX;
    f.minY = n.minY;
    f.maxY = n.maxY;
    f.sumX = saturateToInt(n.sumX);
    f.sumY = saturateToInt(n.sumY);
    f.count = count;
    f.intensity = saturateToInt(n.intensity);
    f.lastIndex = n.lastIndex;
    return f;
}

// Stands for "no run above any more": it starts right of every pixel.
const PixelRun kNoRunAbove { INT_MAX, INT_MAX, 0 };

// Labels the runs of a row (runs[rowBegin..rowEnd), first and last already set) against the runs
// of the row above (runs[aboveBegin..rowBegin)). nodes holds room for a node per run past its
// count. On speckled pictures whether a run starts below a bright pixel is a coin toss, so that
// choice is made without a branch: the next free node is always written, and only counted when
// the run starts a fragment.
void labelRow(PixelRun *runs, size_t aboveBegin, size_t rowBegin, size_t rowEnd, Node *nodes, int &nodeCount)
{
    const size_t aboveEnd = rowBegin;
    size_t p = aboveBegin;
    for (size_t r = rowBegin; r < rowEnd; ++r) {
        const int a = runs[r].first;
        const int b = runs[r].last;
        while (p < aboveEnd && runs[p].last < a)
            ++p;
        size_t q = p;
        const PixelRun &first = q < aboveEnd ? runs[q] : kNoRunAbove;
        // the pixel above the run's first one is bright: the run starts in that run's fragment
        const bool continues = first.first <= a;
        Node &fresh = nodes[static_cast<size_t>(nodeCount)];
        fresh.parent = nodeCount;
        fresh.count = 0;
        // a mask rather than a choice, hidden from the optimiser: it would otherwise branch on it to
        // skip the root look-up of the fresh node
        int pick = -static_cast<int>(continues);
#if defined(__GNUC__) || defined(__clang__)
        asm("" : "+r"(pick));
#endif
        int owner = findRoot(nodes, (first.node & pick) | (nodeCount & ~pick));
        nodeCount += 1 + pick;
        q += static_cast<size_t>(-pick);
        int stretch = a;
        for (; q < aboveEnd && runs[q].first <= b; ++q) {
            const int u = findRoot(nodes, runs[q].node);
            if (u == owner)
                continue;
            // the counts compared are those of the pixels before (runs[q].first, y) in raster order
            const int meet = runs[q].first;
            nodes[static_cast<size_t>(owner)].count += meet - stretch;
            owner = merge(nodes, owner, u);
            stretch = meet;
        }
        nodes[static_cast<size_t>(owner)].count += b + 1 - stretch;
        runs[r].node = owner;
    }
}

// Points every node at its root and decides per node whether its fragment stays (verdict 0xff)
// or goes (0): a fragment goes when its count is below minCount. Lists the kept roots in creation
// order in kept and returns their number.
size_t settleFragments(Node *node, size_t usedNodes, int minCount, unsigned char *verdict, int *kept)
{
    size_t keptCount = 0;
    for (size_t i = 0; i < usedNodes; ++i) {
        // after the path halving of the labelling nodes lie next to their root nearly always
        int root = node[i].parent;
        if (node[static_cast<size_t>(root)].parent != root) {
            root = findRoot(node, root);
            node[i].parent = root;
        }
        const int count = node[static_cast<size_t>(root)].count;
        const bool survivor = root == static_cast<int>(i);
        const bool gone = count < minCount;
        verdict[i] = static_cast<unsigned char>(-static_cast<int>(!gone));
        kept[keptCount] = static_cast<int>(i);
        keptCount += static_cast<size_t>(survivor) & static_cast<size_t>(!gone);
    }
    return keptCount;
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
        std::vector<PixelRun> &runs = workspace.runs;
        std::vector<size_t> &rowRuns = workspace.rowRuns;
        std::vector<Node> &nodes = workspace.nodes;
        rowRuns.assign(static_cast<size_t>(height) + 1, 0);
        // nodes only grows (its entries are written before they are read); nodeCount of them are in
        // use. A row has at most (width + 1) / 2 runs, so as many new nodes.
        int nodeCount = 0;
        const size_t rowNodes = (static_cast<size_t>(width) + 1) / 2;

        // Each row is thresholded into a row of bits, one per pixel, from which its runs are read;
        // the next row is thresholded before, so that single pixels can be told apart.
        const int words = (width + 63) / 64;
        const size_t stride = static_cast<size_t>(words) + 2;
        std::vector<uint64_t> &bits = workspace.rowBits;
        bits.assign(3 * stride, 0);
        uint64_t *above = bits.data() + 1;
        uint64_t *current = above + stride;
        uint64_t *below = current + stride;
        // a fragment of one pixel goes when fragments are filtered at all and need more
        const bool dropSingles = pixels >= 4 && minFragmentSize > 1;
        thresholdRow(image, width, t, current);
        size_t runCount = 0;
        for (int y = 0; y < height; ++y) {
            const size_t rowOffset = static_cast<size_t>(y) * width;
            rowRuns[static_cast<size_t>(y)] = runCount;
            const size_t aboveBegin = y > 0 ? rowRuns[static_cast<size_t>(y) - 1] : 0;
            if (nodes.size() < static_cast<size_t>(nodeCount) + rowNodes)
                nodes.resize(std::max(nodes.size() * 2, static_cast<size_t>(nodeCount) + rowNodes));
            if (runs.size() < runCount + rowNodes)
                runs.resize(std::max(runs.size() * 2, runCount + rowNodes));
            std::fill(below, below + words, 0);
            if (y + 1 < height)
                thresholdRow(image + rowOffset + width, width, t, below);
            if (dropSingles)
                dropSinglePixels(image + rowOffset, width, words, above, current, below);
            const size_t rowEnd = runCount + extractRuns(current, words, runs.data() + runCount);
            labelRow(runs.data(), aboveBegin, runCount, rowEnd, nodes.data(), nodeCount);
            runCount = rowEnd;
            uint64_t *const done = above;
            above = current;
            current = below;
            below = done;
        }
        rowRuns[static_cast<size_t>(height)] = runCount;
        const size_t usedNodes = static_cast<size_t>(nodeCount);

        std::vector<unsigned char> &verdict = workspace.verdict;
        std::vector<Figures> &figures = workspace.figures;
        if (verdict.size() < usedNodes)
            verdict.resize(usedNodes);
        if (figures.size() < usedNodes)
            figures.resize(usedNodes);
        const bool filter = usedNodes > 0 && pixels >= 4;
        // Every fragment points at its survivor directly and takes the survivor's verdict, so each
        // run needs one look-up; a survivor decides by its count. Whether a node is a survivor is a
        // coin toss on speckled pictures: no branch on it. The kept survivors are listed in creation
        // order.
        std::vector<int> &keptNodes = workspace.keptNodes;
        if (keptNodes.size() < usedNodes)
            keptNodes.resize(usedNodes);
        Node *const node = nodes.data();
        unsigned char *const verdictOf = verdict.data();
        int *const kept = keptNodes.data();
        const size_t keptCount
            = settleFragments(node, usedNodes, filter ? minFragmentSize : INT_MIN, verdictOf, kept);
        // the removed fragments hold the bright pixels the kept ones do not
        int64_t removedCount = 0;
        for (int v = t + 1; v < 256; ++v)
            removedCount += record.spectrum[static_cast<size_t>(v)];
        for (size_t k = 0; k < keptCount; ++k)
            removedCount -= node[static_cast<size_t>(kept[k])].count;
        removed += removedCount;
        const bool anyRemoved = removedCount > 0;
        auto clearFigures = [](Figures &f) {
            f.minX = INT_MAX;
            f.maxX = INT_MIN;
            f.minY = INT_MAX;
            f.maxY = INT_MIN;
            f.lastIndex = INT_MIN;
            f.sumX = 0;
            f.sumY = 0;
            f.intensity = 0;
        };
        for (size_t k = 0; k < keptCount; ++k)
            clearFigures(figures[static_cast<size_t>(kept[k])]);

        // Each run writes its verdict (0xff kept, 0 removed) over its pixels in a row of masks,
        // short runs as one word without a branch on the verdict (the bytes past the run are
        // written again by the next run or lie on dark pixels); the row is then masked whole. Runs
        // of kept fragments add their pixels to the figures.
        std::vector<unsigned char> &keep = workspace.keepRow;
        keep.resize(static_cast<size_t>(width) + 8);
        unsigned char *const keepMask = keep.data();
        const PixelRun *const runList = runs.data();
        const size_t *const rowRunList = rowRuns.data();
        Figures *const figureList = figures.data();
        for (int y = 0; y < height; ++y) {
            const size_t rowOffset = static_cast<size_t>(y) * width;
            unsigned char *row = image + rowOffset;
            const int rowStart = static_cast<int>(rowOffset);
            const int64_t available = static_cast<int64_t>(pixels - rowOffset);
            const size_t rowEnd = rowRunList[static_cast<size_t>(y) + 1];
            for (size_t r = rowRunList[static_cast<size_t>(y)]; r < rowEnd; ++r) {
                const PixelRun &run = runList[r];
                const int n = run.last - run.first + 1;
                const unsigned char v = verdictOf[static_cast<size_t>(run.node)];
                if (v != 0)
                    addRun(figureList[static_cast<size_t>(node[static_cast<size_t>(run.node)].parent)], row,
                           run.first, run.last, y, rowStart, available);
                if (!anyRemoved)
                    continue;
                if (n <= 8) {
                    const uint64_t word = kLowBytes * v;
                    std::memcpy(keepMask + run.first, &word, sizeof word);
                } else {
                    std::memset(keepMask + run.first, v, static_cast<size_t>(n));
                }
            }
            if (anyRemoved) {
                for (int x = 0; x < width; ++x)
                    row[x] &= keepMask[x];
            }
        }

        // Survivors in creation order form the fragment list.
        for (size_t k = 0; k < keptCount; ++k) {
            const size_t i = static_cast<size_t>(keptNodes[k]);
            const Figures &f = figures[i];
            const int count = nodes[i].count;
            if (filter) {
                area += count;
                intensity += f.intensity;
                sumX += f.sumX;
                sumY += f.sumY;
            }
            record.fragments.push_back(toFragment(f, count));
        }
        record.fragmentCount = static_cast<int>(record.fragments.size());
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
    PartialHistogram partial;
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
            // The cut leaves long runs of 0; counting them in a register keeps the loop fast. Other
            // words are counted whole, without a branch per pixel, into eight partial histograms so
            // that neighbouring equal pixels do not wait on each other.
            int64_t x = first;
            for (; x + 8 <= last + 1; x += 8) {
                const unsigned char *p = row + x;
                if (isZeroWord(p)) {
                    cleared += 8;
                    continue;
                }
                partial.addEight(p);
            }
            for (; x <= last; ++x)
                partial.add(row[x]);
        }
    }
    if (histogram) {
        partial.sumInto(*histogram);
        (*histogram)[0] += saturateToInt(cleared);
    }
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

ImageFragment *concatTwoFragments(ImageFragment **list, ImageFragment **map, ImageFragment *a,
                                  ImageFragment *b, int &count)
{
    if (!a || !b || a == b)
        return a ? a : b;
    ImageFragment *survivor = a->count > b->count ? a : b;
    ImageFragment *absorbed = survivor == a ? b : a;
    concatFragmentParams(survivor, absorbed);
    deleteFragment(list, map, survivor, absorbed, -1, count, nullptr);
    return survivor;
}

void deleteFragment(ImageFragment **list, ImageFragment **map, ImageFragment *replacement,
                    ImageFragment *victim, int position, int &count, unsigned char *image)
{
    if (!victim || victim == replacement)
        return;
    if (map) {
        // The victim's cells all lie at or before its last index; counting them down ends the walk
        // as soon as the last one is found.
        int left = victim->count;
        for (int i = victim->lastIndex; i >= 0 && left > 0; --i) {
            if (map[i] != victim)
                continue;
            map[i] = replacement;
            if (!replacement && image)
                image[i] = 0;
            --left;
        }
    }
    // Below -1 the caller keeps the list itself; a victim the list does not hold leaves the
    // count alone, so the entries in use stay counted.
    bool counted = position < -1;
    if (list && position == -1) {
        position = count - 1;
        while (position >= 0 && list[position] != victim)
            --position;
    }
    if (list && position >= 0 && position < count) {
        // Later entries move down one place, so the list keeps its order.
        for (int i = position; i + 1 < count; ++i)
            list[i] = list[i + 1];
        list[count - 1] = nullptr;
        counted = true;
    }
    delete victim;
    if (counted && count > 0)
        --count;
}
