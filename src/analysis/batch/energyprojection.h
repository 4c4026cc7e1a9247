#pragma once

// Energy-field projection: every pixel of a 600 x 950 view belongs, through a projection map, to one
// beam of one finger's glow at some distance beyond its inner contour. The finger pictures are sampled
// through the map into a colour picture, a grey picture and an INI file of figures per view.
//
// The lookup tables (palettes, sine/cosine, contour distances) belong to one AuraTables object per call,
// so projections of different scans may run at the same time on different threads.

#include <QString>
#include <array>
#include <vector>

struct CalcParams;

constexpr int kCanvasWidth = 600;
constexpr int kCanvasHeight = 950;
constexpr int kCanvasPixels = kCanvasWidth * kCanvasHeight;
constexpr int kProjectionMapSize = 3 * kCanvasPixels; // 1,710,000 bytes
constexpr int kAuraSlots = 3600; // tenths of a degree
constexpr double kUprightTheta = 4.71238898038469;

extern const int auraColors[11];

struct AuraDistance
{
    int innerDist = 0;
    int outerDist = 0;
    int index = 0;
};

struct AuraTables
{
    std::array<std::array<int, 256>, 10> palette {}; // 0xRRGGBB per finger and brightness
    std::array<std::vector<AuraDistance>, 10> distances;
};

// Shared sine and cosine of k tenths of a degree.
const double *auraSinTable();
const double *auraCosTable();

// Tilt of a finger away from upright (3 pi / 2) in tenths of a degree, truncated, reduced modulo 3600.
int auraRotation(double theta);

void createAuraEnergyPalette(const CalcParams *record, int finger, AuraTables &tables);
void genAuraDistances(CalcParams **records, AuraTables &tables);

// Index of colour in the first count entries of colours; appended while fewer than 255 are used, else 0.
unsigned char getColorIndex(int *colours, unsigned char &count, int colour);
int getBilinearFilteredPixelColor(const unsigned char *pixels, int width, double x, double y);
void drawLine(unsigned char *canvas, int x0, int y0, int x1, int y1, unsigned char value);

// One view (0 right, 1 front, 2 left) from a map already in memory (kProjectionMapSize bytes). Writes
// viewOutPath + ".png", + "_bw.png" and + ".ini"; false when a picture cannot be saved.
bool makeEnergyProj(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                    const unsigned char *mapBuffer, unsigned char *colourCanvas, unsigned char *greyCanvas,
                    const QString &viewOutPath, int view, const AuraTables &tables);
// The same with the map read from viewMapPath (false when it is missing or shorter than a map).
bool makeEnergyProj(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                    unsigned char *mapBuffer, unsigned char *colourCanvas, unsigned char *greyCanvas,
                    const QString &viewMapPath, const QString &viewOutPath, int view);

// All three views; "%s" in both templates becomes "r", "f" and "l". A failing view does not stop the
// others.
void makeEnergy(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                const QString &energyMapPath, const QString &energyOutPath);
// The same with the three maps in memory (right, front, left).
void makeEnergy(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                const unsigned char *const maps[3], const QString &energyOutPath);
