#pragma once

#include <array>
#include <vector>

struct CalcParams;
struct ContourCalcParameters;

// The 360-beam contour of a finger: inner pass from the centre to the glow edge, gap filling,
// smoothing and the outer pass to the end of the glow. Beam work starts from the truncated centre,
// which must lie within the image (0..width, 0..height); otherwise no contour is found.
void calcContour(const unsigned char *image, int width, int height, CalcParams &record,
                 const ContourCalcParameters &settings);
// The same for a caller that already holds the image's histogram.
void calcContour(const unsigned char *image, int width, int height, CalcParams &record,
                 const ContourCalcParameters &settings, const std::array<int, 256> &histogram);

int computeOutCode(int x, int y, int width, int height);
// Moves (x1, y1) onto the rectangle 0..width x 0..height along the line from (x0, y0).
void clipBeamByRect(int x0, int y0, int &x1, int &y1, int width, int height);

// Walks from (x, y) towards (x1, y1) and stops on the first pixel >= threshold. Pixels outside the
// image read as 0, so the height is needed beside the width.
void processLineBuffer(int &x, int &y, int x1, int y1, unsigned char threshold, const unsigned char *image,
                       int width, int height);

// Glow width along every contour beam, from the outer point back towards the inner point to the
// first pixel >= threshold. Empty when the record has no contour.
std::vector<double> getCountourWidthArray(const unsigned char *image, int width, int height,
                                          const CalcParams &record, unsigned char threshold);

// Clears every pixel outside the outer contour; does nothing without a contour or when the outer
// contour touches the image border.
void removeOuterContourPixels(unsigned char *image, int width, int height, const CalcParams &record);
