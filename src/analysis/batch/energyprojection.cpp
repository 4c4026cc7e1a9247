#include "energyprojection.h"

#include "brightnesshistogram.h"
#include "calcparams.h"
#include "cfastini.h"
#include "efieldtables.h"
#include "geometry.h"
#include "imagelimits.h"
#include "picture8bit.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

const int auraColors[11] = {
    0xf9d158, 0xf6b26c, 0xf39181, 0xfa5890, 0xbd58d0, 0x8700d5,
    0x060bff, 0x2284ff, 0x3ec6ff, 0x3ef1ff, 0x3ef1ff,
};

namespace {

struct TrigTables
{
    double sinT[kAuraSlots];
    double cosT[kAuraSlots];
    TrigTables()
    {
        for (int k = 0; k < kAuraSlots; ++k) {
            sinT[k] = std::sin(k * M_PI / 180 / 10);
            cosT[k] = std::cos(k * M_PI / 180 / 10);
        }
    }
};

const TrigTables &trig()
{
    static const TrigTables tables;
    return tables;
}

const char *viewLetter(int view)
{
    static const char *const letters[3] = { "r", "f", "l" };
    return letters[view];
}

} // namespace

const double *auraSinTable()
{
    return trig().sinT;
}

const double *auraCosTable()
{
    return trig().cosT;
}

int auraRotation(double theta)
{
    return truncToInt((theta - kUprightTheta) * 180 / M_PI * 10) % kAuraSlots;
}

void createAuraEnergyPalette(const CalcParams *record, int finger, AuraTables &tables)
{
    std::array<int, 256> &palette = tables.palette[std::size_t(finger)];
    const std::array<int, 256> &filtered = record->filtered;
    int start = 256;
    for (int i = 1; i < 256; ++i)
        if (filtered[std::size_t(i)] > 0) {
            start = i;
            break;
        }
    unsigned area = start < 256 ? calcSpectrumArea(filtered, unsigned(start), 255) : 0;
    if (area < 12)
        area = 11;
    const long long step = area / 11;
    long long sum = 0;
    int band = 0;
    for (int k = 0; k < 256; ++k) {
        if (k < start) {
            palette[std::size_t(k)] = 0;
            continue;
        }
        sum += filtered[std::size_t(k)];
        if (sum >= step) {
            ++band;
            sum = 0;
        }
        // A tiny step can run the band past the colour table; the last colour holds from there on.
        palette[std::size_t(k)] = auraColors[std::min(band, 10)];
    }
}

void genAuraDistances(CalcParams **records, AuraTables &tables)
{
    for (int f = 0; f < 10; ++f) {
        std::vector<AuraDistance> &table = tables.distances[std::size_t(f)];
        const CalcParams *r = records[f];
        if (!r) {
            table.clear(); // no record: the finger is left out of the projection
            continue;
        }
        table.assign(kAuraSlots, AuraDistance());
        const int n = std::clamp(r->CountourSize, 0, CalcParams::ContourPoints);
        int fill = 0;
        for (int k = 0; k < n && fill < kAuraSlots; ++k) {
            const CountourPoint &p = r->contour[k];
            const int slot = std::min(truncToInt(p.angle * 1800 / M_PI), kAuraSlots - 1);
            if (slot < fill)
                continue;
            for (int s = fill; s <= slot; ++s)
                table[std::size_t(s)] = { p.innerDist, p.outerDist, k };
            fill = slot + 1;
        }
        if (fill > 0)
            for (int s = fill; s < kAuraSlots; ++s)
                table[std::size_t(s)] = table[std::size_t(fill - 1)];
    }
}

unsigned char getColorIndex(int *colours, unsigned char &count, int colour)
{
    for (int i = 0; i < count; ++i)
        if (colours[i] == colour)
            return static_cast<unsigned char>(i);
    if (count < 255) {
        colours[count] = colour;
        return count++;
    }
    return 0;
}

int getBilinearFilteredPixelColor(const unsigned char *pixels, int width, double x, double y)
{
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    auto p = [pixels, width](int px, int py) { return double(pixels[py * width + px]); };
    const double top = p(x0, y0) * (1 - fx) + p(x0 + 1, y0) * fx;
    const double bottom = p(x0, y0 + 1) * (1 - fx) + p(x0 + 1, y0 + 1) * fx;
    return int(top * (1 - fy) + bottom * fy);
}

