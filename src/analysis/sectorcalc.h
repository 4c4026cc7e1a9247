#pragma once

class AnalysisWorkspace;
struct CalcParams;
struct Sector;

// Measures the statistics sectors (statistics set) or the organ sectors followed by the upper and
// lower halves of the image. Nothing happens for a failed ellipse (negative axes) or an empty list.
void calcSectorParams(const unsigned char *image, int width, int height, CalcParams &record, bool statistics);
void calcSectorParams(const unsigned char *image, int width, int height, CalcParams &record, bool statistics,
                      AnalysisWorkspace &workspace);

// Measures one sector (turned by the record's Theta): contour figures over its range of contour
// points and the glow pixels of a covering triangle not yet counted in mask (width x height bytes).
void calcOneSector(Sector &sector, const CalcParams &record, const unsigned char *image, unsigned char *mask,
                   int width, int height, int cx, int cy, double radius, bool half, int direction);

// Span callback of the sector triangles; the pointers are already advanced to the span's first pixel.
void processSectorPixels(const unsigned char *imageSpan, unsigned char *maskSpan, Sector &sector,
                         const CalcParams &record, int x, int y, int length);
