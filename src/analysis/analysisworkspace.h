#pragma once

#include <cstdint>
#include <vector>

// Scratch buffers of the analysis steps. A caller that analyses image after image (the device
// controller, the benchmark) keeps one workspace so that no step allocates once the buffers have
// grown to the image size. A workspace belongs to one thread at a time.
class AnalysisWorkspace
{
public:
    // Noise filter: one fragment id per pixel (-1 for none) and the fragments under construction.
    struct Node
    {
        int parent;
        int minX, maxX, minY, maxY;
        int count;
        int lastIndex;
        int64_t sumX, sumY, intensity;
        bool removed;
    };
    std::vector<int32_t> labels;
    std::vector<Node> nodes;
    // Sector measurement: one "already counted" byte per pixel.
    std::vector<unsigned char> mask;
    // Inside-contour answers shared by the organ sectors and the two halves.
    std::vector<unsigned char> known;
};