void drawLine(unsigned char *canvas, int x0, int y0, int x1, int y1, unsigned char value)
{
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx - dy;
    for (;;) {
        if (x0 >= 0 && x0 < kCanvasWidth && y0 >= 0 && y0 < kCanvasHeight)
            canvas[y0 * kCanvasWidth + x0] = value;
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x0 += sx;
        }
        if (e2 < dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

struct FingerView
{
    bool usable = false;
    int rotation = 0; // tenths of a degree, already reduced modulo 3600
    double cx = 0, cy = 0;
    const unsigned char *picture = nullptr;
    int width = 0, height = 0;
};

struct OutlinePoint
{
    int x = -1;
    int y = -1;
};

void writeViewIni(const QString &path, int view, int left, int right, long long intensity, int box[4],
                  const std::vector<OutlinePoint> &outline)
{
    const int area = left + right;
    CFastINI ini(path, false);
    ini.beginSection("common");
    ini.write("area", area);
    ini.write("intencity", int(intensity));
    ini.write("midintencity", area > 0 ? double(intensity) / area : 0.0);
    ini.write("symm", area > 0 ? double(std::min(left, right)) / area * 2 * 100 : 0.0);
    ini.beginSection("croprect");
    ini.write("left", box[0]);
    ini.write("top", box[1]);
    ini.write("right", box[2]);
    ini.write("bottom", box[3]);
    ini.beginSection("contour");
    ini.write("awidth", 200);
    ini.write("acenterx", 300);
    ini.write("acentery", 475);
    ini.write("axisa", 100);
    ini.write("axisb", 275);
    std::vector<int> points;
    for (const OutlinePoint &p : outline)
        if (p.x >= 0) {
            points.push_back(p.x);
            points.push_back(p.y);
        }
    ini.writeArray("contour", points.data(), points.size());
    ini.beginSection("sectors");
    const eField *table = initEFields()[view];
    const int count = infoEfieldsSectorsCount[view];
    ini.write("count", count);
    char key[48];
    for (int i = 0; i < count; ++i) {
        std::snprintf(key, sizeof key, "sec%d_angle1", i);
        ini.write(key, table[i].angle1);
        std::snprintf(key, sizeof key, "sec%d_angle2", i);
        ini.write(key, table[i].angle2);
        std::snprintf(key, sizeof key, "sec%d_finger", i);
        ini.write(key, table[i].finger);
        std::snprintf(key, sizeof key, "sec%d_finger_sec", i);
        ini.write(key, table[i].fingerSector);
    }
}

} // namespace

bool makeEnergyProj(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                    const unsigned char *map, unsigned char *colourCanvas, unsigned char *greyCanvas,
                    const QString &viewOutPath, int view, const AuraTables &tables)
{
    if (view < 0 || view >= kEFieldViews || !map)
        return false;
    FingerView fingers[10];
    for (int f = 0; f < 10; ++f) {
        FingerView &fv = fingers[f];
        const CalcParams *r = records[f];
        if (!r || !pictures || !pictures[f] || widths[f] <= 0 || heights[f] <= 0
            || tables.distances[std::size_t(f)].size() != std::size_t(kAuraSlots))
            continue;
        fv.usable = true;
        fv.rotation = auraRotation(r->Theta);
        fv.cx = r->CX;
        fv.cy = r->CY;
        fv.picture = pictures[f];
        fv.width = widths[f];
        fv.height = heights[f];
    }

    const double *sinT = auraSinTable();
    const double *cosT = auraCosTable();
    int colours[256] = { 0 };
    unsigned char colourCount = 1;
    int left = 0, right = 0;
    long long intensity = 0;
    int box[4] = { kCanvasWidth, kCanvasHeight, 0, 0 };
    std::vector<OutlinePoint> outline(1801); // angle codes in fifths of a degree, 0-1800

    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            const int pixel = y * kCanvasWidth + x;
            colourCanvas[pixel] = 0;
            greyCanvas[pixel] = 0;
            const unsigned char *m = map + 3 * pixel;
            if (m[0] == 255)
                continue;
            const int f = m[0] / 16;
            if (f > 9 || !fingers[f].usable)
                continue;
            const FingerView &fv = fingers[f];
            const int beam = (m[0] % 16) * 256 + m[1];
            const int g = ((beam + fv.rotation) % kAuraSlots + kAuraSlots) % kAuraSlots;
            const AuraDistance &dist = tables.distances[std::size_t(f)][std::size_t(g)];
            if (dist.innerDist <= 0)
                continue;
            const long long radius = (long long)dist.innerDist + m[2];
            const int sx = truncToInt(fv.cx + radius * cosT[g]);
            const int sy = truncToInt(fv.cy + radius * sinT[g]);
            if (!(sx > 0 && sx < fv.width - 1 && sy > 0 && sy < fv.height - 1))
                continue;
            const unsigned char v = fv.picture[sy * fv.width + sx];
            if (v == 0)
                continue;
            if (radius == dist.outerDist) {
                int iterations = 0;
                double ex = 0, ey = 0;
                distancePointEllipse(x - 300, y - 475, 100, 275, 2.220446049250313e-16, 1000, iterations, ex,
                                     ey);
                const double angle = normalizeAngle(std::atan2(ey, ex) + 3 * M_PI / 2);
                const int code = std::clamp(truncToInt(angle * 180 / M_PI * 5), 0, 1800);
                if (outline[std::size_t(code)].x < 0)
                    outline[std::size_t(code)] = { x, y };
            }
            colourCanvas[pixel] = getColorIndex(colours, colourCount, tables.palette[std::size_t(f)][v]);
            greyCanvas[pixel] = v;
            if (x < 300)
                ++left;
            else
                ++right;
            intensity += v;
            box[0] = std::min(box[0], x);
            box[1] = std::min(box[1], y);
            box[2] = std::max(box[2], x);
            box[3] = std::max(box[3], y);
        }
    }

    if (!save8bitPNG(viewOutPath + QStringLiteral(".png"), colourCanvas, kCanvasWidth, kCanvasHeight,
                     colours))
        return false;
    int grey[256];
    for (int i = 0; i < 256; ++i)
        grey[i] = (i << 16) | (i << 8) | i;
    if (!save8bitPNG(viewOutPath + QStringLiteral("_bw.png"), greyCanvas, kCanvasWidth, kCanvasHeight, grey))
        return false;
    writeViewIni(viewOutPath + QStringLiteral(".ini"), view, left, right, intensity, box, outline);
    return true;
}

