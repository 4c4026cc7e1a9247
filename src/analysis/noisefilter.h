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

// Fragment bookkeeping over an explicit fragment list and owner map, for callers that label
// pixel by pixel: list holds count fragment pointers in creation order, map one owner pointer
// per pixel (y * width + x). Both functions delete the fragment they remove, which must come
// from new, and neither reads a map cell past a fragment's lastIndex.
//
// Merges a and b: the one with more pixels survives (b on equal counts), takes the other's
// figures, owns its map cells and stays where it is in the list; the other is removed from the
// list (later entries move down), deleted and count decreased. Returns the survivor.
ImageFragment *concatTwoFragments(ImageFragment **list, ImageFragment **map, ImageFragment *a,
                                  ImageFragment *b, int &count);
// Hands the victim's map cells to replacement, found walking back from its lastIndex until its
// pixel count is used up; with no replacement those pixels of image are set to 0 as well. Then
// the victim leaves the list: searched from the end for position -1, taken at position when it
// is 0 or more (and below count), left alone below -1. It is deleted and count decreased.
void deleteFragment(ImageFragment **list, ImageFragment **map, ImageFragment *replacement,
                    ImageFragment *victim, int position, int &count, unsigned char *image);
