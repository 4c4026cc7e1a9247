#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Scratch buffers of the analysis steps. A caller that analyses image after image (the device
// controller, the benchmark) keeps one workspace so that no step allocates once the buffers have
// grown to the image size. A workspace belongs to one thread at a time.
class AnalysisWorkspace
{
public:
    // Noise filter: the runs of bright pixels row by row (rowRuns[y] is the first of row y), each
    // with a fragment of its own or one it joined. The labelling pass keeps only what merging needs
    // per fragment (its parent and the pixels counted so far); the figures of the fragments that
    // are kept are gathered afterwards from their runs.
    struct PixelRun
    {
        int first, last; // x of the run's first and last pixel
        int node;
    };
    struct Node
    {
        int parent;
        int count;
    };
    struct Figures
    {
        int minX, maxX, minY, maxY;
        int lastIndex;
        int64_t sumX, sumY, intensity;
    };
    std::vector<PixelRun> runs;
    // One bit per pixel (bright or not) of the row being labelled and the rows above and below it,
    // each with a zero word before and after it.
    std::vector<uint64_t> rowBits;
    std::vector<size_t> rowRuns;
    std::vector<Node> nodes;
    // Per fragment: 0 removed, 0xff kept (after the labelling pass), and the figures of kept ones.
    std::vector<unsigned char> verdict;
    std::vector<Figures> figures;
    std::vector<int> keptNodes;
    // The noise filter's verdict per pixel of one row (0 removed, 0xff kept), 8 bytes longer.
    std::vector<unsigned char> keepRow;
    // Sector measurement: which glow pixels lie within the contour (kept once for the organ
    // sectors and the two halves), and per sector list the grey values of the pixels no sector
    // has counted yet, copied for the rows a sector reaches only in part, and the state of a row.
    std::vector<unsigned char> inside;
    // Per row the x of its first glow pixel and one past its last (equal for a row without glow).
    std::vector<int> glowRows;
    std::vector<unsigned char> values;
    std::vector<unsigned char> rowState;
};