bool makeEnergyProj(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                    unsigned char *mapBuffer, unsigned char *colourCanvas, unsigned char *greyCanvas,
                    const QString &viewMapPath, const QString &viewOutPath, int view)
{
    QFile file(viewMapPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.read(reinterpret_cast<char *>(mapBuffer), kProjectionMapSize) != kProjectionMapSize)
        return false;
    auto tables = std::make_unique<AuraTables>();
    for (int f = 0; f < 10; ++f)
        if (records[f])
            createAuraEnergyPalette(records[f], f, *tables);
    genAuraDistances(records, *tables);
    return makeEnergyProj(records, pictures, widths, heights, mapBuffer, colourCanvas, greyCanvas,
                          viewOutPath, view, *tables);
}

namespace {

QString forView(QString pattern, int view)
{
    return pattern.replace(QStringLiteral("%s"), QLatin1String(viewLetter(view)));
}

} // namespace

void makeEnergy(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                const QString &energyMapPath, const QString &energyOutPath)
{
    std::vector<unsigned char> maps[3];
    const unsigned char *pointers[3] = { nullptr, nullptr, nullptr };
    for (int view = 0; view < 3; ++view) {
        QFile file(forView(energyMapPath, view));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        maps[view].resize(kProjectionMapSize);
        if (file.read(reinterpret_cast<char *>(maps[view].data()), kProjectionMapSize) == kProjectionMapSize)
            pointers[view] = maps[view].data();
    }
    makeEnergy(records, pictures, widths, heights, pointers, energyOutPath);
}

void makeEnergy(CalcParams **records, unsigned char **pictures, const int *widths, const int *heights,
                const unsigned char *const maps[3], const QString &energyOutPath)
{
    auto tables = std::make_unique<AuraTables>();
    for (int f = 0; f < 10; ++f)
        if (records[f])
            createAuraEnergyPalette(records[f], f, *tables);
    genAuraDistances(records, *tables);
    initEFields();
    std::vector<unsigned char> colour(kCanvasPixels), grey(kCanvasPixels);
    for (int view = 0; view < 3; ++view) {
        if (!maps[view])
            continue; // a missing or short map: this view writes nothing
        makeEnergyProj(records, pictures, widths, heights, maps[view], colour.data(), grey.data(),
                       forView(energyOutPath, view), view, *tables);
    }
}
