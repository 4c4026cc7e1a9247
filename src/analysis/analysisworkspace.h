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
    // with a fragment of its own or one it joined, and the fragments under construction.
    struct PixelRun
    {
        int first, last; // x of the run's first and last pixel
        int node;
    };
    struct Node
    {
        int parent;
        int minX, maxX, minY, maxY;
        int count;
        int lastIndex;
        int64_t sumX, sumY, intensity;
        bool removed;
    };
    std::vector<PixelRun> runs;
    std::vector<size_t> rowRuns;
    std::vector<Node> nodes;
    // The noise filter's verdict per pixel of one row (0 removed, 0xff kept), 8 bytes longer.
    std::vector<unsigned char> keepRow;
    // Sector measurement: the grey values of the pixels no sector has counted yet, and which of
    // them lie within the contour (kept once for the organ sectors and the two halves).
    std::vector<unsigned char> mask;
    std::vector<unsigned char> known;
    std::vector<unsigned char> insideCopy;
};
