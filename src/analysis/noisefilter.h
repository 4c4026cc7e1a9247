#pragma once

#include "imagefragment.h"

#include <array>

class AnalysisWorkspace;
struct CalcParams;

// Threshold and small-fragment filter, in place. Fills spectrum, noiseLevel, Area, Intensity,
// RemovedArea, SumX, SumY, MidIntensity, CX, CY and the kept fragments of the record; noise 255
// asks for the automatic threshold. The record's sums must start at 0.
void filterImageAndCalcParams(unsigned char *image, int width, int height, int minFragmentSize,
                              CalcParams &record, unsigned char noise);
void filterImageAndCalcParams(unsigned char *image, int width, int height, int minFragmentSize,
                              CalcParams &record, unsigned char noise, AnalysisWorkspace &workspace);

// Clears every pixel with (x - cx)^2 + (y - cy)^2 >= radius^2. The second form also counts the
// histogram of the resulting image on the way.
void removePixelsOutsideCircle(unsigned char *image, int width, int height, int cx, int cy, int radius);
void removePixelsOutsideCircle(unsigned char *image, int width, int height, int cx, int cy, int radius,
                               std::array<int, 256> *histogram);

// Fragment bookkeeping on single fragments; the filter itself keeps its fragments in a workspace.
ImageFragment createNewFragment(int x, int y, int index, unsigned char value);
void addPointToFragment(ImageFragment *fragment, int x, int y, int index, unsigned char value);
void concatFragmentParams(ImageFragment *into, const ImageFragment *from);
